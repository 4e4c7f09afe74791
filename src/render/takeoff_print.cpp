#include "render/takeoff_print.hpp"

#include <QChart>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "render/charts/chart_page.hpp"
#include "render/charts/takeoff_chart.hpp"

namespace natlight::render {

PageLayout takeoffLayout(print::TakeoffPrintout printout, ScanChartData chart) {
  return [p = std::move(printout), data = std::move(chart)](print::Canvas& c) {
    const print::ChartBox box = print::drawTakeoffPrintout(p, c);
    auto* qt = dynamic_cast<QtPrintCanvas*>(&c);
    if (!qt) return;
    // The chart is laid out at screen pixels of the box's shape, then
    // scaled into it, so its words keep the size they have on screen.
    const QRectF target(box.left, box.top, box.right - box.left, box.bottom - box.top);
    const double scale = std::max(1.0, target.width() / 800.0);
    ChartPage page;
    page.addChart(makeTakeoffChart(data));
    page.setSize(QSizeF(target.width() / scale, target.height() / scale));
    QPainter& painter = qt->painter();
    painter.save();
    page.paint(painter, target.adjusted(2, 2, -2, -2));
    painter.restore();
  };
}

std::string writeTakeoffPdf(const std::string& path, const print::TakeoffPrintout& printout,
                            const ScanChartData& chart, std::string* held) {
  ensureOffscreenGuiApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  preparePrinter(printer);
  return writePdf(path, takeoffLayout(printout, chart), printer, held).toStdString();
}

}  // namespace natlight::render
