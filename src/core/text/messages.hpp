#pragma once
// Every refusal, verdict and failure the system words for the user, and its
// exact text. The windows and the command line both take the words from here.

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
  RouteTooLong,
  AlternateAirfieldEmpty,

  // Failures told in the system's error box (no title of their own); %1
  // names the file or printer, %2 the reason.
  TaskInputsNotSaved,
  RouteInputsNotSaved,
  ExitStatusNotWritten,
  PrintFileNotWritten,
  PrinterNotStarted,
  PrintNotFinished,

  // The command line's refusals of its arguments (no title); %1 is what was
  // given, %2 a line number.
  DateForm,
  YearMonthForm,
  ClockForm,
  YearOutOfRange,
  MonthOutOfRange,
  NoSuchDay,
  ClockOutOfRange,
  ZoneOutOfRange,
  CloudOutOfRange,
  RouteSourceNotGiven,
  ExampleNotWritten,

  // A stored file that could not be used (no title): %1 names the file, %2
  // the line. Missing; there but not readable; a folder, FIFO or device; a
  // read error; a line missing or not usable.
  StoredFileMissing,
  StoredFileUnreadable,
  StoredFileNotRegular,
  StoredFileReadFailed,
  StoredFileLineBroken,
  // Why a save left its file as it was: phrases that follow the file's name.
  SaveNotCreated,
  SaveNotRegular,
  SaveLinkElsewhere,
  SaveWriteFailed,
  SaveTooManyLines,
  // The windows' notice, once on opening, of stored inputs they could not
  // use; %1 is the problem (lines worded as above).
  StoredInputsNotUsed,
  // The precise mode works in the real calendar, which has no 29 February
  // in 1900 and 2100 (the design's calendar has).
  DateNotInRealCalendar,

  // The command line's own refusals of how it was called (no title): a
  // command or option missing, unknown, repeated or given with another that
  // excludes it; %1 names it, %2 what there is to choose from.
  CommandNotGiven,
  CommandUnknown,
  OptionNotGiven,
  ArgumentsUnexpected,
  OptionNeedsOneValue,
  FlagTakesNoValue,
  OptionsExclusive,
  ArgumentsNotRead,
  // Values the command line reads itself: whole decimal numbers only, and
  // names of files and folders that are not empty.
  ZoneNotNumber,
  CloudNotNumber,
  YearNotNumber,
  NameEmpty,
  // Request lines of a batch: %1 the byte where the reading stopped or the
  // longest line, or the field.
  RequestNotJson,
  RequestNotObject,
  RequestTooLong,
  RequestEmpty,
  FieldNeedsText,
  FieldNeedsString,
  FieldNeedsFlag,
  FieldRepeated,
  FieldUnknown,
  RequestFailed,
  NotInBatch,
  // The printing library, loaded only when a PDF is asked for; %1 its file,
  // %2 the loader's reason.
  RenderLibraryMissing,
  RenderLibraryNotLoaded,
  RenderLibraryMismatch,
  // Results that could not be written out.
  OutputNotWritten,
  // A chart file: %1 its name.
  ChartFormatUnknown,
  ChartNotDrawn,  // %2 why
  // An option %1 that only means something together with option %2.
  OptionNeedsOther,

  // The moon and light answers: a sky condition other than 1, 2, 3 or 10;
  // a step of samples below one minute or not a whole number; more samples
  // than a day has minutes; a threshold illuminance that is not a positive
  // number.
  SkyNotNumber,
  SkyOutOfRange,
  StepNotNumber,
  StepOutOfRange,
  TooManySamples,
  ThresholdOutOfRange,
};

struct MessageText {
  std::string_view title;
  // Two lines for the small box, four for the large one.
  std::vector<std::string_view> lines;
};

MessageText TextOf(Message message);

// The message on one line, for a console: "title: line line ...", with the
// lines trimmed and a word broken by a hyphen at a line end joined again.
std::string MessageLine(Message message);

// The message's lines joined by line breaks, each %1, %2, ... replaced by
// values[0], values[1], ... (a value goes in as it stands; placeholders in it
// are not filled in turn). For the messages without a title.
std::string MessageWith(Message message, std::initializer_list<std::string_view> values = {});

}  // namespace natlight
