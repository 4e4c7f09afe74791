#pragma once
// The drawing surface a printout is laid out on: a page of device pixels with
// its origin at the printable area's top-left corner, like a printer canvas.
// The page layouts compute every position themselves (from their own page
// units) and hand whole pixels to the canvas, so a recording canvas can check
// each position exactly and the Qt back end only has to draw.

#include <string>
#include <string_view>

namespace natlight::print {

// A font by family name, size in typographic points, bold or regular. The
// colour is always black.
struct Font {
  std::string family = "Arial";
  int points = 10;
  bool bold = false;

  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Printable page size in device pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void setFont(const Font& font) = 0;
  // Pen width in device pixels, for the lines and rectangles that follow.
  virtual void setPenWidth(int pixels) = 0;

  // Text (UTF-8) with its top-left corner at (x, y); blanks are kept.
  virtual void text(int x, int y, std::string_view utf8) = 0;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // Outline of the rectangle with corners (x1, y1) and (x2, y2), not filled.
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;

  // Ends the current page and starts an empty one of the same size.
  virtual void newPage() = 0;
};

}  // namespace natlight::print
