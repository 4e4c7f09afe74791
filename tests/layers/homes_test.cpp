// Homes that are kept by a check rather than by memory: read from the files
// under src/ themselves, each finding named with its file and line.
//
// Numbers: a floating value is written only by the number routines
// (core/astro/numbers.hpp, core/astro/number_text.hpp), never by a printf or
// std::format format, an iostream manipulator or Qt's own number formatting:
// those follow the locale a Qt application takes from the environment and
// write "278,2" into JSON and CSV under a Russian desktop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files that write floating values as text: the number routines.
const char* const kNumberHomes[] = {"core/astro/numbers.cpp", "core/astro/number_text.cpp"};

// A C++ text split in two of the same length, line breaks kept: `code` with
// comments and the insides of string literals blanked, `literals` with only
// the insides of string literals (raw ones too) kept.
struct NumberSourceParts {
  std::string code;
  std::string literals;
};

NumberSourceParts NumberSplitSource(const std::string& text) {
  NumberSourceParts parts{text, std::string(text.size(), ' ')};
  for (std::size_t k = 0; k < text.size(); ++k)
    if (text[k] == '\n') parts.literals[k] = '\n';
  auto blank = [&](std::size_t i) {
    if (text[i] != '\n') parts.code[i] = ' ';
  };
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') blank(i++);
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? n : end + 2;
      while (i < stop) blank(i++);
    } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
      const std::size_t open = text.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = text.find(close, open + 1);
      const std::size_t stop = end == std::string::npos ? n : end;
      for (std::size_t k = open + 1; k < stop; ++k) {
        parts.literals[k] = text[k];
        blank(k);
      }
      i = stop == n ? n : stop + close.size();
    } else if (c == '"') {
      ++i;
      while (i < n && text[i] != '"' && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < n) {
          parts.literals[i] = text[i];
          blank(i++);
        }
        parts.literals[i] = text[i];
        blank(i++);
      }
      ++i;
    } else if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])) && i + 1 < n &&
               std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
      ++i;  // a digit separator: 1'000
    } else if (c == '\'') {
      ++i;  // a character literal stays in the code: 'g' as Qt's format
      while (i < n && text[i] != '\'' && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
      ++i;
    } else {
      ++i;
    }
  }
  return parts;
}

int NumberLineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// What writes a floating value outside the number routines in one file's
// text, as "line: what". `home` allows std::to_chars' floating formats.
std::vector<std::string> NumberFormatFindings(const std::string& text, bool home = false) {
  struct Rule {
    std::regex pattern;
    bool inLiterals;
    const char* what;
  };
  static const std::vector<Rule> kRules = [] {
    std::vector<Rule> r;
    r.push_back({std::regex(R"(%[-+ #0']*(\*|[0-9]+)?(\.(\*|[0-9]+))?(hh|h|ll|l|L|q|j|z|t)?[fFeEgGaA])"),
                 true, "a floating printf format"});
    r.push_back({std::regex(R"(\{[0-9]*:[^{}"]*[fFeEgGaA]\})"), true, "a floating std::format format"});
    r.push_back({std::regex(R"(\bstd::(fixed|scientific|hexfloat|defaultfloat)\b|\bsetprecision\s*\()"),
                 false, "an iostream floating format"});
    r.push_back({std::regex(R"((\.arg|QString::number|\.toString)\s*\([^;]*'[fFeEgG]')"), false,
                 "Qt's floating number format"});
    return r;
  }();
  static const std::regex toChars(R"(\bchars_format\b)");

  const NumberSourceParts parts = NumberSplitSource(text);
  std::vector<std::string> found;
  auto search = [&](const std::string& in, const std::regex& pattern, const char* what) {
    for (auto it = std::sregex_iterator(in.begin(), in.end(), pattern); it != std::sregex_iterator(); ++it)
      found.push_back(std::to_string(NumberLineAt(in, static_cast<std::size_t>(it->position(0)))) + ": " +
                      what + " (" + it->str(0) + ")");
  };
  // The patterns only where they can match: the scan of src/ stays quick.
  const bool formats = parts.literals.find_first_of("%{") != std::string::npos;
  const bool manipulators =
      parts.code.find("std::") != std::string::npos || parts.code.find("setprecision") != std::string::npos;
  const bool qt = parts.code.find(".arg") != std::string::npos ||
                  parts.code.find("::number") != std::string::npos ||
                  parts.code.find(".toString") != std::string::npos;
  for (std::size_t k = 0; k < kRules.size(); ++k) {
    const bool worth = k < 2 ? formats : k == 2 ? manipulators : qt;
    if (worth) search(kRules[k].inLiterals ? parts.literals : parts.code, kRules[k].pattern, kRules[k].what);
  }
  if (!home && parts.code.find("chars_format") != std::string::npos)
    search(parts.code, toChars, "a floating std::to_chars outside the number routines");
  return found;
}

