#pragma once
// A page of charts: one chart, or several stacked top to bottom, laid out at
// a size and painted on a screen, a printer, or into a PNG, SVG or PDF file.

#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QChart;
class QGraphicsScene;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QRectF;

namespace natlight::render {

enum class ChartFileFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (any case), or nullopt.
std::optional<ChartFileFormat> chartFileFormat(const QString& path);

// Sizes of a page in pixels at 96 dpi: a single chart, and the three route
// charts one above the other.
inline constexpr int kChartWidth = 1200;
inline constexpr int kChartHeight = 800;
inline constexpr int kRoutePageWidth = 1000;
inline constexpr int kRoutePageHeight = 1960;

class ChartPage {
 public:
  ChartPage();
  ~ChartPage();
  ChartPage(const ChartPage&) = delete;
  ChartPage& operator=(const ChartPage&) = delete;

  // Takes the chart; charts share the page's height by their weights.
  void addChart(QChart* chart, double weight = 1.0);
  int chartCount() const { return static_cast<int>(charts_.size()); }
  QChart* chart(int i) const { return charts_[i].chart; }
  QGraphicsScene* scene() const { return scene_.get(); }

  // Lays the charts out on a page of this size (pixels).
  void setSize(const QSizeF& size);

  // The width (pixels) at which the weights are the charts' heights. Once
  // set, paper gets as many sheets as the charts need at the paper's width:
  // a sheet takes the next charts while their heights fit, so that no axis
  // text is squeezed out. Unset, paper takes the whole page on one sheet.
  void setNaturalWidth(double width) { naturalWidth_ = width; }
  QSizeF size() const { return size_; }

  // Paints the page as it is laid out, scaled into `target`.
  void paint(QPainter& painter, const QRectF& target);

  // Lays the page out in the shape of the device's printable area (at
  // 96 dpi), on as many sheets as the charts need (see setNaturalWidth),
  // and paints it there; the earlier size is restored afterwards.
  // Returns an empty text, or what went wrong (Russian).
  QString printOn(QPrinter& printer);

  // Writes the page to a file whose extension names the format: PNG and SVG
  // of `pixels`, PDF on A4 (landscape when `pixels` is wider than high), on
  // the sheets the charts need, replaced whole or left as it was
  // (ReplaceFile). Returns an empty text, or what went wrong (Russian).
  QString save(const QString& path, const QSize& pixels);
  // The bytes such a file would hold, made in memory (no temporary file).
  QString encode(const QString& path, const QSize& pixels, QByteArray& bytes);

 private:
  struct Slot {
    QChart* chart;
    double weight;
  };
  QString paintPaged(QPagedPaintDevice& device, QPainter& painter);
  std::vector<std::vector<int>> sheets(const QSizeF& paper) const;
  void layOutSheet(const std::vector<int>& sheet, const QSizeF& paper);
  std::unique_ptr<QGraphicsScene> scene_;
  std::vector<Slot> charts_;
  QSizeF size_;
  double naturalWidth_ = 0;
};

}  // namespace natlight::render
