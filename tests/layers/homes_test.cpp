// Every rule has one home, kept by a check over src/ rather than by memory:
// the entries of the fixed lists (month names, zone lists, the cities of each
// zone, sky conditions, kinds of day) are written only in the fixed-lists
// file, and every stored file (a *.dat name) has a layout table that states
// its lines. A break is reported with its file and line.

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
