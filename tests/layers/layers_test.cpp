// The layers of src/ stay in order. Each folder is a layer and may use only
// the layers below it (core <- print <- render <- gui <- windows <- app; cli
// uses core, print and of render only the printing library's contract in
// render/api/); core, print and cli include no Qt header and
// link no target that brings Qt; each layer's CMake target lists only its own
// folder's files and links no target of a layer above it. A break is
// reported with its file and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;

// Which layers each layer may use, itself included.
const std::map<std::string, std::set<std::string>> kMayUse = {
    {"core", {"core"}},
    {"print", {"core", "print"}},
    {"render", {"core", "print", "render"}},
    {"gui", {"core", "print", "render", "gui"}},
    {"windows", {"core", "print", "render", "gui", "windows"}},
    {"app", {"core", "print", "render", "gui", "windows", "app"}},
    {"cli", {"core", "print", "cli"}},
};

// Folders of a layer that a layer may include although it may not use the
// rest of that layer: the command line loads the printing library at run
// time and knows it only through its contract.
const std::map<std::string, std::string> kMayIncludeOnly = {
    {"cli", "render/api/"},
};

// Layers that must build without Qt. The command line loads the printing
// library at run time and must not link Qt itself: that would cost every
// start tens of milliseconds.
const std::set<std::string> kNoQt = {"core", "print", "cli"};

bool IsLayer(const std::string& name) { return kMayUse.count(name) != 0; }

std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsQtHeader(const std::string& header) {
  static const std::regex qt(R"(^(Q[A-Za-z]|Qt|q[a-z0-9_]*\.h$))");
  return std::regex_search(header, qt);
}

std::string Where(const fs::path& root, const fs::path& file, int line) {
  return (fs::path("src") / file.lexically_relative(root)).generic_string() + ":" + std::to_string(line);
}

// Every include of the C++ files under `root` checked against its layer.
std::vector<std::string> IncludeBreaks(const fs::path& root, int* filesSeen = nullptr) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> breaks;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = file.lexically_relative(root).generic_string();
    const std::string layer = FirstPart(relative);
    // The contract that a layer without Qt includes is kept free of Qt too.
    bool contractFile = false;
    for (const auto& [user, folder] : kMayIncludeOnly)
      if (relative.starts_with(folder)) contractFile = true;
    if (!IsLayer(layer)) {
      breaks.push_back(Where(root, file, 1) + ": lies in no layer folder");
      continue;
    }
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch m;
      if (!std::regex_search(text, m, include)) continue;
      const std::string header = m[2];
      const std::string used = FirstPart(header);
      if (IsLayer(used) && header.find('/') != std::string::npos) {
        const auto only = kMayIncludeOnly.find(layer);
        const bool contract = only != kMayIncludeOnly.end() && header.starts_with(only->second);
        if (!kMayUse.at(layer).count(used) && !contract)
          breaks.push_back(Where(root, file, line) + ": " + layer + " includes " + header + " of layer " +
                           used);
      } else if (m[1] == "\"" && !header.ends_with(".moc")) {
        breaks.push_back(Where(root, file, line) + ": " + header +
                         " names no layer (includes are relative to src/)");
      } else if ((kNoQt.count(layer) || contractFile) && IsQtHeader(header)) {
        breaks.push_back(Where(root, file, line) + ": " + layer + " includes the Qt header " + header);
      }
    }
  }
  if (filesSeen) *filesSeen = static_cast<int>(files.size());
  return breaks;
}

int LineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The targets of root/CMakeLists.txt: each one's layer is the folder of its
// files, which must all be in that one folder; a link names only targets of
// the layers the layer may use, and no Qt target in a layer without Qt.
std::vector<std::string> CMakeBreaks(const fs::path& root) {
  const fs::path listFile = root / "CMakeLists.txt";
  std::ifstream in(listFile);
  std::stringstream buf;
  buf << in.rdbuf();
  std::string text = buf.str();
  // Comments out, keeping the line count.
  text = std::regex_replace(text, std::regex("#[^\n]*"), "");
  const std::string where = "src/CMakeLists.txt:";

  std::vector<std::string> breaks;
  std::map<std::string, std::string> layerOf;
  static const std::regex target(R"((add_library|add_executable)\s*\(([^)]*)\))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), target); it != std::sregex_iterator(); ++it) {
    const std::vector<std::string> words = Words((*it)[2]);
    const int line = LineAt(text, static_cast<std::size_t>(it->position(0)));
    std::string layer;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (words[i].find('/') == std::string::npos) continue;  // STATIC and the like
      const std::string folder = FirstPart(words[i]);
      if (layer.empty()) layer = folder;
      if (folder != layer)
        breaks.push_back(where + std::to_string(line) + ": " + words[0] + " mixes " + layer + " and " +
                         words[i]);
    }
    if (!IsLayer(layer))
      breaks.push_back(where + std::to_string(line) + ": " + words[0] + " lies in no layer folder");
    layerOf[words[0]] = layer;
  }
  static const std::regex link(R"(target_link_libraries\s*\(([^)]*)\))");
  struct Link {
    std::string target;
    std::vector<std::string> used;
    int line;
  };
  std::vector<Link> links;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
    const std::vector<std::string> words = Words((*it)[1]);
    if (words.empty()) continue;
    links.push_back({words[0],
                     {words.begin() + 1, words.end()},
                     LineAt(text, static_cast<std::size_t>(it->position(0)))});
  }
  // The targets that bring Qt with them, directly or through another target.
  std::set<std::string> withQt;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Link& l : links)
      for (const std::string& used : l.used)
        if ((used.starts_with("Qt") || withQt.count(used)) && withQt.insert(l.target).second) grew = true;
  }
  for (const Link& l : links) {
    if (!layerOf.count(l.target) || !IsLayer(layerOf[l.target])) continue;
    const std::string& layer = layerOf[l.target];
    const std::string at = where + std::to_string(l.line) + ": " + l.target + " (" + layer + ") links ";
    for (const std::string& used : l.used) {
      if (layerOf.count(used) && IsLayer(layerOf[used]) && !kMayUse.at(layer).count(layerOf[used]))
        breaks.push_back(at + used + " of layer " + layerOf[used]);
      if (kNoQt.count(layer) && used.starts_with("Qt"))
        breaks.push_back(at + used);
      else if (kNoQt.count(layer) && withQt.count(used))
        breaks.push_back(at + used + ", which brings Qt");
    }
  }
  return breaks;
}

// The rooms of core (its first-level folders) include one another without a
// cycle: a cycle ties rooms that should be separable (a chart's data and the
// route's solve, the numbers and the texts). Each room's uses are read from
// every file in it; a cycle is named room by room with one include of each
// step.
std::vector<std::string> RoomCycles(const fs::path& core) {
  static const std::regex include(R"re(^\s*#\s*include\s*"core/([^/"]+)/[^"]*")re");
  std::map<std::string, std::map<std::string, std::string>> uses;  // room -> used room -> first include
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(core))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = file.lexically_relative(core).generic_string();
    if (relative.find('/') == std::string::npos) continue;
    const std::string room = FirstPart(relative);
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (!std::regex_search(text, m, include) || m[1] == room) continue;
      uses[room].emplace(m[1],
                         (fs::path("src/core") / relative).generic_string() + ":" + std::to_string(line));
    }
  }
  std::vector<std::string> cycles;
  std::set<std::string> done;
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& room) {
    path.push_back(room);
    for (const auto& [used, where] : uses[room]) {
      const auto back = std::find(path.begin(), path.end(), used);
      if (back != path.end()) {
        std::string cycle;
        for (auto it = back; it != path.end(); ++it) {
          const std::string next = it + 1 == path.end() ? used : *(it + 1);
          cycle += (cycle.empty() ? "" : ", ") + *it + " -> " + next + " (" + uses[*it][next] + ")";
        }
        cycles.push_back(cycle);
      } else if (!done.count(used)) {
        visit(used);
      }
    }
    path.pop_back();
    done.insert(room);
  };
  for (const auto& [room, used] : uses)
    if (!done.count(room)) visit(room);
  return cycles;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

TEST(Layers, SourceTreeKeepsItsLayers) {
  const fs::path src = NATLIGHT_SOURCE_DIR "/src";
  int files = 0;
  const std::vector<std::string> includes = IncludeBreaks(src, &files);
  EXPECT_TRUE(includes.empty()) << "includes across layers:" << Listed(includes);
  EXPECT_GT(files, 50) << "too few files under " << src << " to be the source tree";
  const std::vector<std::string> links = CMakeBreaks(src);
  EXPECT_TRUE(links.empty()) << "links across layers:" << Listed(links);
}

TEST(Layers, CoreRoomsIncludeOneAnotherWithoutACycle) {
  const std::vector<std::string> cycles = RoomCycles(NATLIGHT_SOURCE_DIR "/src/core");
  EXPECT_TRUE(cycles.empty()) << "rooms of core that include each other:" << Listed(cycles);
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  natlight::testsupport::WriteBytes(file, text);
}

