#pragma once
// The save dialog answered for a window test: while alive, every
// "СОХРАНИТЬ" gets the file and form given here, or a cancel, instead of the
// system dialog; the name the window suggested is kept, and the real dialog
// comes back when it goes, also when a check fails half-way.
//
//   SaveAnswer answer(dir.path() + "/month.csv", gui::SaveFormat::Csv);
//   QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
//   QCOMPARE(answer.suggested(), QStringLiteral("МОСКВА_1997-09"));

#include <QString>
#include <optional>

#include "gui/save_dialog.hpp"

namespace natlight::testsupport {

class SaveAnswer {
 public:
  // Answers with this file in this form.
  SaveAnswer(QString path, gui::SaveFormat format) : target_(gui::SaveTarget{std::move(path), format}) {
    answer();
  }
  // Cancels the dialog, as a user may.
  SaveAnswer() { answer(); }
  ~SaveAnswer() { gui::setSaveDialogHook({}); }
  SaveAnswer(const SaveAnswer&) = delete;
  SaveAnswer& operator=(const SaveAnswer&) = delete;

  // The name the window suggested (no suffix), the last time the dialog opened.
  const QString& suggested() const { return suggested_; }

 private:
  void answer() {
    gui::setSaveDialogHook([this](const QString& name) {
      suggested_ = name;
      return target_;
    });
  }

  std::optional<gui::SaveTarget> target_;
  QString suggested_;
};

}  // namespace natlight::testsupport
