#pragma once
// How a window tells that its numbers come from the precise mode: a small
// red label, hidden in the default mode so that the window looks as always.

#include <QString>

#include "core/astro/solar_mode.hpp"

class QLabel;
class QWidget;

namespace natlight {

// The label's words.
QString preciseModeText();

// A hidden label "ModeLabel" whose right edge is at `right` and top at `top`.
QLabel* makeModeLabel(QWidget* parent, int right, int top);

// Shows the label in the precise mode, hides it in the default one.
void showMode(QLabel* label, SolarMode mode);

}  // namespace natlight
