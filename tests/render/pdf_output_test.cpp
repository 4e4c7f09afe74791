// The Qt printer back end end to end: printouts written as PDF and read back
// with poppler's pdftotext and pdfinfo.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/print_dialog.hpp"
#include "render/qt_print_canvas.hpp"
#include "support/gui_testing.hpp"
#include "support/pdf_text.hpp"
#include "support/print_dialog_hooks.hpp"
#include "support/print_fixtures.hpp"

using namespace natlight;
using namespace natlight::print::testing;
using namespace natlight::testsupport;

// Each private slot is one QtTest case, and each makes its own QTemporaryDir, so no output file is
// shared between cases.
class PdfOutputTest : public QObject {
  Q_OBJECT

 private slots:
  // writeMonthPdf returns its error text, empty on success; the case then checks that the result
  // is one A4 page and that pdftotext reads back the header and the two-column day rows.
  void monthPdfHoldsHeaderAndDayRows() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    const std::string error =
        render::writeMonthPdf(path.toStdString(), {septemberMonthHeader(), septemberTable()});
    QCOMPARE(QString::fromStdString(error), QString());
    QCOMPARE(pdfPages(path), 1);
    // pdfinfo prints the page size, so finding "(A4)" in its output shows the printer used A4
    // paper.
    QVERIFY(runProgram(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("(A4)")));

