/*
 * Gives CLI11 help a Russian layout: the formatter renames the standard labels and prints each
 * option and subcommand through Row, which puts the name in a 26-character column and wraps the
 * description at 80 characters. UseRussianHelp installs the formatter and the default option group
 * on the application, and UseRussianHelpFlag moves a subcommand's own help flag into that group.
 */
#include "cli/help_format.hpp"

#include <memory>

#include <CLI/CLI.hpp>

#include "cli/command.hpp"
#include "core/text/utf8.hpp"

namespace natlight::cli {
namespace {

constexpr const char* kOptionsHeading = "Параметры";
constexpr std::size_t kNameColumn = 26;  // characters of the left column
constexpr std::size_t kLineWidth = 80;

// "  name" padded to the left column, then the description wrapped at blanks
// into lines of kLineWidth characters, continued under the column.
std::string Row(const std::string& name, std::string_view description) {
  std::string out = "  " + name;
  const std::size_t used = CharCount(out);
  if (description.empty()) return out + '\n';
  // Widths are counted in characters, not bytes, so Cyrillic names align; a name that reaches the
  // column starts its description on a new line indented to the column.
  if (used >= kNameColumn)
    out += '\n' + std::string(kNameColumn, ' ');
  else
    out.append(kNameColumn - used, ' ');
  std::size_t column = kNameColumn;
  bool firstWord = true;
  while (!description.empty()) {
    const std::size_t end = description.find(' ');
    const std::string_view word = description.substr(0, end);
    const std::size_t width = CharCount(word);
    // With column 75 and a 5-character word, 75+1+5=81 exceeds 80, so the word starts a new line
    // at column 26. The first word is never moved, so an overlong word overruns the line.
    if (!firstWord && column + 1 + width > kLineWidth) {
      out += '\n' + std::string(kNameColumn, ' ');
      column = kNameColumn;
    } else if (!firstWord) {
      out += ' ';
      ++column;
    }
    out += word;
    column += width;
    firstWord = false;
    description = end == std::string_view::npos ? std::string_view{} : description.substr(end + 1);
  }
  return out + '\n';
}

class RussianFormatter final : public CLI::Formatter {
 public:
  RussianFormatter() {
    label("Usage", "Вызов");
    label("OPTIONS", "ПАРАМЕТРЫ");
    label("SUBCOMMAND", "КОМАНДА");
    label("SUBCOMMANDS", "КОМАНДЫ");
    label("Positionals", "Аргументы");
  }
  std::string make_option(const CLI::Option* opt, bool is_positional) const override {
    return Row(make_option_name(opt, is_positional) + make_option_opts(opt), make_option_desc(opt));
  }
  std::string make_subcommand(const CLI::App* sub) const override {
    return Row(sub->get_display_name(true), sub->get_description());
  }
};

}  // namespace

void UseRussianHelp(CLI::App& app) {
  app.formatter(std::make_shared<RussianFormatter>());
  app.option_defaults()->group(kOptionsHeading);
  app.set_help_flag("-h,--help", "Показать эту справку и выйти");
}

void UseRussianHelpFlag(CLI::App& subcommand) {
  if (CLI::Option* help = subcommand.get_help_ptr()) help->group(kOptionsHeading);
}

std::string OptionValueText(const OptionInfo& option) {
  std::string text(option.value);
  // The preset follows the placeholder after "=", and is left off when empty.
  if (!option.preset.empty()) text += "=" + std::string(option.preset);
  return text;
}

}  // namespace natlight::cli
