#pragma once
// natlight-cli's help in Russian throughout: CLI11's own words relabelled,
// columns counted in characters rather than bytes, long descriptions wrapped.

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace natlight::cli {

struct OptionInfo;

inline constexpr const char* kCommandsHeading = "Команды";
inline constexpr const char* kRequiredNote = " (обязательный)";

// Sets the formatter, the options' heading and the help flag of `app`;
// subcommands added afterwards take them over.
void UseRussianHelp(CLI::App& app);
// The help flag of a subcommand under the options' heading too.
void UseRussianHelpFlag(CLI::App& subcommand);

// What follows an option's name in the help: "ГГГГ-ММ-ДД", "ЛК=0.2".
std::string OptionValueText(const OptionInfo& option);

}  // namespace natlight::cli
