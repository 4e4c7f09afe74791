#pragma once
// How a result names the mode it was computed in. Only the precise mode is
// named: a result of the design's formulas carries no mark and looks as it
// always has. Windows, printouts and charts all take their words from here.

#include <string>

#include "core/astro/solar_mode.hpp"

namespace natlight {

// Where the mark stands; each place has its own form of the same words.
enum class ModeMarkPlace {
  Window,    // a window's red label
  Printout,  // beside a printout's title
  Caption,   // after a chart's date, as a continuation of that line
};

// The mark of `mode` at `place`; empty for the design mode.
std::string ModeMark(SolarMode mode, ModeMarkPlace place);

}  // namespace natlight
