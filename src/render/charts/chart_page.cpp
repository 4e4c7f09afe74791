/*
 * Lays out a stack of QChart items in one graphics scene and paints them onto a painter or a
 * printer, or into PNG, SVG or PDF bytes that save then writes to disk. Each chart has a weight.
 * setSize splits the page height by the weights. For paged devices, sheets and layOutSheet instead
 * treat the weights as heights at the natural width and spread the charts over sheets. paintPaged
 * changes layout and visibility for each sheet and restores both at the end, while encode leaves
 * the page laid out at the pixel size it was given.
 */
#include "render/charts/chart_page.hpp"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>

#include "core/store/file_access.hpp"
#include "core/text/messages.hpp"
#include "render/charts/chart_marks.hpp"

namespace natlight::render {

// Takes the text after the last dot, so "route.final.PDF" gives Pdf, and a name without a dot
// gives nullopt.
std::optional<ChartFileFormat> chartFileFormat(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("png")) return ChartFileFormat::Png;
  if (ext == QLatin1String("svg")) return ChartFileFormat::Svg;
  if (ext == QLatin1String("pdf")) return ChartFileFormat::Pdf;
  return std::nullopt;
}

ChartPage::ChartPage() : scene_(std::make_unique<QGraphicsScene>()) {
  scene_->setBackgroundBrush(Qt::white);
  // The scene never scrolls; a missing index keeps adding and laying out
  // hundreds of series items cheap.
  scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
}

ChartPage::~ChartPage() = default;

// The scene takes the chart item, and a weight of zero or less counts as 1. When a size was
// already set, every chart is laid out again so the new one gets its share.
void ChartPage::addChart(QChart* chart, double weight) {
  scene_->addItem(chart);
  charts_.push_back({chart, weight > 0 ? weight : 1.0});
  if (!size_.isEmpty()) setSize(size_);
}

// Each chart gets the full width and a share of the height by weight, stacked from the top:
// weights 1 and 2 on a page 900 high give 300 and 600.
void ChartPage::setSize(const QSizeF& size) {
  size_ = size;
  scene_->setSceneRect(QRectF(QPointF(0, 0), size));
  double total = 0;
  for (const Slot& s : charts_) total += s.weight;
  double top = 0;
  for (const Slot& s : charts_) {
    const double h = size.height() * s.weight / total;
    s.chart->setGeometry(QRectF(0, top, size.width(), h));
    top += h;
    layOutNow(s.chart);
  }
}

void ChartPage::paint(QPainter& painter, const QRectF& target) {
  for (const Slot& s : charts_) layOutNow(s.chart);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The source is always the page rectangle at size_, stretched into target without keeping the
  // aspect, so a target of another shape distorts the charts.
  scene_->render(&painter, target, QRectF(QPointF(0, 0), size_), Qt::IgnoreAspectRatio);
  painter.restore();
}

std::vector<std::vector<int>> ChartPage::sheets(const QSizeF& paper) const {
  std::vector<std::vector<int>> out;
  // Without a natural width, every chart goes on one sheet.
  if (naturalWidth_ <= 0) {
    out.emplace_back();
    for (int i = 0; i < chartCount(); ++i) out.back().push_back(i);
    return out;
  }
  // Weights are heights at naturalWidth_, scaled to the paper's width. At natural width 1000, on
  // paper 500 wide and 1000 high, weights of 800 each give heights of 400, so two charts share a
  // sheet and the third starts a new one. A chart taller than the paper still gets a sheet of its
  // own.
  const double scale = paper.width() / naturalWidth_;
  double filled = 0;
  for (int i = 0; i < chartCount(); ++i) {
    const double height = charts_[i].weight * scale;
    if (out.empty() || filled + height > paper.height()) {
      out.emplace_back();
      filled = 0;
    }
    out.back().push_back(i);
    filled += height;
  }
  return out;
}

// The sheet's charts share the paper's height by their weights; a chart
// alone on its sheet keeps its own height when that is less. The other
// charts are hidden meanwhile.
void ChartPage::layOutSheet(const std::vector<int>& sheet, const QSizeF& paper) {
  double total = 0;
  for (int i : sheet) total += charts_[i].weight;
  double height = paper.height();
  // A lone chart is kept at its scaled natural height rather than stretched over a tall sheet:
  // weight 800 at natural width 1000 on paper 500 wide gives at most 400. Several charts always
  // fill the paper's height.
  if (naturalWidth_ > 0 && sheet.size() == 1)
    height = std::min(height, total * paper.width() / naturalWidth_);
  // Hiding every chart first keeps the other sheets' charts out of the render, and paintPaged
  // shows them all again afterwards.
  for (Slot& s : charts_) s.chart->setVisible(false);
  double top = 0;
  for (int i : sheet) {
    const double h = height * charts_[i].weight / total;
    charts_[i].chart->setVisible(true);
    charts_[i].chart->setGeometry(QRectF(0, top, paper.width(), h));
    top += h;
    layOutNow(charts_[i].chart);
  }
}