TEST(NumberHomes, NoFloatingFormatOutsideTheNumberRoutines) {
  const fs::path root = fs::path(NATLIGHT_SOURCE_DIR) / "src";
  std::vector<std::string> findings;
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
    ++files;
    const std::string relative = e.path().lexically_relative(root).generic_string();
    const bool home =
        std::find(std::begin(kNumberHomes), std::end(kNumberHomes), relative) != std::end(kNumberHomes);
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& f : NumberFormatFindings(text.str(), home))
      findings.push_back("src/" + relative + ":" + f);
  }
  EXPECT_GT(files, 100);
  std::sort(findings.begin(), findings.end());
  std::string all;
  for (const std::string& f : findings) all += f + '\n';
  EXPECT_TRUE(findings.empty()) << all;
}

// The check itself: what it must find, and what it must leave (integers,
// Qt's place markers, comments, a format named in a comment).
TEST(NumberHomes, CheckTellsFloatingFormatsFromTheRest) {
  struct Case {
    const char* source;
    bool found;
  };
  const Case cases[] = {
      {"std::snprintf(lux, sizeof lux, \"%.3g\", s.lux.total);", true},
      {"std::snprintf(t, n,\n    \"%8.2f h\", x);", true},
      {"printf(\"%Lf\", x);", true},
      {"printf(\"%e\", x);", true},
      {"auto s = std::format(\"{:.4g} лк\", lux);", true},
      {"auto s = std::format(\"{0:f}\", lux);", true},
      {"out << std::fixed << std::setprecision(2) << x;", true},
      {"y->setLabelFormat(R\"(%g)\");", true},
      {"label.arg(night.threshold, 0, 'g', 4);", true},
      {"QString::number(x, 'f', 2)", true},
      {"std::to_chars(b, e, x, std::chars_format::fixed, 2);", true},
      {"std::snprintf(clock, sizeof clock, \"%02ld:%02ld\", h, m);", false},
      {"std::snprintf(hex, sizeof hex, \"%08x\", hash);", false},
      {"QStringLiteral(\"%1 %2 лк\").arg(name, text);", false},
      {"std::format(\"{} of {}\", 3, 4);", false},
      {"// as snprintf(\"%.4g\") once wrote it\nint x = 1;", false},
      {"/* \"%f\" */ int y = 1'000;", false},
      {"const char c = '\"'; auto s = \"100% done\";", false},
      {"std::to_chars(b, e, n);", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!NumberFormatFindings(c.source).empty(), c.found) << c.source;
  // Found on the line the format stands on.
  const std::vector<std::string> lines = NumberFormatFindings("int a;\nint b;\nprintf(\"%g\", x);\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("3: ")) << lines[0];
  // The number routines' own file may use std::to_chars' formats.
  EXPECT_TRUE(NumberFormatFindings("std::to_chars(b, e, x, std::chars_format::general, 4);", true).empty());
}

}  // namespace
