#pragma once
// Printing the page layouts with Qt: a canvas over QPainter on a printer or
// PDF device, and the PDF writer the command line uses.

#include <QString>
#include <functional>
#include <string>

#include "print/canvas.hpp"
#include "print/month_printout.hpp"
#include "print/moon_printout.hpp"
#include "print/route_printout.hpp"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace natlight::render {

// The canvas of a painter that is active on a paged device (a QPrinter or a
// QPdfWriter). Positions are device pixels from the printable area's corner.
class QtPrintCanvas : public print::Canvas {
 public:
  QtPrintCanvas(QPainter& painter, QPagedPaintDevice& device);

  int width() const override;
  int height() const override;
  void setFont(const print::Font& font) override;
  void setPenWidth(int pixels) override;
  void text(int x, int y, std::string_view utf8) override;
  void line(int x1, int y1, int x2, int y2) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void newPage() override;
  // For what a layout draws beyond texts and lines (a chart in its box).
  QPainter& painter() { return painter_; }

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
};

// Draws a printout on whatever canvas it is given.
using PageLayout = std::function<void(print::Canvas&)>;

// The two printouts as page layouts: the windows' print dialog and the
// command line's PDF files both draw these.
PageLayout monthLayout(print::MonthPrintout printout);
PageLayout routeLayout(print::RoutePrintout printout);
PageLayout moonLayout(print::MoonPrintout printout);

// The device resolution of every printout. Printer pixels at 300 dpi keep the
// one- and two-pixel rules of the tables visible on paper.
inline constexpr int kPrintDpi = 300;

// A4 portrait at kPrintDpi: the set-up before any dialog.
void preparePrinter(QPrinter& printer);

// Runs the layout on a printer that the caller has set up (portrait is
// enforced). A printer set to print into a PDF file writes it as writePdf
// does, in full or not at all. Returns an empty text on success, else what
// went wrong.
QString printOn(QPrinter& printer, const PageLayout& layout);

// Writes the layout as a PDF file without any dialog, on the pages of
// `printer` (its page layout and resolution), in full or not at all (see
// SafeFile): a file that could not be written completely is reported and
// leaves nothing behind. `path` is in the file system's own bytes. Needs a
// GUI application object (fonts); see ensureOffscreenGuiApplication. With
// `held`, the file is checked but not written: its bytes go there.
QString writePdf(const std::string& path, const PageLayout& layout, const QPrinter& printer,
                 std::string* held = nullptr);

// For command-line use: creates a QApplication on the offscreen platform
// when the process has no application object yet (it lives until exit). The
// one rule for every printout and chart drawn without a window.
void ensureOffscreenGuiApplication();

// The command line's --pdf: writes the printout to `path` (the file system's
// own bytes) on A4 as preparePrinter sets it up, creating the offscreen
// application when needed. Returns an empty text on success. With `held`,
// the bytes go there instead, for the caller to write with its other files.
std::string writeMonthPdf(const std::string& path, const print::MonthPrintout& printout,
                          std::string* held = nullptr);
std::string writeRoutePdf(const std::string& path, const print::RoutePrintout& printout,
                          std::string* held = nullptr);
std::string writeMoonPdf(const std::string& path, const print::MoonPrintout& printout,
                         std::string* held = nullptr);

}  // namespace natlight::render
