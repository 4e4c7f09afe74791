#pragma once
// A canvas that draws nothing and keeps every call, with the font and pen in
// force at the time, so tests can check what a printout puts where.

#include <optional>
#include <string>
#include <vector>

#include "print/canvas.hpp"

namespace natlight::print {

struct DrawOp {
  enum class Kind { Text, Line, Rectangle };
  Kind kind = Kind::Text;
  int page = 0;                        // 0 for the first page
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: (x1, y1) is its top-left corner
  std::string text;
  Font font;
  int pen_width = 1;

  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void setFont(const Font& font) override { font_ = font; }
  void setPenWidth(int pixels) override { pen_ = pixels; }
  void text(int x, int y, std::string_view utf8) override;
  void line(int x1, int y1, int x2, int y2) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void newPage() override { ++page_; }

  const std::vector<DrawOp>& ops() const { return ops_; }
  int pageCount() const { return page_ + 1; }

  std::vector<DrawOp> texts() const { return ofKind(DrawOp::Kind::Text); }
  std::vector<DrawOp> lines() const { return ofKind(DrawOp::Kind::Line); }
  std::vector<DrawOp> rectangles() const { return ofKind(DrawOp::Kind::Rectangle); }
  // The first text op whose text is exactly `text`, if any.
  std::optional<DrawOp> findText(std::string_view text) const;
  // Text ops drawn at pixel row y on the given page, in drawing order.
  std::vector<DrawOp> textsAt(int page, int y) const;

 private:
  std::vector<DrawOp> ofKind(DrawOp::Kind kind) const;
  DrawOp make(DrawOp::Kind kind, int x1, int y1, int x2, int y2) const;

  int width_;
  int height_;
  Font font_;
  int pen_ = 1;
  int page_ = 0;
  std::vector<DrawOp> ops_;
};

}  // namespace natlight::print
