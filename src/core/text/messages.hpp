#pragma once
// Every refusal, verdict and failure the core's solves and stored files word
// for the user, and its exact text: the windows and the command line both
// take those words from here. The command line's words about its own
// arguments and the printing's failures live in their own layers' tables,
// which share the placeholder and one-line forms below.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace natlight {

enum class Message {
  // Latitude south of 70° S, refused by every window that takes a latitude.
  SouthLatitudeLimit,
  // Required illuminance below 0.0005 lux (four-line box).
  IlluminanceTooLow,
  // Typed latitude above 90 / longitude beyond ±180.
  LatitudeOutOfRange,
  LongitudeOutOfRange,
  // Typed height outside -500..30000 m / course outside -360..360.
  HeightOutOfRange,
  CourseOutOfRange,
  // A field whose text is not a finite number.
  LatitudeNotNumber,
  LongitudeNotNumber,
  HeightNotNumber,
  CourseNotNumber,
  IlluminanceNotNumber,
  // Route task refusals that name a grid cell or row: their first line is
  // "%1", which the caller replaces with the place ("Маршрут, строка 3, Широта").
  CellNotNumber,
  CellLatitudeOutOfRange,
  CellLongitudeOutOfRange,
  CellHeightOutOfRange,
  CellCourseOutOfRange,
  SpeedNotPositive,
  SpeedOutOfRange,
  RouteTooLong,
  AlternateAirfieldEmpty,
  TakeoffAirfieldEmpty,
  LandingAirfieldEmpty,
  AirfieldLatitudeMissing,
  AirfieldLongitudeMissing,
  AirfieldPlaceMissing,

  // Failures told in the system's error box (no title of their own); %1
  // names the file, %2 the reason.
  TaskInputsNotSaved,
  RouteInputsNotSaved,
  FileNotWritten,

  // A stored file that could not be used (no title): %1 names the file, %2
  // the line. Missing; there but not readable; a folder, FIFO or device; a
  // read error; a line missing or not usable.
  StoredFileMissing,
  StoredFileUnreadable,
  StoredFileNotRegular,
  StoredFileReadFailed,
  StoredFileLineBroken,
  StoredFileNotOfThePair,
  // Why a save left its file as it was: phrases that follow the file's name.
  SaveNotCreated,
  SaveNotRegular,
  SaveLinkElsewhere,
  SaveWriteFailed,
  SaveWriteProtected,
  SaveTooManyLines,
  // The windows' notice, once on opening, of stored inputs they could not
  // use; %1 is the problem (lines worded as above).
  StoredInputsNotUsed,
  // The precise mode works in the real calendar, which has no 29 February
  // in 1900 and 2100 (the design's calendar has).
  DateNotInRealCalendar,
  MoonDateNotInRealCalendar,

  // A chart file whose extension names no format (%1 its name): refused by
  // the command line before a solve and by the drawing itself.
  ChartFormatUnknown,
  // The moon and light answers: a sky condition other than 1, 2, 3 or 10;
  // a step of samples below one minute; more samples than a day has minutes;
  // a threshold illuminance that is not a positive number.
  SkyOutOfRange,
  StepOutOfRange,
  TooManySamples,
  ThresholdOutOfRange,
  // The scan of take-off times: %1 the request's field as typed (a step, a
  // date, a span of dates, a requirement); %2 the route's last point number.
  ScanStepOutOfRange,
  ScanDateInvalid,
  ScanDatesReversed,
  ScanTooManyDays,
  ScanNeedUnknown,
  ScanLuxNotPositive,
  ScanAltitudeOutOfRange,
  ScanMarginOutOfRange,
  ScanStretchBroken,
  ScanStretchOutsideRoute,
  // Flight plans taken into the route task (no title). %1 names the file,
  // the point or the token; %2 a line, a number or a limit; %3 the reader's
  // words for an XML error.
  PlanFileUnreadable,
  PlanFileMissing,
  PlanFileTooLarge,
  PlanEncodingUnknown,
  PlanXmlBroken,
  PlanFormatUnknown,
  PlanNoPoints,
  PlanPointBroken,
  PlanPointNameEmpty,
  PlanWaypointMissing,
  IcaoTokenNamed,
  IcaoTokenBroken,
  IcaoSpeedLevelBroken,
  IcaoMachSpeed,
  IcaoRouteEmpty,
  PlanTooFewPoints,
  PlanTooManyPoints,
  PlanNoMovement,
  PlanSouthLatitude,
  PlanSpeedNotGiven,
  PlanSpeedNotPositive,
  PlanSpeedOutOfRange,
  PlanHeightOutOfRange,
  PlanLegTooLong,
  // What an import took: %1 points, %2 of them route points (each with its
  // noun); a track of %1 points thinned to %2, %3 km the largest distance of
  // a dropped point; a route's points %1 left out, %2 km as far; the part %1
  // of a file taken and the parts %2 left; the heights flown.
  PlanImported,
  PlanTrackThinned,
  PlanRouteThinned,
  PlanPartsLeft,
  PlanFlightHeights,
  PlanGroundHeights,
  // A number the command line takes for option %1 but was given %2.
  OptionNotNumber,
};

struct MessageText {
  std::string_view title;
  // Two lines for the small box, four for the large one.
  std::vector<std::string_view> lines;
};

MessageText TextOf(Message message);

// A message's lines with each %1, %2, ... replaced by values[0], values[1],
// ... (a value goes in as it stands; placeholders in it are not filled in
// turn).
std::vector<std::string> LinesWith(const MessageText& text,
                                   std::initializer_list<std::string_view> values = {});
// Those lines joined by line breaks.
std::string JoinedWith(const MessageText& text, std::initializer_list<std::string_view> values = {});
// The message on one line, for a console: "title: line line ...", with the
// lines trimmed and a word broken by a hyphen at a line end joined again.
std::string SingleLine(const MessageText& text);

// A noun's three forms after a count: one (1, 21, 101 точка), few (2-4,
// 22-24 точки) and many (0, 5-20, 11-14, 25 точек).
struct NounForms {
  std::string_view one, few, many;
};
inline constexpr NounForms kPointNoun{"точка", "точки", "точек"};
inline constexpr NounForms kRoutePointNoun{"пункт маршрута", "пункта маршрута", "пунктов маршрута"};

// The form a count takes (a negative count as its magnitude).
std::string_view NounFor(long long count, const NounForms& forms);
// The count and its noun: "21 точка", "3 точки", "11 точек".
std::string CountWith(long long count, const NounForms& forms);

// The forms above of a message of this table.
inline std::string MessageLine(Message message) { return SingleLine(TextOf(message)); }
// For the messages without a title.
inline std::string MessageWith(Message message, std::initializer_list<std::string_view> values = {}) {
  return JoinedWith(TextOf(message), values);
}

}  // namespace natlight
