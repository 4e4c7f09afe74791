#include "render/chart_files.hpp"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

#include "core/text/messages.hpp"
#include "render/charts/chart_page.hpp"
#include "render/charts/daylight_chart.hpp"
#include "render/charts/route_charts.hpp"
#include "render/safe_file.hpp"

namespace natlight::render {
namespace {

std::string notDrawn(const std::string& path, const QString& why) {
  return MessageWith(Message::ChartNotDrawn, {path, why.toStdString()});
}

// The page is drawn in memory (PNG) or into a private temporary file first
// (Qt's SVG and PDF writers go to a named file), then written through
// SafeFile, so that the target is complete or untouched.
std::string savePage(const std::string& path, ChartPage& page, const QSize& pixels) {
  const QString name = QFile::decodeName(path.c_str());
  if (!chartFileFormat(name)) return MessageWith(Message::ChartFormatUnknown, {path});
  const std::string notWritten = MessageWith(Message::PrintFileNotWritten, {path});
  QByteArray bytes;
  if (chartFileFormat(name) == ChartFileFormat::Png) {
    // Encoded in memory: libpng itself would print a failed write on stderr.
    page.setSize(pixels);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
      return notDrawn(path, QStringLiteral("PNG"));
  } else {
    QTemporaryDir folder;
    if (!folder.isValid()) return notWritten;
    const QString drawn = folder.filePath(QStringLiteral("chart.") + QFileInfo(name).suffix());
    const QString error = page.save(drawn, pixels);
    if (!error.isEmpty()) return notWritten;
    QFile in(drawn);
    if (!in.open(QIODevice::ReadOnly)) return notWritten;
    bytes = in.readAll();
  }
  SafeFile out(path);
  if (!out.open() || out.device()->write(bytes) != bytes.size() || !out.commit()) return notWritten;
  return {};
}

// Qt warns on stderr when the environment names no runtime folder (as under
// cron or in a container); the charts need none, and a command that
// succeeds keeps stderr empty.
QtMessageHandler otherHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: "))) return;
  if (otherHandler)
    otherHandler(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Charts need an application object of Qt Widgets.
std::string whyNoCharts(const std::string& path) {
  static const bool quiet = (otherHandler = qInstallMessageHandler(quietHandler), true);
  (void)quiet;
  const QString why = ensureChartApplication();
  return why.isEmpty() ? std::string() : notDrawn(path, why);
}

}  // namespace

std::string writeDaylightChart(const std::string& path, const DaylightChartData& data,
                               const DaylightCaption& caption) {
  if (std::string why = whyNoCharts(path); !why.empty()) return why;
  ChartPage page;
  page.addChart(makeDaylightChart(data, caption));
  return savePage(path, page, QSize(kChartWidth, kChartHeight));
}

std::string writeRouteCharts(const std::string& path, const RouteChartData& data) {
  if (std::string why = whyNoCharts(path); !why.empty()) return why;
  ChartPage page;
  addRouteCharts(page, data);
  return savePage(path, page, QSize(kRoutePageWidth, kRoutePageHeight));
}

}  // namespace natlight::render
