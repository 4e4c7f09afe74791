#pragma once
// The command line's own words: refusals of its arguments and of a batch's
// request lines, and the failures of loading its printing library and of
// writing its answer. The refusals the windows share are the core's
// messages.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/messages.hpp"

namespace natlight::cli {

enum class CliMessage {
  // Values of options (no title); %1 is what was given.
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
  // How it was called: a command or option missing, unknown, repeated or
  // given with another that excludes it; %1 names it, %2 what there is to
  // choose from.
  CommandNotGiven,
  CommandUnknown,
  OptionNotGiven,
  ArgumentsUnexpected,
  OptionNeedsOneValue,
  FlagTakesNoValue,
  OptionsExclusive,
  ArgumentsNotRead,
  // Values it reads itself: whole decimal numbers only, names of files and
  // folders that are not empty, and optional values given empty.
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
  // The printing library, loaded only when a PDF or chart is asked for; %1
  // its file, %2 the loader's reason.
  RenderLibraryMissing,
  RenderLibraryNotLoaded,
  RenderLibraryMismatch,
  // Results that could not be written out, input that could not be read
  // (%1 the reason), a text field holding a NUL (%1 the field, %2 its text),
  // a command that failed in a way nobody foresaw (%1 the reason), and the
  // program's own folder unknown (so no library is looked for).
  OutputNotWritten,
  InputNotRead,
  FieldHasNul,
  CommandFailed,
  ProgramFolderUnknown,
  // A sky condition or a step of samples that is not a whole number (%1).
  SkyNotNumber,
  StepNotNumber,
  // An option %1 that only means something together with option %2.
  OptionNeedsOther,
  // The route's heights other than flight or ground (%1 as given).
  HeightsForm,
  // An option %1 given "" whose value is not a name (a route, a choice).
  ValueEmpty,
};

MessageText TextOf(CliMessage message);

inline std::string MessageWith(CliMessage message, std::initializer_list<std::string_view> values = {}) {
  return JoinedWith(TextOf(message), values);
}

}  // namespace natlight::cli
