// natlight-cli route with stored files that are not what their names
// promise: a FIFO, device, folder or broken link is refused at once with
// what it is, and --example writes through no link but one to a regular file
// in the same folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/route/stored_files.hpp"
#include "support/cli_run.hpp"
#include "support/fifo.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using natlight::kRouteGridFile;
using natlight::kRouteSettingsFile;
using natlight::clitest::Cli;
using natlight::clitest::CliRun;
using natlight::testsupport::Fifo;
using natlight::testsupport::ReadBytes;
using natlight::testsupport::TempFolder;
using natlight::testsupport::TestData;
using natlight::testsupport::WriteBytes;

// A folder with a fixture's two files.
fs::path RouteFolder(const TempFolder& tmp) {
  const fs::path dir = tmp / "route";
  fs::create_directories(dir);
  for (const char* f : {kRouteSettingsFile, kRouteGridFile})
    fs::copy_file(TestData() / "white_night" / f, dir / f);
  return dir;
}

TEST(StoredFilesCli, RouteTellsWhatKeptAFileFromBeingRead) {
  struct Case {
    const char* name;
    const char* file;
    std::function<std::unique_ptr<Fifo>(const fs::path&)> make;  // puts it in place of the file
    const char* said;
  };
  const char* not_regular = "не прочитан: это не обычный файл, а папка, канал или устройство";
  const Case cases[] = {
      {"settings a FIFO", kRouteSettingsFile, [](const fs::path& p) { return std::make_unique<Fifo>(p); },
       not_regular},
      {"grids a FIFO", kRouteGridFile, [](const fs::path& p) { return std::make_unique<Fifo>(p); },
       not_regular},
      {"settings a link to /dev/zero", kRouteSettingsFile,
       [](const fs::path& p) {
         fs::create_symlink("/dev/zero", p);
         return nullptr;
       },
       not_regular},
      {"settings a folder", kRouteSettingsFile,
       [](const fs::path& p) {
         fs::create_directory(p);
         return nullptr;
       },
       not_regular},
      {"grids a link that leads nowhere", kRouteGridFile,
       [](const fs::path& p) {
         fs::create_symlink("gone.dat", p);
         return nullptr;
       },
       "есть, но прочитать его не удалось"},
  };
  for (const Case& c : cases) {
    const TempFolder tmp;
    const fs::path dir = RouteFolder(tmp);
    fs::remove(dir / c.file);
    const std::unique_ptr<Fifo> fifo = c.make(dir / c.file);
    const CliRun r = Cli({"route", "--dir", dir.string(), "--json"});
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_TRUE(r.out.empty()) << c.name << ": " << r.out;
    EXPECT_NE(r.err.find((dir / c.file).string()), std::string::npos) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.find("Нет файла"), std::string::npos) << c.name << ": " << r.err;
    if (fifo) {
      EXPECT_FALSE(fifo->readerWaited()) << c.name << ": natlight-cli waited on the FIFO";
      EXPECT_TRUE(fifo->stillThere()) << c.name;
    }
  }
}

// Files of two saves (as a reader between a save's two renames finds them)
// are refused, both or one of them marked; files of one save are solved.
TEST(StoredFilesCli, RouteRefusesFilesOfTwoSaves) {
  const TempFolder tmp;
  ASSERT_EQ(Cli({"route", "--example", (tmp / "a").string()}).status, 0);
  ASSERT_EQ(Cli({"route", "--icao", "K0600S0300 5536N03717E 5431N03616E 5412N03737E 5558N03725E", "--dir",
                 (tmp / "b").string(), "--date", "2024-10-15", "--time", "16:20", "--zone", "3"})
                .status,
            0);
  const fs::path old = RouteFolder(tmp);  // a fixture of an earlier version: no marks
  const fs::path mixed = tmp / "mixed";
  fs::create_directory(mixed);
  const std::pair<fs::path, fs::path> pairs[] = {
      {tmp / "a", tmp / "b"}, {tmp / "b", tmp / "a"}, {tmp / "a", old}};
  for (const auto& [settings, grid] : pairs) {
    SCOPED_TRACE(settings.filename().string() + " + " + grid.filename().string());
    fs::copy_file(settings / kRouteSettingsFile, mixed / kRouteSettingsFile,
                  fs::copy_options::overwrite_existing);
    fs::copy_file(grid / kRouteGridFile, mixed / kRouteGridFile, fs::copy_options::overwrite_existing);
    const CliRun r = Cli({"route", "--dir", mixed.string(), "--json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find("записан другим сохранением маршрута"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  for (const fs::path& dir : {tmp / "a", tmp / "b", old})
    EXPECT_EQ(Cli({"route", "--dir", dir.string(), "--json"}).status, 0) << dir;
  // An import replaces such files with a pair of its own.
  const CliRun imported = Cli({"route", "--icao", "K0600S0300 55N037E 56N038E", "--dir", mixed.string()});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(Cli({"route", "--dir", mixed.string(), "--json"}).status, 0);
}

TEST(StoredFilesCli, ExampleWritesThroughNoLinkButOneInTheFolder) {
  // Refused: a link to a FIFO, a link to a file in another folder.
  {
    const TempFolder tmp;
    const fs::path dir = tmp / "new";
    fs::create_directory(dir);
    const Fifo fifo(tmp / "pipe");
    fs::create_symlink(fifo.path(), dir / kRouteSettingsFile);
    EXPECT_EQ(Cli({"route", "--example", dir.string()}).status, 2);
    EXPECT_TRUE(fifo.stillThere());
    EXPECT_EQ(fs::read_symlink(dir / kRouteSettingsFile), fifo.path());
  }
  {
    const TempFolder tmp;
    const fs::path dir = tmp / "new";
    fs::create_directory(dir);
    WriteBytes(tmp / "elsewhere.dat", "keep\r\n");
    fs::create_symlink(tmp / "elsewhere.dat", dir / kRouteGridFile);
    EXPECT_EQ(Cli({"route", "--example", dir.string()}).status, 2);
    EXPECT_EQ(ReadBytes(tmp / "elsewhere.dat"), "keep\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / kRouteGridFile));
  }
  // Written through: a link to a file beside it, which then solves.
  {
    const TempFolder tmp;
    const fs::path dir = tmp / "new";
    fs::create_directory(dir);
    WriteBytes(dir / "moscow.dat", "old\r\n");
    fs::create_symlink("moscow.dat", dir / kRouteGridFile);
    ASSERT_EQ(Cli({"route", "--example", dir.string()}).status, 0);
    EXPECT_EQ(fs::read_symlink(dir / kRouteGridFile), "moscow.dat");
    EXPECT_GT(ReadBytes(dir / "moscow.dat").size(), 100u);
    EXPECT_EQ(Cli({"route", "--dir", dir.string(), "--json"}).status, 0);
  }
}

}  // namespace
