#pragma once
// Rules of the route input window's controls, as plain functions of what the
// controls hold: the hour/minute pairs of the four times, the take-off clock
// labels, the route grid following the point count, and the stored settings
// taken when the window is created and whenever it becomes active again.
// The window reads its controls, asks these, and shows the answer.

#include <string>
#include <string_view>

#include "core/route/solve.hpp"

namespace natlight {

// The four times of the window, each an hour/minute pair.
enum class RoutePair { Takeoff, ToIpm, TargetToIpom, KpmToLanding };

// The take-off time and the flight time to ИПМ wrap from 24 to 0:00; the
// flight times to ИПОМ and to landing may stand at 24.00.
HourAt24 HourAt24Of(RoutePair pair);

// The pair after its hour box (hours_changed) or its minute box changed.
HourMinute AfterPairChange(RoutePair pair, HourMinute shown, bool hours_changed);

// Label25 and Label26: the take-off moment on the Moscow clock (three hours
// ahead of Universal Time, four in summer) and on the Greenwich clock, each
// in 5:2; `takeoff` is the clock of the chosen zone.
struct TakeoffClocks {
  std::string moscow;
  std::string greenwich;
};
TakeoffClocks TakeoffClockTexts(HourMin takeoff, int zone_index, Summer summer);

// Whether a "Призн.цели" cell marks its point as the target: it holds text
// that can be seen. Blanks, which the grid leaves behind when the landing row
// moves, mark nothing. A marking text is stored as typed and comes back as
// stored.
bool MarksTarget(std::string_view mark);

// Rows of the airfield grid from this one on are alternate airfields.
inline constexpr int kFirstAlternateRow = 3;

// Whether an alternate airfield's row holds nothing typed (its name, place,
// elevation and course blank): such a row is refused, naming it, instead of
// being solved at 0°/0°.
bool AlternateRowEmpty(const GridTexts& airfields, int row);

// The route grid after the point count changed to `count`: count + 3 rows;
// the landing row (the grid's last row) moves to row count + 2 with its
// texts in columns 2..9, and when it moves down the row it leaves is blanked
// ("     "); rows added between are empty. Every row 1..count + 2 is numbered
// in width 3.
GridTexts RouteGridForCount(GridTexts route, int count);

// Creation: every control from the stored settings. The year is held to the
// year spin edit's range, the day to its month; each stored time shows as its
// pair shows it.
RouteInput WithSettingsAtCreation(RouteInput shown, const RouteSettings& stored);

// Activation: the month, the zone, summer time and the height variant come
// from the stored settings (so that what is shown is what the file holds);
// the day stays, held to the month; the year, the four times, the counts and
// the grids stay as shown.
RouteInput WithSettingsOnActivation(RouteInput shown, const RouteSettings& stored);

}  // namespace natlight
