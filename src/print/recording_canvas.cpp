/*
 * Records instead of drawing: each drawing call becomes a DrawOp stamped with the page, font and
 * pen in force, appended to ops_ in call order, and the queries scan that list.
 */
#include "print/recording_canvas.hpp"

namespace natlight::print {

// Copies the current page, font and pen, so a later setFont or newPage leaves stored ops
// unchanged.
DrawOp RecordingCanvas::make(DrawOp::Kind kind, int x1, int y1, int x2, int y2) const {
  DrawOp op;
  op.kind = kind;
  op.page = page_;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.font = font_;
  op.pen_width = pen_;
  return op;
}

void RecordingCanvas::text(int x, int y, std::string_view utf8) {
  // Text keeps its point in both corner pairs.
  DrawOp op = make(DrawOp::Kind::Text, x, y, x, y);
  op.text = std::string(utf8);
  ops_.push_back(std::move(op));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2) {
  ops_.push_back(make(DrawOp::Kind::Line, x1, y1, x2, y2));
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
  ops_.push_back(make(DrawOp::Kind::Rectangle, x1, y1, x2, y2));
}

std::vector<DrawOp> RecordingCanvas::ofKind(DrawOp::Kind kind) const {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

std::optional<DrawOp> RecordingCanvas::findText(std::string_view text) const {
  for (const DrawOp& op : ops_)
    if (op.kind == DrawOp::Kind::Text && op.text == text) return op;
  return std::nullopt;
}

std::vector<DrawOp> RecordingCanvas::textsAt(int page, int y) const {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops_)
    if (op.kind == DrawOp::Kind::Text && op.page == page && op.y1 == y) out.push_back(op);
  return out;
}

}  // namespace natlight::print