QString ChartPage::paintPaged(QPagedPaintDevice& device, QPainter& painter) {
  // The page's shape from the printable area, its scale from 96 dpi.
  const QRectF area(0, 0, device.width(), device.height());
  // At 300 dpi the scale is 3.125, so a printable area 2244 device pixels wide becomes paper about
  // 718 wide, and fonts sized in pixels are scaled up with the render.
  const double scale = device.logicalDpiX() / 96.0;
  const QSizeF before = size_;
  const QSizeF paper(area.width() / scale, area.height() / scale);
  // Shows every chart that layOutSheet hid and lays the page out again at its earlier size.
  const auto restore = [&] {
    for (Slot& s : charts_) s.chart->setVisible(true);
    setSize(before);
  };
  setSize(paper);
  bool ok = true;
  const std::vector<std::vector<int>> all = sheets(paper);
  for (std::size_t k = 0; k < all.size() && ok; ++k) {
    // Each sheet after the first needs a new page; if that fails, the loop stops and an error is
    // returned.
    if (k > 0) ok = device.newPage();
    layOutSheet(all[k], paper);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene_->render(&painter, area, QRectF(QPointF(0, 0), paper), Qt::IgnoreAspectRatio);
    painter.restore();
  }
  // The painter is ended before the layout is restored, and a failed end also counts as a failure.
  if (!painter.end()) ok = false;
  restore();
  return ok ? QString() : QStringLiteral("Печать не завершена");
}

QString ChartPage::printOn(QPrinter& printer) {
  QPainter painter;
  // A PDF printer with a file name reports the file as not written, and any other failure names
  // the printer.
  if (!painter.begin(&printer)) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
      return QString::fromStdString(
          MessageWith(Message::FileNotWritten, {printer.outputFileName().toStdString()}));
    return QStringLiteral("Не удалось начать печать на принтере %1").arg(printer.printerName());
  }
  return paintPaged(printer, painter);
}

QString ChartPage::save(const QString& path, const QSize& pixels) {
  QByteArray bytes;
  // The bytes are built in memory first, so a failed encoding never touches the file on disk.
  if (const QString error = encode(path, pixels, bytes); !error.isEmpty()) return error;
  // Replaced whole or left as it was, as every file the program writes.
  const StoreStatus status =
      ReplaceFile(QFile::encodeName(path).toStdString(),
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (status != StoreStatus::Ok)
    return QString::fromStdString(MessageWith(Message::FileNotWritten, {path.toStdString()}) + ": " +
                                  SaveProblemReason(status));
  return {};
}

QString ChartPage::encode(const QString& path, const QSize& pixels, QByteArray& out) {
  const auto format = chartFileFormat(path);
  if (!format) return QStringLiteral("Файл графика должен быть .png, .svg или .pdf: %1").arg(path);
  const QString cannotWrite =
      QString::fromStdString(MessageWith(Message::FileNotWritten, {path.toStdString()}));
  switch (*format) {
    case ChartFileFormat::Png: {
      setSize(pixels);
      QImage image(pixels, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
      painter.end();
      QBuffer buffer(&out);
      return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") ? QString() : cannotWrite;
    }
    case ChartFileFormat::Svg: {
      setSize(pixels);
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(pixels);
      svg.setViewBox(QRect(QPoint(0, 0), pixels));
      svg.setTitle(QStringLiteral("natlight"));
      QPainter painter;
      if (!painter.begin(&svg)) return cannotWrite;
      paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
      painter.end();
      // The generator gives the size in millimetres at its resolution; in
      // pixels it means the same in every viewer.
      QByteArray bytes = buffer.data();
      // Only the opening tag within the first 200 bytes is searched; when no millimetre size
      // matches there, the bytes are kept as generated.
      static const QRegularExpression size(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
      const QRegularExpressionMatch m = size.match(QString::fromLatin1(bytes.left(200)));
      if (m.hasMatch())
        bytes.replace(m.capturedStart(), m.capturedLength(),
                      QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                          .arg(pixels.width())
                          .arg(pixels.height())
                          .toLatin1());
      out = bytes;
      return {};
    }
    case ChartFileFormat::Pdf: {
      // For PDF, pixels decides only the orientation: the page is A4 at 300 dpi with 10 mm
      // margins, split into sheets by paintPaged.
      QBuffer buffer(&out);
      if (!buffer.open(QIODevice::WriteOnly)) return cannotWrite;
      QPdfWriter pdf(&buffer);
      pdf.setCreator(QStringLiteral("natlight"));
      pdf.setResolution(300);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setPageOrientation(pixels.width() > pixels.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
      pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
      QPainter painter;
      if (!painter.begin(&pdf)) return cannotWrite;
      const QString error = paintPaged(pdf, painter);
      // paintPaged ends the painter itself, so this ends it only if it is still active. Any paging
      // error becomes the file-not-written message.
      if (painter.isActive()) painter.end();
      return error.isEmpty() ? QString() : cannotWrite;
    }
  }
  return cannotWrite;
}

}  // namespace natlight::render
