/*
 * Returns the precise mode's mark in the form each place needs, and an empty string for every
 * other mode.
 */
#include "core/text/mode_mark.hpp"

namespace natlight {

std::string ModeMark(SolarMode mode, ModeMarkPlace place) {
  if (mode != SolarMode::Precise) return {};
  switch (place) {
    case ModeMarkPlace::Window: return "ТОЧНЫЙ РАСЧЕТ";
    case ModeMarkPlace::Printout: return "Точный расчет";
    case ModeMarkPlace::Caption: return ", точный расчёт";
  }
  return {};
}

}  // namespace natlight
