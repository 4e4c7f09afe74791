#pragma once
// The printed take-off windows with their chart: the page layout of the
// print layer, and the chart of the scan drawn into the box it keeps.

#include <QString>
#include <string>

#include "core/charts/takeoff_chart.hpp"
#include "print/takeoff_printout.hpp"
#include "render/qt_print_canvas.hpp"

namespace natlight::render {

// The layout for the print dialog and for PDF files. On a canvas that is not
// Qt's (a recording one in tests) the chart's box stays empty.
PageLayout takeoffLayout(print::TakeoffPrintout printout, ScanChartData chart);

// The printout as an A4 PDF file, in full or not at all. An empty text on
// success, else what went wrong.
std::string writeTakeoffPdf(const std::string& path, const print::TakeoffPrintout& printout,
                            const ScanChartData& chart, std::string* held = nullptr);

}  // namespace natlight::render
