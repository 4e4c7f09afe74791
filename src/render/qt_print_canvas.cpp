/*
 * Adapts the print::Canvas calls of the printouts to a QPainter on a paged device, so one
 * PageLayout can be drawn by a print dialog's printer or by a QPdfWriter. printOn drives a layout
 * on a printer, and sends PDF output to a named file through writePdf instead. writePdf collects
 * the whole PDF in a SafeFile and hands its bytes on only after painting has ended without a
 * failure. Each command-line entry goes through writeLayoutPdf, which first makes sure an
 * offscreen QApplication exists, since fonts need one.
 */
#include "render/qt_print_canvas.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <cstdio>

#include "render/render_messages.hpp"
#include "render/safe_file.hpp"

namespace natlight::render {

// Starts with a black one-pixel pen and no brush, so rectangles are outlines until the layout sets
// another width.
QtPrintCanvas::QtPrintCanvas(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter), device_(device) {
  painter_.setPen(QPen(Qt::black, 1));
  painter_.setBrush(Qt::NoBrush);
}

int QtPrintCanvas::width() const { return device_.width(); }
int QtPrintCanvas::height() const { return device_.height(); }

void QtPrintCanvas::setFont(const print::Font& font) {
  QFont f(QString::fromStdString(font.family));
  f.setPointSize(font.points);
  f.setBold(font.bold);
  // With the typewriter hint, a font chosen in place of a missing Courier New is still monospaced,
  // so table columns stay aligned.
  if (font.family == "Courier New") f.setStyleHint(QFont::TypeWriter);
  painter_.setFont(f);
}

// A new pen each time, so the colour stays black and only the width changes.
void QtPrintCanvas::setPenWidth(int pixels) { painter_.setPen(QPen(Qt::black, pixels)); }

void QtPrintCanvas::text(int x, int y, std::string_view utf8) {
  // Placed by the top-left corner of the text cell, as a printer canvas does.
  const int ascent = painter_.fontMetrics().ascent();
  // drawText places text by its baseline, so the ascent is added to the given top. For example,
  // top y = 100 with an ascent of 40 draws on baseline 140.
  painter_.drawText(QPoint(x, y + ascent),
                    QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void QtPrintCanvas::line(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

// Converts two corners to a corner and a size. For example, (10, 10, 60, 30) becomes width 50 and
// height 20.
void QtPrintCanvas::rectangle(int x1, int y1, int x2, int y2) { painter_.drawRect(x1, y1, x2 - x1, y2 - y1); }

void QtPrintCanvas::newPage() { device_.newPage(); }

namespace {

// A failure's text from the message table, naming `what`.
QString told(RenderMessage message, const QString& what = {}) {
  // With no `what`, %1 is filled with an empty text.
  return QString::fromStdString(MessageWith(message, {what.toStdString()}));
}
QString told(Message message, const QString& what) {
  return QString::fromStdString(natlight::MessageWith(message, {what.toStdString()}));
}

}  // namespace

// The printout is moved into the closure, so the layout owns its own copy and can be drawn later
// or more than once.
PageLayout monthLayout(print::MonthPrintout printout) {
  return [p = std::move(printout)](print::Canvas& c) { print::drawMonthPrintout(p, c); };
}

PageLayout routeLayout(print::RoutePrintout printout) {
  return [p = std::move(printout)](print::Canvas& c) { print::drawRoutePrintout(p, c); };
}

PageLayout moonLayout(print::MoonPrintout printout) {
  return [p = std::move(printout)](print::Canvas& c) { print::drawMoonPrintout(p, c); };
}

void preparePrinter(QPrinter& printer) {
  printer.setResolution(kPrintDpi);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

QString printOn(QPrinter& printer, const PageLayout& layout) {
  // Set again here, whatever the caller or a dialog chose.
  printer.setPageOrientation(QPageLayout::Portrait);
  // A PDF file target is written by writePdf, so it too is written in full or not at all. The file
  // name is turned into the file system's bytes to match writePdf's `path`.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return writePdf(QFile::encodeName(printer.outputFileName()).toStdString(), layout, printer);
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
      return told(Message::FileNotWritten, printer.outputFileName());
    return told(RenderMessage::PrinterNotStarted, printer.printerName());
  }
  QtPrintCanvas canvas(painter, printer);
  layout(canvas);
  // A failed end() means the device did not complete the job.
  if (!painter.end()) return told(RenderMessage::PrintNotFinished);
  return {};
}

QString writePdf(const std::string& path, const PageLayout& layout, const QPrinter& printer,
                 std::string* held) {
  // The name for messages is decoded back from the same bytes that the SafeFile uses.
  const QString name = QFile::decodeName(QByteArray::fromStdString(path));
  SafeFile file(path);
  const auto notWritten = [&](StoreStatus status) {
    return QString::fromStdString(fileNotWritten(name.toStdString(), status));
  };
  // The target is checked before anything is drawn.
  if (const StoreStatus status = file.open(); status != StoreStatus::Ok) return notWritten(status);
  {
    QPdfWriter writer(file.device());
    writer.setCreator(QStringLiteral("natlight"));
    // The resolution and page layout are taken from the printer, so the layout sees the same
    // device pixels as on that printer.
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&writer)) return told(Message::FileNotWritten, name);
    QtPrintCanvas canvas(painter, writer);
    layout(canvas);
    if (!painter.end()) return told(RenderMessage::PrintNotFinished);
  }
  if (const StoreStatus status = file.finish(held); status != StoreStatus::Ok) return notWritten(status);
  return {};
}

void ensureOffscreenGuiApplication() {
  // An application that already exists is kept, and no message handler is installed then.
  if (QCoreApplication::instance()) return;
  // A command-line program reports its own errors in one line; Qt's notes
  // about the runtime folder or a painter that did not start would only add
  // noise to stderr.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Nor does a missing runtime folder matter to a printout.
    if (type == QtCriticalMsg && message.startsWith(QLatin1String("QStandardPaths: "))) return;
    // Debug, info and warning messages are dropped. Only critical and fatal ones reach stderr.
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
  });
  // Kept static because QApplication holds on to argc and argv for its whole life. The argv array
  // ends with a null, and argc counts the three arguments before it.
  static int argc = 3;
  static char arg0[] = "natlight-cli";
  static char arg1[] = "-platform";
  static char arg2[] = "offscreen";
  static char* argv[] = {arg0, arg1, arg2, nullptr};
  // A widget application, so that charts drawn later in the same run can use
  // it too; it is kept to the end of the process and never destroyed, since
  // its clean-up at the exit would run after parts of Qt are gone.
  static const QApplication* const app = new QApplication(argc, argv);
  (void)app;
}

namespace {

std::string writeLayoutPdf(const std::string& path, const PageLayout& layout, std::string* held) {
  ensureOffscreenGuiApplication();
  // preparePrinter then sets the resolution to kPrintDpi and the page to A4 portrait.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  preparePrinter(printer);
  return writePdf(path, layout, printer, held).toStdString();
}

}  // namespace

std::string writeMonthPdf(const std::string& path, const print::MonthPrintout& printout, std::string* held) {
  return writeLayoutPdf(path, monthLayout(printout), held);
}

std::string writeRoutePdf(const std::string& path, const print::RoutePrintout& printout, std::string* held) {
  return writeLayoutPdf(path, routeLayout(printout), held);
}

std::string writeMoonPdf(const std::string& path, const print::MoonPrintout& printout, std::string* held) {
  return writeLayoutPdf(path, moonLayout(printout), held);
}

}  // namespace natlight::render
