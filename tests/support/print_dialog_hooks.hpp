#pragma once
// The print dialog answered for a window test: while alive, every "ПЕЧАТЬ"
// prints into a PDF file instead of opening the system dialog, and the real
// dialog comes back when it goes, also when a check fails half-way.
//
//   PrintToPdf print(dir.path() + "/month.pdf");
//   QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
//   QVERIFY(QFileInfo(print.path()).size() > 1000);

#include <QPrinter>
#include <QString>

#include "gui/print_dialog.hpp"

namespace natlight::testsupport {

class PrintToPdf {
 public:
  explicit PrintToPdf(QString path) : path_(std::move(path)) {
    gui::setPrintDialogHook([path = path_](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      return true;
    });
  }
  ~PrintToPdf() { gui::setPrintDialogHook({}); }
  PrintToPdf(const PrintToPdf&) = delete;
  PrintToPdf& operator=(const PrintToPdf&) = delete;

  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace natlight::testsupport
