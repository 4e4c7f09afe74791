#pragma once
// The print dialog answered for a window test: while alive, every "ПЕЧАТЬ"
// prints into a PDF file instead of opening the system dialog (or cancels
// it, as a user may), and the real dialog comes back when it goes, also when
// a check fails half-way.
//
//   PrintToPdf print(dir.path() + "/month.pdf");
//   QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
//   QVERIFY(QFileInfo(print.path()).size() > 1000);
//   QCOMPARE(print.offered(), QPageLayout::Landscape);

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include "gui/print_dialog.hpp"

namespace natlight::testsupport {

class PrintToPdf {
 public:
  enum class Answer { Print, Cancel };

  explicit PrintToPdf(QString path, Answer answer = Answer::Print) : path_(std::move(path)) {
    gui::setPrintDialogHook([this, answer](QPrinter& printer) {
      offered_ = printer.pageLayout().orientation();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path_);
      return answer == Answer::Print;
    });
  }
  ~PrintToPdf() { gui::setPrintDialogHook({}); }
  PrintToPdf(const PrintToPdf&) = delete;
  PrintToPdf& operator=(const PrintToPdf&) = delete;

  const QString& path() const { return path_; }
  // The page orientation the window preselected in the dialog, the last
  // time it opened.
  QPageLayout::Orientation offered() const { return offered_; }

 private:
  QString path_;
  QPageLayout::Orientation offered_ = QPageLayout::Portrait;
};

}  // namespace natlight::testsupport
