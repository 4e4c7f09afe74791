#pragma once
// A subcommand of natlight-cli as one table of options and one function that
// runs it. The same table serves the command line (CLI11) and the request
// lines of a batch, so that both take the same options with the same rules:
// an option "--date" is the field "date" of a batch request.

#include <bitset>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "cli/output.hpp"

namespace natlight::cli {

// What an option demands beyond its form; flags of OptionInfo::rules.
enum OptionRule : unsigned {
  kRequired = 1u << 0,         // must be given
  kNotEmpty = 1u << 1,         // a file or folder name, or a route: "" is refused
  kCommandLineOnly = 1u << 2,  // not taken in a batch request
  kValueNotEmpty = 1u << 3,    // an optional value, read when given: "" is refused, not taken as absent
};

// An option as the help and the readers see it.
struct OptionInfo {
  std::string_view name;   // "--date"
  std::string_view value;  // what the value looks like, for the help ("ГГГГ-ММ-ДД"); empty for a flag
  std::string_view help;
  std::string_view preset;  // the value when the option is not given (texts only)
  unsigned rules = 0;

  bool isFlag() const { return value.empty(); }
  // The field of a batch request: the name without its dashes.
  std::string_view key() const { return name.substr(2); }
};

// One row of a command's table: the option and the member of the command's
// arguments that it sets (a text or a flag).
template <class Args>
struct Option {
  OptionInfo info;
  std::string Args::*text = nullptr;
  bool Args::*flag = nullptr;
};

template <class Args>
constexpr Option<Args> Text(std::string_view name, std::string_view value, std::string_view help,
                            std::string Args::*member, unsigned rules = 0, std::string_view preset = {}) {
  return {{name, value, help, preset, rules}, member, nullptr};
}

template <class Args>
constexpr Option<Args> Flag(std::string_view name, std::string_view help, bool Args::*member,
                            unsigned rules = 0) {
  return {{name, {}, help, {}, rules}, nullptr, member};
}

// Where a request came from: its options are named "--date" on the command
// line and "date" in a batch.
enum class Source { CommandLine, Batch };

class Command;

// One call of a command: the values of its options, then the run.
class Request {
 public:
  explicit Request(const Command& command) : command_(command) {}
  virtual ~Request() = default;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  const Command& command() const { return command_; }
  // Where option i's value is kept: a text or a flag, as the table says.
  virtual std::string& text(std::size_t i) = 0;
  virtual bool& flag(std::size_t i) = 0;
  void markGiven(std::size_t i) { given_.set(i); }
  bool given(std::size_t i) const { return given_.test(i); }
  // Back to a fresh request, for the next line of a batch.
  void reset() {
    given_.reset();
    clear();
  }

  // Checks the rules of the table (required, not empty, options that
  // exclude each other), then solves and writes the answer. Throws Refused.
  void run(Output& out, Source source);

 protected:
  virtual void clear() = 0;
  virtual void solve(Output& out) const = 0;

 private:
  const Command& command_;
  std::bitset<32> given_;
};

// Two options of a command that are not given together.
using Exclusive = std::pair<std::string_view, std::string_view>;

class Command {
 public:
  Command(std::string_view name, std::string_view summary, std::span<const Exclusive> exclusive = {})
      : name_(name), summary_(summary), exclusive_(exclusive) {}
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  std::string_view name() const { return name_; }
  std::string_view summary() const { return summary_; }
  // More text for the end of the command's help; empty for none.
  std::string_view footer() const { return footer_; }
  void setFooter(std::string_view text) { footer_ = text; }
  std::span<const Exclusive> exclusive() const { return exclusive_; }
  virtual std::size_t optionCount() const = 0;
  virtual const OptionInfo& option(std::size_t i) const = 0;
  // The option of that name ("--date") or batch field ("date"), or -1.
  int find(std::string_view name, Source source) const;
  // A fresh request: every text at its preset, every flag off, nothing given.
  virtual std::unique_ptr<Request> newRequest() const = 0;

 private:
  std::string_view name_;
  std::string_view summary_;
  std::string_view footer_;
  std::span<const Exclusive> exclusive_;
};

// A command over its arguments struct: the table and the run.
template <class Args>
class CommandOf final : public Command {
 public:
  using Run = void (*)(const Args&, Output&);
  CommandOf(std::string_view name, std::string_view summary, std::span<const Option<Args>> options, Run run,
            std::span<const Exclusive> exclusive = {})
      : Command(name, summary, exclusive), options_(options), run_(run) {}

  std::size_t optionCount() const override { return options_.size(); }
  const OptionInfo& option(std::size_t i) const override { return options_[i].info; }

  std::unique_ptr<Request> newRequest() const override { return std::make_unique<RequestOf>(*this); }

 private:
  class RequestOf final : public Request {
   public:
    explicit RequestOf(const CommandOf& c) : Request(c), c_(c) { clear(); }
    std::string& text(std::size_t i) override { return args_.*(c_.options_[i].text); }
    bool& flag(std::size_t i) override { return args_.*(c_.options_[i].flag); }

   protected:
    void clear() override {
      args_ = Args{};
      for (const Option<Args>& o : c_.options_)
        if (o.text) (args_.*o.text).assign(o.info.preset);
    }
    void solve(Output& out) const override { c_.run_(args_, out); }

   private:
    const CommandOf& c_;
    Args args_{};
  };

  std::span<const Option<Args>> options_;
  Run run_;
};

// Which JSON a command answers in: none (its table or CSV), typed values,
// or the window's texts. --window-texts is taken only with --json; a batch
// answers in JSON whatever its request says. Throws Refused.
enum class JsonForm { None, Typed, WindowTexts };
JsonForm JsonFormOf(bool json, bool windowTexts, const Output& out);

// Help of every command's --window-texts.
inline constexpr std::string_view kWindowTextsHelp =
    "С --json: тексты окна, как они показаны (для сравнения с окнами)";

// The subcommands in the order the help lists them.
std::span<const Command* const> Commands();
// The command of that name, or nullptr.
const Command* FindCommand(std::string_view name);
// Their names for a message: "position, day, month, year, route, moon, light,
// batch".
std::string CommandNames(bool withBatch = true);

// The subcommands, each defined in its own file.
const Command& PositionCommand();
const Command& DayCommand();
const Command& MonthCommand();
const Command& YearCommand();
const Command& RouteCommand();
const Command& MoonCommand();
const Command& LightCommand();
const Command& BatchCommand();

}  // namespace natlight::cli
