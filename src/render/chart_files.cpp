/*
 * Writes chart pages to PNG, SVG or PDF files for the command line. Each public writer first makes
 * sure an offscreen Qt Widgets application exists, then builds a ChartPage with its charts and
 * hands it to savePage. savePage checks the format from the extension, opens a SafeFile and
 * renders the page to bytes in memory. It then writes them, or with `held` passes them out. Every
 * failure comes back as a message text, and success as an empty text.
 */
#include "render/chart_files.hpp"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtGlobal>
#include <cstdio>
#include <memory>

#include "core/text/messages.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/daylight_chart.hpp"
#include "render/charts/month_nights_chart.hpp"
#include "render/charts/route_charts.hpp"
#include "render/charts/takeoff_chart.hpp"
#include "render/qt_print_canvas.hpp"
#include "render/render_messages.hpp"
#include "render/safe_file.hpp"

namespace natlight::render {
namespace {

// The chart-not-drawn message, with the path and the reason.
std::string notDrawn(const std::string& path, const QString& why) {
  return MessageWith(RenderMessage::ChartNotDrawn, {path, why.toStdString()});
}

// The page is drawn in memory, then written through SafeFile, so that the
// target is complete or untouched and no temporary folder is needed.
std::string savePage(const std::string& path, ChartPage& page, const QSize& pixels, std::string* held) {
  // decodeName turns the file system's bytes into a QString, so the extension is read as the
  // system names the file.
  const QString name = QFile::decodeName(path.c_str());
  // The format is checked before the target is opened, so an unknown extension touches no file.
  if (!chartFileFormat(name)) return MessageWith(Message::ChartFormatUnknown, {path});
  const std::string notWritten = natlight::MessageWith(Message::FileNotWritten, {path});
  SafeFile out(path);
  StoreStatus status = out.open();
  // A target that cannot be opened is reported before any drawing is done.
  if (status != StoreStatus::Ok) return fileNotWritten(name.toStdString(), status);
  QByteArray bytes;
  if (chartFileFormat(name) == ChartFileFormat::Png) {
    // Encoded in memory: libpng itself would print a failed write on stderr.
    page.setSize(pixels);
    QImage image(pixels, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    page.paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // The painter is ended before saving, so the image holds the whole drawing.
    painter.end();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
      return notDrawn(path, QStringLiteral("PNG"));
  } else if (const QString error = page.encode(name, pixels, bytes); !error.isEmpty()) {
    return notWritten;
  }
  // A short write turns the status into a failure, so finish is not called and the failure is
  // reported.
  if (out.device()->write(bytes) != bytes.size()) status = StoreStatus::WriteFailed;
  // finish either completes the file or, with `held`, hands its bytes to the caller.
  if (status == StoreStatus::Ok) status = out.finish(held);
  return status == StoreStatus::Ok ? std::string() : fileNotWritten(name.toStdString(), status);
}

// Charts need an application object of Qt Widgets: natlight-cli gets the
// offscreen one its printouts use. Empty, or why no chart can be drawn
// (another kind of application).
QString startChartApplication() {
  ensureOffscreenGuiApplication();
  // qobject_cast gives null when the running application is not a QApplication, and then the
  // reason is returned instead.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
  return QStringLiteral("Графики требуют приложения Qt Widgets");
}

}  // namespace

std::string writeDaylightChart(const std::string& path, const DaylightChartData& data,
                               const DaylightCaption& caption, std::string* held) {
  // Without a Widgets application nothing is built and the reason is returned with the path.
  if (const QString why = startChartApplication(); !why.isEmpty()) return notDrawn(path, why);
  ChartPage page;
  page.addChart(makeDaylightChart(data, caption));
  return savePage(path, page, QSize(kChartWidth, kChartHeight), held);
}

std::string writeRouteCharts(const std::string& path, const RouteChartData& data, std::string* held) {
  if (const QString why = startChartApplication(); !why.isEmpty()) return notDrawn(path, why);
  ChartPage page;
  addRouteCharts(page, data);
  // The route page uses its own size, since it holds two charts.
  return savePage(path, page, QSize(kRoutePageWidth, kRoutePageHeight), held);
}

std::string writeMonthNightsChart(const std::string& path, const MonthNightsData& data,
                                  const DaylightCaption& caption, std::string* held) {
  if (const QString why = startChartApplication(); !why.isEmpty()) return notDrawn(path, why);
  ChartPage page;
  page.addChart(makeMonthNightsChart(data, caption));
  return savePage(path, page, QSize(kChartWidth, kChartHeight), held);
}

std::string writeTakeoffChart(const std::string& path, const ScanChartData& data, std::string* held) {
  if (const QString why = startChartApplication(); !why.isEmpty()) return notDrawn(path, why);
  ChartPage page;
  page.addChart(makeTakeoffChart(data));
  return savePage(path, page, QSize(kChartWidth, kChartHeight), held);
}

}  // namespace natlight::render
