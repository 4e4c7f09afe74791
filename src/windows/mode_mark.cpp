/*
 * Builds the red precise-mode label from the core's window mode mark and shows or hides it with
 * the solar mode, raising it above its siblings each time.
 */
#include "windows/mode_mark.hpp"

#include <QLabel>

#include "core/text/mode_mark.hpp"
#include "gui/controls.hpp"

namespace natlight {

QString preciseModeText() {
  return QString::fromStdString(ModeMark(SolarMode::Precise, ModeMarkPlace::Window));
}

QLabel* makeModeLabel(QWidget* parent, int right, int top) {
  QLabel* label = gui::makeLabel(parent, "ModeLabel", preciseModeText(), 0, top,
                                 gui::designFont(QStringLiteral("MS Sans Serif"), 12, true), gui::color::red);
  // The label's width comes from its text, so this move right-aligns it at `right`.
  label->move(right - label->width(), top);
  label->hide();
  return label;
}

void showMode(QLabel* label, SolarMode mode) {
  label->setVisible(mode == SolarMode::Precise);
  label->raise();
}

}  // namespace natlight
