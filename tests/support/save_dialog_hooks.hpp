#pragma once
// The save dialog answered for a window test, through the modal watch like
// every other box: the next "СОХРАНИТЬ" gets the file and form given here, or
// a cancel, and the name the window suggested is kept. It answers the save
// dialog whatever boxes are planned around it; one whose dialog never opened
// is taken back when it goes.
//
//   SaveAnswer answer(dir.path() + "/month.csv", gui::SaveFormat::Csv);
//   QTest::mouseClick(w->SaveBtn, Qt::LeftButton);
//   QCOMPARE(answer.suggested(), QStringLiteral("МОСКВА_1997-09"));

#include <QString>
#include <memory>
#include <optional>

#include "gui/save_dialog.hpp"
#include "support/gui_testing.hpp"

namespace natlight::testsupport {

class SaveAnswer {
 public:
  // Answers with this file in this form.
  SaveAnswer(QString path, gui::SaveFormat format) { answer(gui::SaveTarget{std::move(path), format}); }
  // Cancels the dialog, as a user may.
  SaveAnswer() { answer(std::nullopt); }
  ~SaveAnswer() { gui::ModalWatch::withdraw(ticket_); }
  SaveAnswer(const SaveAnswer&) = delete;
  SaveAnswer& operator=(const SaveAnswer&) = delete;

  // The name the window suggested (no suffix).
  const QString& suggested() const { return *suggested_; }

 private:
  void answer(std::optional<gui::SaveTarget> target) {
    ticket_ = gui::testing::expectModal(
        [suggested = suggested_, target](QDialog* d) {
          auto* dialog = static_cast<gui::SaveDialog*>(d);
          *suggested = dialog->suggestedName();
          if (target)
            dialog->choose(*target);
          else
            dialog->reject();
        },
        &gui::SaveDialog::staticMetaObject);
  }

  std::shared_ptr<QString> suggested_ = std::make_shared<QString>();
  int ticket_ = 0;
};

}  // namespace natlight::testsupport