    const QString text = pdfText(path);
    // Each row holds two days side by side (1 with 17, 8 with 24), so pdftotext joins both halves
    // into one line; the last row ends in a newline because day 16 has no partner on the right.
    const QStringList want = {
        QStringLiteral("ТАБЛИЦА"),
        QStringLiteral("условий естественного освещения на СЕНТЯБРЬ 1997 года"),
        QStringLiteral("для пункта ВЛАДИВОСТОК с координатами 56.00 с.ш. 37.37 в.д."),
        QStringLiteral("(время МОСКОВСКОЕ зимнее)"),
        QStringLiteral("Число Восход Заход Рассвет Темнота Число Восход Заход Рассвет Темнота"),
        QStringLiteral(" 1 5.34 19.23 4.54 20.02 17 6.04 18.46 5.24 19.22"),
        QStringLiteral(" 8 5.14 18.86 4.34 19.86 24 6.18 18.22 5.41 18.59"),
        QStringLiteral(" 16 5.30 18.70 4.50 19.70\n"),
    };
    // The failure message appends the whole extracted text, so a mismatch shows what pdftotext
    // actually produced.
    for (const QString& line : want) QVERIFY2(text.contains(line), qPrintable(line + "\n--- got:\n" + text));
  }

  // The back end puts a text's top-left corner on the pixel the layout
  // gives, counted from the printable area's corner at the print resolution.
  void textsLandOnTheirPixels() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    QCOMPARE(QString::fromStdString(
                 render::writeMonthPdf(path.toStdString(), {septemberMonthHeader(), septemberTable()})),
             QString());
    // This separate printer is prepared the same way as the back end's, only to learn the
    // resolution and printable area the PDF was laid out for.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    render::preparePrinter(printer);
    // The pixel-to-point conversion below is only meaningful if the printer really runs at
    // kPrintDpi.
    QCOMPARE(printer.resolution(), render::kPrintDpi);
    // paintRect in points is the printable area inside the margins; its top-left corner is the
    // origin of the layout's pixels.
    const QPointF corner = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    // g turns layout units into device pixels for this page size.
    const print::MonthPageScale g(printer.width(), printer.height());

    // Words of pdftotext -bbox, first occurrence each, in points.
    const QString xml =
        runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Captures xMin, yMin and the word's text; the remaining attributes, such as xMax, are skipped
    // by [^>]*.
    QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QMap<QString, QPointF> at;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
      const auto m = it.next();
      // Words like "Число" appear in both halves of the table, so only the first one in document
      // order is kept, and the expected positions refer to it.
      if (!at.contains(m.captured(3)))
        at.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    struct Want {
      const char* word;
      int x, y;  // units
    };
    const Want wants[] = {
        {"ТАБЛИЦА", 90, 5}, {"условий", 40, 13}, {"для", 40, 21}, {"Число", 9, 41}, {"Восход", 25, 41}};
    for (const Want& w : wants) {
      QVERIFY2(at.contains(QString::fromUtf8(w.word)), w.word);
      const QPointF got = at.value(QString::fromUtf8(w.word));
      // One pixel at kPrintDpi is 72/kPrintDpi points, so a pixel count equal to kPrintDpi lands
      // one inch, or 72 points, past the corner.
      const double wantX = corner.x() + g.x(w.x) * 72.0 / render::kPrintDpi;
      const double wantY = corner.y() + g.y(w.y) * 72.0 / render::kPrintDpi;
      // A half-point tolerance absorbs rounding in the PDF coordinates and in pdftotext's boxes;
      // yMin is the top of the word's box, which matches top-left placement.
      QVERIFY2(qAbs(got.x() - wantX) < 0.5 && qAbs(got.y() - wantY) < 0.5,
               qPrintable(QStringLiteral("%1: want (%2, %3) pt, got (%4, %5) pt")
                              .arg(w.word)
                              .arg(wantX)
                              .arg(wantY)
                              .arg(got.x())
                              .arg(got.y())));
    }
  }

  // A PDF that could not be written in full is reported, whether the command
  // line writes it or a printer set to print into a file (the windows' print
  // dialog), and leaves no file behind; a printer's file that can be written
  // holds the whole printout.
  void pdfWriteFailuresReported() {
    // The same printout is reused for every write below.
    const print::MonthPrintout printout{septemberMonthHeader(), septemberTable()};
    // A device is refused before anything is written to it.
    QCOMPARE(QString::fromStdString(render::writeMonthPdf("/dev/full", printout)),
             QStringLiteral("Не удалось записать файл /dev/full: это не обычный файл, а папка, канал, "
                            "устройство или ссылка не на обычный файл; он оставлен как был"));

    QTemporaryDir dir;
    // This path lies inside folders that do not exist, so the file cannot be created.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/month.pdf"));
    QCOMPARE(QString::fromStdString(render::writeMonthPdf(missing.toStdString(), printout)),
             QStringLiteral("Не удалось записать файл ") + missing +
                 QStringLiteral(": файл не удалось создать в этой папке"));

    QPrinter printer(QPrinter::HighResolution);
    render::preparePrinter(printer);
    // Here preparePrinter runs before the output format is set, the reverse of the order in
    // textsLandOnTheirPixels.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/dev/full"));
    // printOn reports the same device refusal, in the same wording, as writeMonthPdf.
    QCOMPARE(render::printOn(printer, render::monthLayout(printout)),
             QStringLiteral("Не удалось записать файл /dev/full: это не обычный файл, а папка, канал, "
                            "устройство или ссылка не на обычный файл; он оставлен как был"));

    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    // After its failure, the same printer object now writes to a regular file, so a failure must
    // not leave the printer unusable.
    printer.setOutputFileName(path);
    QCOMPARE(render::printOn(printer, render::monthLayout(printout)), QString());
    QCOMPARE(pdfPages(path), 1);
    QVERIFY(pdfText(path).contains(QStringLiteral("условий естественного освещения на СЕНТЯБРЬ 1997 года")));
    // Listing with QDir::Hidden shows that only the finished file exists, with no partial or
    // temporary file left by any earlier write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("printed.pdf")});
  }

  void routePdfContinuesOnASecondPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("route.pdf"));
    // With these fixtures, page one ends at point 18 and points 19 through 30 continue on page
    // two.
    const std::string error = render::writeRoutePdf(path.toStdString(), routeResults(10, 30));
    QCOMPARE(QString::fromStdString(error), QString());
    QCOMPARE(pdfPages(path), 2);
    // Given a page number, pdfText extracts only that page.
    const QString first = pdfText(path, 1);
    const QString second = pdfText(path, 2);
    QVERIFY2(first.contains(QStringLiteral("при взлете в 12 ч 42 мин 1 СЕНТЯБРЯ 1997 года")),
             qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("( время Московское зимнее )")));
    QVERIFY(first.contains(QStringLiteral(" 10 АЭР10 55.36 37.17 5.34 19.23 4.54 20.02 Запасной")));
    QVERIFY(first.contains(QStringLiteral(" 18 ПМ18 ")));
    // Point 19 must not also appear on page one; it opens the continuation page.
    QVERIFY(!first.contains(QStringLiteral(" 19 ПМ19 ")));
    QVERIFY2(second.contains(QStringLiteral("НА МАРШРУТЕ")), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("Nп/п Пункт маршр. Широта Долгота Курс V H T Астроявл")),
             qPrintable(second));
    QVERIFY(second.contains(QStringLiteral(" 19 ПМ19 55.36 37.17 90 800 9000 12.61 день 30.1 200 110")));
    QVERIFY(second.contains(QStringLiteral(" 30 ПМ30 ")));
    // The continuation page repeats the route heading and column titles but not the airfield
    // section's heading.
    QVERIFY(!second.contains(QStringLiteral("АЭРОДРОМАХ")));
  }

  // The system print dialog opens, modal and in Russian, with the page it
  // prints; closing it prints nothing.
  void realDialogIsRussianAndCancels() {
    // The guard fails the test if a modal dialog opens that no expectation claims.
    gui::testing::FailOnUnexpectedModal guard;
    QStringList texts;
    bool withPage = false;
    // The handler runs when printMonthTable opens its dialog: it collects the title and every
    // button's text, notes whether a page was passed in, then rejects the dialog to take the
    // cancel path.
    gui::testing::expectModal([&](QDialog* dialog) {
      QVERIFY(qobject_cast<QPrintDialog*>(dialog));
      QVERIFY(dialog->isModal());
      texts << dialog->windowTitle();
      for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) texts << b->text();
      withPage = qobject_cast<gui::PrintDialog*>(dialog)->page() != nullptr;
      dialog->reject();
    });
    const auto outcome = gui::printMonthTable(nullptr, {septemberMonthHeader(), septemberTable()});
    // No expectation is left waiting, so the dialog did open and its handler ran.
    QCOMPARE(gui::ModalWatch::pending(), 0);
    QCOMPARE(outcome.status, gui::PrintOutcome::Status::Cancelled);
    QVERIFY(withPage);
    // The texts are joined with '|' so that a missing Russian label shows what the dialog offered
    // instead.
    QVERIFY2(texts.contains(QStringLiteral("Печать")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("Отмена")), qPrintable(texts.join('|')));
  }

  // The windows' path: the dialog chooses a PDF file; a cancelled dialog
  // prints nothing; a file that cannot be written is reported for the
  // window's message box.
  void dialogPath() {
    gui::testing::FailOnUnexpectedModal guard;
    QTemporaryDir dir;
    {
      // For its lifetime, PrintToPdf answers the print dialog by choosing this PDF file; each
      // block's scope ends one answer before the next begins.
      const PrintToPdf print(dir.filePath(QStringLiteral("dialog.pdf")));
      const auto outcome = gui::printMonthTable(nullptr, {septemberMonthHeader(), septemberTable()});
      QCOMPARE(outcome.status, gui::PrintOutcome::Status::Printed);
      QVERIFY(pdfText(print.path()).contains(QStringLiteral("(время МОСКОВСКОЕ зимнее)")));
    }
    {
      // Answer::Cancel rejects the dialog, so no file may appear at the path.
      const PrintToPdf print(dir.filePath(QStringLiteral("cancelled.pdf")), PrintToPdf::Answer::Cancel);
      const auto outcome = gui::printRouteResults(nullptr, routeResults(2, 3));
      QCOMPARE(outcome.status, gui::PrintOutcome::Status::Cancelled);
      QVERIFY(!QFile::exists(print.path()));
    }
    {
      // The chosen file lies in folders that do not exist, so printing fails and the error names
      // the path for the window's message box.
      const PrintToPdf print(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
      const auto outcome = gui::printRouteResults(nullptr, routeResults(2, 3));
      QCOMPARE(outcome.status, gui::PrintOutcome::Status::Failed);
      QVERIFY2(outcome.error.contains(print.path()), qPrintable(outcome.error));
    }
    // Once all three blocks have run, every expected dialog has been answered.
    QCOMPARE(gui::ModalWatch::pending(), 0);
  }
};

// QTEST_MAIN creates the QApplication that the dialog cases need before it runs the slots.
QTEST_MAIN(PdfOutputTest)
#include "pdf_output_test.moc"
