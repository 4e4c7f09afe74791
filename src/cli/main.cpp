// natlight-cli: the point tasks and the route task from the command line,
// with the same solves as the windows.

#include <cstdio>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/help_format.hpp"
#include "core/text/messages.hpp"
#include "core/version.hpp"

namespace {

using namespace natlight;
using namespace natlight::cli;

// A subcommand as CLI11 holds it: its request, whose values CLI11 fills, and
// CLI11's options in the order of the command's table.
struct Bound {
  const Command* command;
  CLI::App* app;
  std::unique_ptr<Request> request;
  std::vector<CLI::Option*> options;
};

Bound Bind(CLI::App& app, const Command& command) {
  Bound b{&command,
          app.add_subcommand(std::string(command.name()), std::string(command.summary())),
          command.newRequest(),
          {}};
  b.app->group(kCommandsHeading);
  UseRussianHelpFlag(*b.app);
  if (!command.footer().empty()) b.app->footer(std::string(command.footer()));
  for (std::size_t i = 0; i < command.optionCount(); ++i) {
    const OptionInfo& o = command.option(i);
    const std::string name(o.name);
    std::string help(o.help);
    if (o.rules & kRequired) help += kRequiredNote;
    CLI::Option* option =
        o.isFlag() ? b.app->add_flag(name, b.request->flag(i), help)->disable_flag_override()
                   : b.app->add_option(name, b.request->text(i), help)->option_text(OptionValueText(o));
    b.options.push_back(option);
  }
  return b;
}

// The first word of CLI11's text that names an option ("--zone: ...").
std::string OptionNamed(const std::string& what) {
  const std::size_t start = what.find("--");
  if (start == std::string::npos) return {};
  const std::size_t end = what.find_first_of(": =", start);
  return what.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// CLI11's refusals in the program's own words.
std::string ParseFailure(const CLI::ParseError& e, const CLI::App& app) {
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    std::string extra;
    for (const std::string& arg : app.remaining(true)) extra += (extra.empty() ? "" : " ") + arg;
    return MessageWith(CliMessage::ArgumentsUnexpected, {extra});
  }
  const std::string what = e.what();
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    // "--json=yes": CLI11 names the flag without its dashes.
    if (what.find("flag override") != std::string::npos)
      return MessageWith(CliMessage::FlagTakesNoValue, {"--" + what.substr(0, what.find(' '))});
    return MessageWith(CliMessage::OptionNeedsOneValue, {OptionNamed(what)});
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e))
    return MessageWith(CliMessage::FlagTakesNoValue, {OptionNamed(what)});
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    // No command, but words that are not one: name them rather than ask for a command.
    std::string extra;
    for (const std::string& arg : app.remaining(true)) extra += (extra.empty() ? "" : " ") + arg;
    if (!extra.empty()) return MessageWith(CliMessage::ArgumentsUnexpected, {extra});
    return MessageWith(CliMessage::CommandNotGiven, {CommandNames()});
  }
  return MessageWith(CliMessage::ArgumentsNotRead);
}

int Main(int argc, char** argv) {
  CLI::App app{
      "natlight-cli: условия естественного освещения (положение солнца, события дня, таблицы на месяц и год, "
      "маршрут полета)"};
  UseRussianHelp(app);
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("natlight-cli ") + kVersion, "Показать версию и выйти");
  std::vector<Bound> bound;
  for (const Command* c : Commands()) bound.push_back(Bind(app, *c));

  // CLI11 would only say that a subcommand is missing.
  if (argc > 1 && argv[1][0] != '-' && !FindCommand(argv[1]))
    return Refuse(MessageWith(CliMessage::CommandUnknown, {argv[1], CommandNames()}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    return Refuse(ParseFailure(e, app));
  }

  for (Bound& b : bound) {
    if (!b.app->parsed()) continue;
    for (std::size_t i = 0; i < b.options.size(); ++i)
      if (b.options[i]->count() > 0) b.request->markGiven(i);
    Output out;
    if (const int status = RunGuarded([&] { b.request->run(out, Source::CommandLine); }); status != 0)
      return status;
    if (std::fwrite(out.text.data(), 1, out.text.size(), stdout) != out.text.size() ||
        std::fflush(stdout) != 0)
      return Refuse(MessageWith(CliMessage::OutputNotWritten));
    return 0;
  }
  return Refuse(MessageWith(CliMessage::CommandNotGiven, {CommandNames()}));
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
