#pragma once
// The chart of a take-off scan: the take-off time of day across, the
// take-off dates down (the first on top), every take-off a cell in the
// colour of its verdict or of its flight's darkest light, the windows
// outlined. The cells are one item painted by us, not a series each: a
// year at one-minute steps has half a million of them.

#include <QGraphicsItem>
#include <optional>
#include <utility>

#include "core/charts/takeoff_chart.hpp"

class QChart;
class QAbstractSeries;

namespace natlight::render {

inline constexpr const char* kScanWindowName = "Окно вылета";

class ScanCells : public QGraphicsItem {
 public:
  ScanCells(QChart* chart, QAbstractSeries* anchor, ScanChartData data);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  void refresh();

  // The cell (row, column) under a point of the chart's scene, if any.
  std::optional<std::pair<int, int>> cellAt(const QPointF& scenePos) const;
  // Marks one cell (the one the user picked); none clears the mark.
  void setPicked(std::optional<std::pair<int, int>> cell);
  const ScanChartData& data() const { return data_; }

 private:
  // The cell's rectangle in the chart's coordinates.
  QRectF cellRect(int row, double fromHours, double toHours) const;
  QChart* chart_;
  QAbstractSeries* anchor_;
  ScanChartData data_;
  std::optional<std::pair<int, int>> picked_;
};

// The chart; the caller owns it (or hands it to a ChartPage or a view).
QChart* makeTakeoffChart(const ScanChartData& data);

// The cells item of such a chart, or null.
ScanCells* scanCellsOf(QChart* chart);

}  // namespace natlight::render
