// Every rule has one home, kept by a check over src/ rather than by memory:
// the entries of the fixed lists (month names, zone lists, the cities of each
// zone, sky conditions, kinds of day) are written only in the fixed-lists
// file, and every stored file (a *.dat name) has a layout table that states
// its lines. A break is reported with its file and line.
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
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHomeFixedLists = "core/text/fixed_lists.hpp";

// Lists of the fixed-lists file that are not checked, and why.
const std::set<std::string> kHomeUncheckedLists = {
    // The events' one-word names are also the column headings of every
    // table the design lays out (month table, route rows), each with its own
    // spacing: those headings are the layouts' words, not copies of the list.
    "kEventNames",
};

// A copy is an equal literal (blanks around it aside); an entry this long
// (bytes) is also found inside a longer literal ("1 - ясно или ...").
constexpr std::size_t kHomeLongEntry = 24;

struct HomeLiteral {
  int line = 0;
  std::string text;
};

std::string HomeRead(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// The string literals of C++ code, outside comments and preprocessor lines.
std::vector<HomeLiteral> HomeLiteralsOf(const std::string& code) {
  std::vector<HomeLiteral> out;
  std::istringstream in(code);
  bool inBlockComment = false;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const auto first = text.find_first_not_of(" \t");
    if (!inBlockComment && first != std::string::npos && text[first] == '#') continue;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (inBlockComment) {
        if (text.compare(i, 2, "*/") == 0) inBlockComment = false, ++i;
        continue;
      }
      if (text.compare(i, 2, "//") == 0) break;
      if (text.compare(i, 2, "/*") == 0) {
        inBlockComment = true;
        ++i;
      } else if (text[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
        // A character literal, '"' among them (not a digit separator).
        i = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
        if (i == std::string::npos) break;
      } else if (text[i] == '"') {
        std::string literal;
        for (++i; i < text.size() && text[i] != '"'; ++i) {
          if (text[i] == '\\' && i + 1 < text.size()) literal += text[i++];
          literal += text[i];
        }
        out.push_back({line, literal});
      }
    }
  }
  return out;
}

std::string HomeTrimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Entry -> the list that holds it: the literals of each `inline constexpr
// ... kName{ ... };` of the fixed-lists file.
std::map<std::string, std::string> HomeListEntries(const std::string& fixedLists) {
  static const std::regex list(R"(inline\s+constexpr\s+[^=;{(]*?\b(k[A-Za-z0-9]+)\s*\{)");
  std::map<std::string, std::string> entries;
  for (auto it = std::sregex_iterator(fixedLists.begin(), fixedLists.end(), list);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    if (kHomeUncheckedLists.count(name)) continue;
    const std::size_t begin = static_cast<std::size_t>(it->position(0) + it->length(0));
    const std::size_t end = fixedLists.find("};", begin);
    for (const HomeLiteral& l : HomeLiteralsOf(fixedLists.substr(begin, end - begin)))
      if (const std::string entry = HomeTrimmed(l.text); !entry.empty()) entries.emplace(entry, name);
  }
  return entries;
}

std::vector<fs::path> HomeSourceFiles(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string HomeWhere(const fs::path& src, const fs::path& file, int line) {
  return (fs::path("src") / file.lexically_relative(src)).generic_string() + ":" + std::to_string(line);
}

// Every literal under `src` outside the fixed-lists file that copies one of
// its entries.
std::vector<std::string> HomeListCopies(const fs::path& src) {
  const std::map<std::string, std::string> entries = HomeListEntries(HomeRead(src / kHomeFixedLists));
  std::vector<std::string> copies;
  for (const fs::path& file : HomeSourceFiles(src)) {
    if (file.lexically_relative(src).generic_string() == kHomeFixedLists) continue;
    for (const HomeLiteral& l : HomeLiteralsOf(HomeRead(file))) {
      const std::string text = HomeTrimmed(l.text);
      for (const auto& [entry, list] : entries) {
        if (text == entry || (entry.size() >= kHomeLongEntry && text.find(entry) != std::string::npos)) {
          copies.push_back(HomeWhere(src, file, l.line) + ": \"" + l.text + "\" copies an entry of " + list);
          break;
        }
      }
    }
  }
  return copies;
}

// Stored files that are no task's input, and why they need no layout table.
const std::set<std::string> kHomeFilesWithoutLayout = {
    // The exit status for the program that started this one: one fixed
    // status line, written and never read back here.
    "Wait.dat",
};

// Every *.dat name written in a literal under `src` whose layout no header
// states: a comment "// NAME: ..." with a stored::Layout or stored::LineFormat
// table within the lines under it.
std::vector<std::string> HomeFilesWithoutLayout(const fs::path& src) {
  static const std::regex datName(R"(^[A-Za-z0-9_.-]+\.dat$)");
  static const std::regex layoutComment(R"(^\s*//\s*([A-Za-z0-9_.-]+\.dat):)");
  constexpr int kLinesToTable = 20;
  std::set<std::string> laidOut;
  std::vector<std::pair<std::string, std::string>> named;  // name, where
  for (const fs::path& file : HomeSourceFiles(src)) {
    const std::string code = HomeRead(file);
    std::vector<std::string> lines;
    std::istringstream in(code);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::smatch m;
      if (!std::regex_search(lines[i], m, layoutComment)) continue;
      for (std::size_t k = i + 1; k < lines.size() && k <= i + kLinesToTable; ++k)
        if (lines[k].find("stored::Layout<") != std::string::npos ||
            lines[k].find("stored::LineFormat") != std::string::npos) {
          laidOut.insert(m[1]);
          break;
        }
    }
    for (const HomeLiteral& l : HomeLiteralsOf(code))
      if (std::regex_match(l.text, datName)) named.emplace_back(l.text, HomeWhere(src, file, l.line));
  }
  std::vector<std::string> missing;
  for (const auto& [name, where] : named)
    if (!laidOut.count(name) && !kHomeFilesWithoutLayout.count(name))
      missing.push_back(where + ": " + name + " has no layout table");
  return missing;
}

