// natlight-cli route with flight plans in (--import, --icao) and the lit
// route out (--kml, --gpx): what is written, and that a refusal writes
// nothing and leaves the stored files as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/route/stored_files.hpp"
#include "support/cli_run.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace natlight::clitest;
using natlight::kRouteGridFile;
using natlight::kRouteSettingsFile;
using natlight::testsupport::ReadBytes;
using natlight::testsupport::TempFolder;
using natlight::testsupport::TestData;

std::string Stored(const fs::path& dir) {
  return ReadBytes(dir / kRouteSettingsFile) + "|" + ReadBytes(dir / kRouteGridFile);
}

TEST(RouteExchangeCli, IcaoRouteIsStoredAndSolved) {
  const TempFolder tmp;
  const fs::path dir = tmp / "r";
  const CliRun r = Cli({"route", "--icao", "K0600S0300 5536N03717E 5431N03616E 5412N03737E 5558N03725E",
                        "--dir", dir.string(), "--date", "2024-10-15", "--time", "16:20", "--zone", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Маршрут загружен: 4 точки, из них 2 пункта маршрута."), std::string::npos) << r.out;
  const std::string grid = ReadBytes(dir / kRouteGridFile);
  EXPECT_NE(grid.find("5431N03616E\r\n   54.31\r\n   36.16\r\n"), std::string::npos) << grid;
  const std::string settings = ReadBytes(dir / kRouteSettingsFile);
  EXPECT_EQ(settings.substr(0, 13), "15.10\r\n2024\r\n");

  const CliRun solved = Cli({"route", "--dir", dir.string(), "--json"});
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(solved.out.find("\"5431N03616E\""), std::string::npos);

  // A plan file into the same folder keeps the date, and takes the speed and
  // height stored there for what the plan lacks.
  const CliRun again = Cli({"route", "--import", (TestData() / "plan.fpl").string(), "--dir", dir.string()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadBytes(dir / kRouteSettingsFile).substr(0, 13), "15.10\r\n2024\r\n");
  EXPECT_NE(ReadBytes(dir / kRouteGridFile).find("KLG\r\n   54.33\r\n   36.22\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(dir / kRouteGridFile).find("   600\r\n    3000\r\n"), std::string::npos);
}

TEST(RouteExchangeCli, RefusalsLeaveTheFilesAsTheyWere) {
  const TempFolder tmp;
  const fs::path dir = tmp / "r";
  ASSERT_EQ(Cli({"route", "--example", dir.string()}).status, 0);
  const std::string before = Stored(dir);
  fs::path many = tmp / "many.gpx";
  std::string body = "<gpx version=\"1.1\">";
  for (int i = 0; i < 1001; ++i)
    body += "<wpt lat=\"55." + std::to_string(i) + "\" lon=\"37\"><name>W</name></wpt>";
  natlight::testsupport::WriteBytes(many, body + "</gpx>");
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--icao", "5536N03717E DCT UUEE"}, "UUEE"},
      {{"--icao", "5536N03717E 7500S03716E"}, "южную широту"},
      {{"--import", (TestData() / "broken.gpx").string()}, "строка 6"},
      {{"--import", many.string()}, "1001 точка"},
      {{"--icao", "-N0460F310 55N037E 56N038E", "--heights", "air"}, "--heights"},
      // Every option is checked before the plan is read.
      {{"--import", (tmp / "none.gpx").string(), "--date", "2024-13-01"}, "2024-13-01"},
      {{"--import", (tmp / "none.gpx").string(), "--zone", "99"}, "99"},
      {{"--import", (tmp / "none.gpx").string(), "--speed", "x"}, "--speed"},
      {{"--import", (tmp / "none.gpx").string()}, "none.gpx"},
      {{"--icao", "55N037E 56N038E", "--speed", "быстро"}, "--speed"},
      {{"--icao", "55N037E 56N038E", "--speed", "0"}, "скорость"},
      {{"--icao", "55N037E 56N038E", "--date", "2024-02-30"}, "2024-02-30"},
      {{"--icao", "55N037E 56N038E", "--height", "40000"}, "высота"},
      // Past what an integer holds: refused for the range, not as "> 0".
      {{"--icao", "55N037E 56N038E", "--speed", "9.3e18"}, "скорость вне 1..4000"},
      {{"--icao", "55N037E 56N038E", "--speed", "600", "--height", "9.3e18"}, "высота вне"},
      // An empty value is refused, not taken for the one stored in the folder.
      {{"--icao", "55N037E 56N038E", "--zone", ""}, "--zone"},
      {{"--icao", "55N037E 56N038E", "--time", ""}, "--time"},
      {{"--icao", "55N037E 56N038E", "--date", ""}, "--date"},
      {{"--icao", "55N037E 56N038E", "--speed", ""}, "--speed"},
      {{"--import", (TestData() / "plan.fpl").string(), "--height", ""}, "--height"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"route", "--dir", dir.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun r = Cli(args);
    SCOPED_TRACE(c.args[c.args.size() - 2] + " \"" + c.args.back() + '"');
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(Stored(dir), before);
  }
  // Without a speed from anywhere, an empty folder stays empty.
  const fs::path empty = tmp / "empty";
  const CliRun r = Cli({"route", "--icao", "55N037E 56N038E", "--dir", empty.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--speed"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(empty / kRouteSettingsFile) || fs::exists(empty / kRouteGridFile));
  // The plan's options mean nothing without a plan.
  const CliRun lone = Cli({"route", "--dir", dir.string(), "--speed", "600"});
  EXPECT_EQ(lone.status, 2);
  EXPECT_NE(lone.err.find("--speed"), std::string::npos) << lone.err;
}

// An imported plan flies the heights it brings, and says so; --heights
// chooses as the window's switch does, on an import and on a solve alike.
TEST(RouteExchangeCli, ImportedHeightsAreFlown) {
  const TempFolder tmp;
  const fs::path dir = tmp / "r";
  const std::vector<std::string> icao = {
      "route",      "--icao",     "-K0600S0300 5536N03717E 5431N03616E 5412N03737E",
      "--dir",      dir.string(), "--date",
      "2024-10-15", "--time",     "16:20"};
  const CliRun r = Cli(icao);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Расчет на высотах полета."), std::string::npos) << r.out;
  const CliRun solved = Cli({"route", "--dir", dir.string(), "--json"});
  ASSERT_EQ(solved.status, 0) << solved.err;
  EXPECT_NE(solved.out.find("\"heights\":\"flight\""), std::string::npos);
  EXPECT_NE(solved.out.find("\"height\":3000"), std::string::npos) << solved.out;

  // Solved at the ground on request, the files unchanged.
  const std::string stored = Stored(dir);
  const CliRun ground = Cli({"route", "--dir", dir.string(), "--json", "--heights", "ground"});
  ASSERT_EQ(ground.status, 0) << ground.err;
  EXPECT_NE(ground.out.find("\"heights\":\"ground\""), std::string::npos);
  EXPECT_EQ(ground.out.find("\"height\":3000"), std::string::npos) << ground.out;
  EXPECT_EQ(Stored(dir), stored);

  // An import told to stay at the ground stores that choice.
  std::vector<std::string> atGround = icao;
  atGround.insert(atGround.end(), {"--heights", "ground"});
  const CliRun g = Cli(atGround);
  ASSERT_EQ(g.status, 0) << g.err;
  EXPECT_NE(g.out.find("Расчет у земли"), std::string::npos) << g.out;
  EXPECT_NE(Cli({"route", "--dir", dir.string(), "--json"}).out.find("\"heights\":\"ground\""),
            std::string::npos);
}

// A failed save says so on one line, in words: no escaped line break, no
// stray full stop before the file.
TEST(RouteExchangeCli, SaveFailureIsOneReadableLine) {
  const TempFolder tmp;
  const fs::path dir = tmp / "r";
  ASSERT_EQ(Cli({"route", "--example", dir.string()}).status, 0);
  fs::permissions(dir / kRouteSettingsFile,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const CliRun r = Cli({"route", "--icao", "K0600S0300 55N037E 56N038E", "--dir", dir.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.find("\\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(".:"), std::string::npos) << r.err;
  EXPECT_NE(
      r.err.find("Исходные данные не сохранены: не удалось записать " + (dir / kRouteSettingsFile).string()),
      std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("Прежние файлы остались без изменений."), std::string::npos) << r.err;
  const CliRun empty = Cli({"route", "--icao", "", "--dir", dir.string()});
  EXPECT_NE(empty.err.find("Параметру --icao нужно непустое значение"), std::string::npos) << empty.err;
}

TEST(RouteExchangeCli, MapFilesAreWrittenWholeOrNotAtAll) {
  const TempFolder tmp;
  const fs::path dir = tmp / "r";
  ASSERT_EQ(Cli({"route", "--example", dir.string()}).status, 0);
  const CliRun r = Cli(
      {"route", "--dir", dir.string(), "--kml", (tmp / "a.kml").string(), "--gpx", (tmp / "a.gpx").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("ПРИ  ПОЛЕТЕ  ПО  МАРШРУТУ"), std::string::npos) << "the table is printed as ever";
  const std::string kml = ReadBytes(tmp / "a.kml");
  EXPECT_EQ(kml.rfind("</kml>\n"), kml.size() - 7);
  const std::string gpx = ReadBytes(tmp / "a.gpx");
  EXPECT_EQ(gpx.rfind("</gpx>\n"), gpx.size() - 7);

  const CliRun bad = Cli({"route", "--dir", dir.string(), "--kml", (tmp / "no" / "a.kml").string()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("a.kml"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(tmp / "no"));
  const CliRun both = Cli({"route", "--example", dir.string(), "--gpx", (tmp / "b.gpx").string()});
  EXPECT_EQ(both.status, 2);
}

// The files of one run are written all or none: one that cannot be written
// leaves the others as they were, earlier files and missing ones alike.
TEST(RouteExchangeCli, FilesOfOneRunAreWrittenAllOrNone) {
  const TempFolder tmp;
  const fs::path dir = tmp / "r";
  ASSERT_EQ(Cli({"route", "--example", dir.string()}).status, 0);
  natlight::testsupport::WriteBytes(tmp / "old.kml", "earlier");
  fs::create_directory(tmp / "folder.gpx");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* names;  // the file the refusal names
  };
  const std::string kml = (tmp / "old.kml").string(), pdf = (tmp / "new.pdf").string(),
                    gpx = (tmp / "new.gpx").string();
  const Case cases[] = {
      {"gpx in no folder", {"--kml", kml, "--gpx", (tmp / "no" / "a.gpx").string()}, "a.gpx"},
      {"gpx a folder", {"--kml", kml, "--gpx", (tmp / "folder.gpx").string()}, "folder.gpx"},
      {"kml in no folder", {"--gpx", gpx, "--kml", (tmp / "no" / "a.kml").string()}, "a.kml"},
      {"pdf and kml", {"--pdf", pdf, "--kml", (tmp / "no" / "a.kml").string()}, "a.kml"},
      {"pdf refused", {"--pdf", (tmp / "folder.gpx").string(), "--kml", kml}, "folder.gpx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"route", "--dir", dir.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(tmp / "old.kml"), "earlier");
    EXPECT_FALSE(fs::exists(tmp / "new.pdf"));
    EXPECT_FALSE(fs::exists(tmp / "new.gpx"));
    EXPECT_FALSE(fs::exists(tmp / "no"));
  }
  // One file named twice holds the last one, as when each was written in turn.
  ASSERT_EQ(
      Cli({"route", "--dir", dir.string(), "--kml", gpx, "--gpx", (tmp / "." / "new.gpx").string()}).status,
      0);
  EXPECT_EQ(ReadBytes(tmp / "new.gpx").substr(0, 5), "<?xml");
  EXPECT_NE(ReadBytes(tmp / "new.gpx").find("</gpx>"), std::string::npos);
  fs::remove(tmp / "new.gpx");
  // All writable: all written.
  ASSERT_EQ(Cli({"route", "--dir", dir.string(), "--kml", kml, "--gpx", gpx, "--pdf", pdf}).status, 0);
  EXPECT_NE(ReadBytes(tmp / "old.kml"), "earlier");
  EXPECT_EQ(ReadBytes(tmp / "new.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(fs::exists(tmp / "new.gpx"));
}

}  // namespace

#include <sys/resource.h>

#include <cmath>

#include "core/route/exchange/plan.hpp"

namespace {

// A track just under the size limit is taken, in well under 200 MB of
// memory (the parser's tree of the whole file included). The sanitizers'
// shadow memory would be counted too, so that build leaves the bound out.
TEST(RouteExchangeCli, LargestAcceptedPlanStaysWithinItsMemory) {
  const TempFolder tmp;
  std::string gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n";
  for (int i = 0; gpx.size() < natlight::kPlanMaxBytes - 200; ++i)
    gpx += "<trkpt lat=\"" + std::to_string(55 + 0.3 * std::sin(i / 900.0)) + "\" lon=\"" +
           std::to_string(30 + i * 0.0001) + "\"><ele>3000</ele></trkpt>\n";
  gpx += "</trkseg></trk></gpx>\n";
  ASSERT_LE(gpx.size(), natlight::kPlanMaxBytes);
  natlight::testsupport::WriteBytes(tmp / "big.gpx", gpx);
  const CliRun r = Cli({"route", "--import", (tmp / "big.gpx").string(), "--dir", (tmp / "r").string(),
                        "--speed", "600", "--date", "2024-06-01"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("В треке "), std::string::npos) << r.out;
#if !defined(__SANITIZE_ADDRESS__)
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 200L * 1024) << "kB at the peak";
#endif
}

}  // namespace