// A small tree with one break of each kind, and lines that are allowed.
TEST(Layers, EachBreakIsNamedWithItsFileAndLine) {
  const natlight::testsupport::TempFolder root;
  Write(root / "core/astro/a.hpp", "#pragma once\n#include <queue>\n#include <QString>\n");
  Write(root / "core/b.cpp", "#include \"core/astro/a.hpp\"\n// #include \"gui/form.hpp\"\n");
  Write(root / "print/page.cpp",
        "#include \"core/b.hpp\"\n#  include \"gui/form.hpp\"\n#include <qglobal.h>\n");
  Write(root / "render/canvas.cpp", "#include <QPainter>\n#include \"print/page.hpp\"\n");
  Write(root / "render/api/seam.hpp", "#pragma once\n#include <QString>\n");
  Write(
      root / "cli/main.cpp",
      "#include \"render/canvas.hpp\"\n#include \"render/api/seam.hpp\"\n#include \"windows/main_window.hpp\"\n");
  Write(root / "windows/w.cpp", "#include \"app/program.hpp\"\n#include \"w.hpp\"\n#include \"w.moc\"\n");
  Write(root / "stray.cpp", "int x;\n");
  EXPECT_EQ(IncludeBreaks(root.path()),
            (std::vector<std::string>{
                "src/cli/main.cpp:1: cli includes render/canvas.hpp of layer render",
                "src/cli/main.cpp:3: cli includes windows/main_window.hpp of layer windows",
                "src/core/astro/a.hpp:3: core includes the Qt header QString",
                "src/print/page.cpp:2: print includes gui/form.hpp of layer gui",
                "src/print/page.cpp:3: print includes the Qt header qglobal.h",
                "src/render/api/seam.hpp:2: render includes the Qt header QString",
                "src/stray.cpp:1: lies in no layer folder",
                "src/windows/w.cpp:1: windows includes app/program.hpp of layer app",
                "src/windows/w.cpp:2: w.hpp names no layer (includes are relative to src/)",
            }));

  Write(root / "CMakeLists.txt",
        "# natlight_print links natlight_gui in a comment only\n"
        "add_library(natlight_core STATIC\n  core/b.cpp)\n"
        "target_link_libraries(natlight_core PUBLIC Qt6::Core)\n"
        "add_library(natlight_print STATIC print/page.cpp gui/form.cpp)\n"
        "add_library(natlight_gui STATIC gui/form.cpp)\n"
        "target_link_libraries(natlight_gui PUBLIC natlight_print Qt6::Widgets)\n"
        "add_executable(natlight-cli cli/main.cpp)\n"
        "target_link_libraries(natlight-cli PRIVATE natlight_print\n  natlight_gui)\n");
  EXPECT_EQ(CMakeBreaks(root.path()),
            (std::vector<std::string>{
                "src/CMakeLists.txt:5: natlight_print mixes print and gui/form.cpp",
                "src/CMakeLists.txt:4: natlight_core (core) links Qt6::Core",
                "src/CMakeLists.txt:9: natlight-cli (cli) links natlight_gui of layer gui",
                "src/CMakeLists.txt:9: natlight-cli (cli) links natlight_gui, which brings Qt",
            }));
}

// A cycle through three rooms is named step by step; a room's own includes
// and a chain without a way back are not cycles.
TEST(Layers, ACycleOfCoreRoomsIsNamedStepByStep) {
  const natlight::testsupport::TempFolder root;
  Write(root / "core/astro/a.hpp",
        "#pragma once\n#include \"core/astro/b.hpp\"\n#include \"core/text/t.hpp\"\n");
  Write(root / "core/text/t.cpp", "#include \"core/text/t.hpp\"\n\n#include \"core/route/r.hpp\"\n");
  Write(root / "core/route/r.hpp", "#pragma once\n#include \"core/astro/a.hpp\"\n");
  Write(root / "core/export/e.cpp", "#include \"core/route/r.hpp\"\n#include \"core/astro/a.hpp\"\n");
  EXPECT_EQ(RoomCycles(root / "core"),
            (std::vector<std::string>{
                "astro -> text (src/core/astro/a.hpp:3), text -> route (src/core/text/t.cpp:3), "
                "route -> astro (src/core/route/r.hpp:2)"}));
  Write(root / "core/route/r.hpp", "#pragma once\n");
  EXPECT_TRUE(RoomCycles(root / "core").empty());
}

}  // namespace
