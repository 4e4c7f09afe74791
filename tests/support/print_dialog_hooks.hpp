#pragma once
// The print dialog answered for a window test, through the modal watch like
// every other box: PrintToPdf makes the next "ПЕЧАТЬ" print into a PDF file
// (or cancels it, as a user may); PrintedPage draws the page the next
// "ПЕЧАТЬ" would print on a recording canvas and cancels. Either answers the
// print dialog whatever boxes are planned around it; one whose dialog never
// opened is taken back when it goes.
//
//   PrintToPdf print(dir.path() + "/month.pdf");
//   QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
//   QVERIFY(QFileInfo(print.path()).size() > 1000);
//   QCOMPARE(print.offered(), QPageLayout::Landscape);
//
//   const PrintedPage printed;
//   QTest::mouseClick(w->PrnBtn, Qt::LeftButton);
//   QVERIFY(printed.ops() == expected.ops());

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "gui/print_dialog.hpp"
#include "print/recording_canvas.hpp"
#include "support/gui_testing.hpp"

namespace natlight::testsupport {

class PrintToPdf {
 public:
  enum class Answer { Print, Cancel };

  explicit PrintToPdf(QString path, Answer answer = Answer::Print)
      : seen_(std::make_shared<Seen>(Seen{std::move(path)})) {
    ticket_ = gui::testing::expectModal(
        [seen = seen_, answer](QDialog* d) {
          auto* dialog = static_cast<gui::PrintDialog*>(d);
          QPrinter* printer = dialog->printer();
          seen->offered = printer->pageLayout().orientation();
          printer->setOutputFormat(QPrinter::PdfFormat);
          printer->setOutputFileName(seen->path);
          dialog->done(answer == Answer::Print ? QDialog::Accepted : QDialog::Rejected);
        },
        &gui::PrintDialog::staticMetaObject);
  }
  ~PrintToPdf() { gui::ModalWatch::withdraw(ticket_); }
  PrintToPdf(const PrintToPdf&) = delete;
  PrintToPdf& operator=(const PrintToPdf&) = delete;

  const QString& path() const { return seen_->path; }
  // The page orientation the window preselected in the dialog.
  QPageLayout::Orientation offered() const { return seen_->offered; }

 private:
  struct Seen {
    QString path;
    QPageLayout::Orientation offered = QPageLayout::Portrait;
  };
  std::shared_ptr<Seen> seen_;
  int ticket_ = 0;
};

class PrintedPage {
 public:
  // The canvas: an A4 page at 300 dpi.
  PrintedPage() : ops_(std::make_shared<std::vector<print::DrawOp>>()) {
    ticket_ = gui::testing::expectModal(
        [ops = ops_](QDialog* d) {
          auto* dialog = static_cast<gui::PrintDialog*>(d);
          QVERIFY2(dialog->page(), "the window printed a drawing, not a laid-out page");
          print::RecordingCanvas page(2480, 3508);
          (*dialog->page())(page);
          *ops = page.ops();
          dialog->done(QDialog::Rejected);
        },
        &gui::PrintDialog::staticMetaObject);
  }
  ~PrintedPage() { gui::ModalWatch::withdraw(ticket_); }
  PrintedPage(const PrintedPage&) = delete;
  PrintedPage& operator=(const PrintedPage&) = delete;

  // What the page drew (nothing before the dialog opened).
  const std::vector<print::DrawOp>& ops() const { return *ops_; }

 private:
  std::shared_ptr<std::vector<print::DrawOp>> ops_;
  int ticket_ = 0;
};

}  // namespace natlight::testsupport
