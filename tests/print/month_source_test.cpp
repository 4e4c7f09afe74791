#include "print/month_source.hpp"

#include <gtest/gtest.h>

namespace natlight::print {
namespace {

// The header's coordinates come from the window's own last solve, never from
// the edit fields as they stand; the season from the summer box (grayed
// counts as unchecked).
TEST(MonthSource, HeaderFromControlsAndOwnLastSolve) {
  MonthInput controls;
  controls.place = "ВЛАДИВОСТОК";
  controls.latitude = "10.00";  // edited since the solve
  controls.longitude = "20.00";
  controls.month = 9;
  controls.year = 1997;
  controls.zone_index = 3;
  Place solved{DegMin(56.00), DegMin(-136.00)};
  struct Case {
    CheckState summer;
    const char* line3;
  };
  const Case cases[] = {{CheckState::Unchecked, "(время МОСКОВСКОЕ  зимнее)"},
                        {CheckState::Checked, "(время МОСКОВСКОЕ  летнее)"},
                        {CheckState::Grayed, "(время МОСКОВСКОЕ  зимнее)"}};
  for (const Case& c : cases) {
    controls.summer = c.summer;
    const auto lines = monthHeaderLines(monthHeaderLabels(monthHeaderOf(controls, solved)));
    EXPECT_EQ(lines[0], "условий естественного освещения на СЕНТЯБРЬ  1997 года");
    EXPECT_EQ(lines[1], "для пункта ВЛАДИВОСТОК с координатами  56.00 с.ш. 136.00 з.д.");
    EXPECT_EQ(lines[2], c.line3);
  }
}

}  // namespace
}  // namespace natlight::print