std::string HomeListed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

void HomeWrite(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  natlight::testsupport::WriteBytes(file, text);
}

TEST(Homes, FixedListEntriesAreWrittenOnlyInTheFixedLists) {
  const fs::path src = NATLIGHT_SOURCE_DIR "/src";
  const std::map<std::string, std::string> entries = HomeListEntries(HomeRead(src / kHomeFixedLists));
  EXPECT_EQ(entries.at("ЯНВАРЬ"), "kMonthNominativeUpper");
  EXPECT_EQ(entries.at("ясно или рассеянная облачность"), "kSkyConditions");
  EXPECT_GT(entries.size(), 150u) << "too few entries: is " << kHomeFixedLists << " still the fixed lists?";
  const std::vector<std::string> copies = HomeListCopies(src);
  EXPECT_TRUE(copies.empty()) << "fixed lists' entries written outside " << kHomeFixedLists << ":"
                              << HomeListed(copies);
}

TEST(Homes, EveryStoredFileHasALayoutTable) {
  const std::vector<std::string> missing = HomeFilesWithoutLayout(NATLIGHT_SOURCE_DIR "/src");
  EXPECT_TRUE(missing.empty()) << "stored files without a layout table:" << HomeListed(missing);
}

// A small tree: a month list copied into a window, a sky condition inside a
// longer item, the same words in comments, an include and a character literal
// (not copies), the unchecked events' names; a stored file with its table,
// one without, and one whose comment has no table under it.
TEST(Homes, EachBreakIsNamedWithItsFileAndLine) {
  const natlight::testsupport::TempFolder root;
  const fs::path src = root / "src";
  HomeWrite(src / kHomeFixedLists,
            "#pragma once\n"
            "// \"ЯНВАРЬ\": the month list.\n"
            "inline constexpr MonthNames kMonthNominativeUpper{\"ЯНВАРЬ\", \"ФЕВРАЛЬ\"};\n"
            "inline constexpr std::array<SkyConditionName, 1> kSkyConditions{{\n"
            "    {1, \"ясно или рассеянная облачность\"},\n"
            "}};\n"
            "inline constexpr std::array<std::string_view, 1> kEventNames{\"Восход\"};\n");
  HomeWrite(src / "windows/w.cpp",
            "#include \"ЯНВАРЬ\"\n"
            "// \"ФЕВРАЛЬ\" in a comment\n"
            "const char q = '\"'; const QStringList kMonths{\"ЯНВАРЬ\", \" ФЕВРАЛЬ \"};\n"
            "/* \"ЯНВАРЬ\"\n   \"ФЕВРАЛЬ\" */ const char* sky = \"1 - ясно или рассеянная облачность\";\n"
            "const char* heading = \"Восход\";  // \"ЯНВАРЬ\"\n"
            "const long n = 1'000'000; const char* name = \"ЯНВАРЬ\";\n");
  HomeWrite(src / "core/tasks/a.hpp",
            "// a.dat: its lines and the format of each.\n"
            "struct ALine {};\n"
            "inline constexpr stored::Layout<2> kALayout{};\n"
            "inline constexpr const char* kAFile = \"a.dat\";\n"
            "// c.dat: told, but no table follows.\n"
            "inline constexpr const char* kCFile = \"c.dat\";\n");
  HomeWrite(src / "core/tasks/b.cpp",
            "void Save() { Write(\"b.dat\"); Write(\"a.dat\"); Write(\"Wait.dat\"); }\n");

  EXPECT_EQ(HomeListCopies(src),
            (std::vector<std::string>{
                "src/windows/w.cpp:3: \"ЯНВАРЬ\" copies an entry of kMonthNominativeUpper",
                "src/windows/w.cpp:3: \" ФЕВРАЛЬ \" copies an entry of kMonthNominativeUpper",
                "src/windows/w.cpp:5: \"1 - ясно или рассеянная облачность\" copies an "
                "entry of kSkyConditions",
                "src/windows/w.cpp:7: \"ЯНВАРЬ\" copies an entry of kMonthNominativeUpper",
            }));
  EXPECT_EQ(HomeFilesWithoutLayout(src), (std::vector<std::string>{
                                             "src/core/tasks/a.hpp:6: c.dat has no layout table",
                                             "src/core/tasks/b.cpp:1: b.dat has no layout table",
                                         }));
}

}  // namespace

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
