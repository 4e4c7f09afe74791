/*
 * Checks each request against its command's table before solving it, picks the JSON form of an
 * answer, and keeps the fixed list of subcommands that lookups and message names walk in order.
 * Options are named with their dashes on the command line and by their batch field in a batch, so
 * every message names an option as its source does.
 */
#include "cli/command.hpp"

#include <array>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {
namespace {

std::string_view NameIn(const OptionInfo& o, Source source) {
  return source == Source::Batch ? o.key() : o.name;
}

}  // namespace

int Command::find(std::string_view name, Source source) const {
  for (std::size_t i = 0; i < optionCount(); ++i)
    if (NameIn(option(i), source) == name) return static_cast<int>(i);
  return -1;
}

void Request::run(Output& out, Source source) {
  const Command& c = command_;
  // Set: given, and for a flag given as true.
  auto set = [&](int i) {
    // A flag given as false counts as not set, so it never triggers an exclusion; a text option
    // counts as set once given, even if empty.
    return i >= 0 && given(static_cast<std::size_t>(i)) &&
           (!c.option(static_cast<std::size_t>(i)).isFlag() || flag(static_cast<std::size_t>(i)));
  };
  // Exclusive pairs are written as command-line names, so they are looked up with
  // Source::CommandLine whatever the source; a name absent from the table gives -1, which set
  // treats as not set.
  for (const Exclusive& pair : c.exclusive()) {
    const int a = c.find(pair.first, Source::CommandLine);
    const int b = c.find(pair.second, Source::CommandLine);
    if (set(a) && set(b))
      throw Refused(
          MessageWith(CliMessage::OptionsExclusive, {NameIn(c.option(static_cast<std::size_t>(a)), source),
                                                     NameIn(c.option(static_cast<std::size_t>(b)), source)}));
  }
  for (std::size_t i = 0; i < c.optionCount(); ++i) {
    const OptionInfo& o = c.option(i);
    if ((o.rules & kRequired) && !given(i))
      throw Refused(MessageWith(CliMessage::OptionNotGiven, {NameIn(o, source)}));
    if ((o.rules & kNotEmpty) && given(i) && text(i).empty()) {
      // A kNotEmpty option whose value placeholder is ФАЙЛ or ПАПКА is reported as an empty name,
      // any other as an empty value.
      const bool name = o.value == "ФАЙЛ" || o.value == "ПАПКА";
      throw Refused(MessageWith(name ? CliMessage::NameEmpty : CliMessage::ValueEmpty, {NameIn(o, source)}));
    }
    if ((o.rules & kValueNotEmpty) && given(i) && text(i).empty())
      throw Refused(MessageWith(CliMessage::ValueEmpty, {NameIn(o, source)}));
  }
  solve(out);
}

JsonForm JsonFormOf(bool json, bool windowTexts, const Output& out) {
  // Output::json_only forces JSON even without --json; --window-texts given with neither is
  // refused rather than ignored.
  if (!json && !out.json_only) {
    if (windowTexts) throw Refused(MessageWith(CliMessage::OptionNeedsOther, {"--window-texts", "--json"}));
    return JsonForm::None;
  }
  return windowTexts ? JsonForm::WindowTexts : JsonForm::Typed;
}

std::span<const Command* const> Commands() {
  static const std::array<const Command*, 8> commands = {&PositionCommand(), &DayCommand(),   &MonthCommand(),
                                                         &YearCommand(),     &RouteCommand(), &MoonCommand(),
                                                         &LightCommand(),    &BatchCommand()};
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command* c : Commands())
    if (c->name() == name) return c;
  return nullptr;
}

std::string CommandNames(bool withBatch) {
  std::string names;
  for (const Command* c : Commands()) {
    // The batch command is skipped by comparing addresses with BatchCommand(); the rest keep the
    // order of Commands(), joined by ", ".
    if (!withBatch && c == &BatchCommand()) continue;
    if (!names.empty()) names += ", ";
    names += c->name();
  }
  return names;
}

}  // namespace natlight::cli
