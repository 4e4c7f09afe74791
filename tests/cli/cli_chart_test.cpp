// natlight-cli --chart through the built program: the file in the format its
// extension names, the bands where the sun puts them, refused names.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/files.hpp"
#include "support/pdf_text.hpp"

namespace {

namespace fs = std::filesystem;
using namespace natlight::clitest;
using natlight::testsupport::ReadBytes;
using natlight::testsupport::TempFolder;

std::vector<std::string> Month(const std::string& month, const std::string& lat,
                               std::vector<std::string> more) {
  std::vector<std::string> args = {"month", "--month", month,   "--zone",   "3", "--lat",
                                   lat,     "--lon",   "30.00", "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> Year(std::vector<std::string> more) {
  std::vector<std::string> args = {"year",  "--year", "1997",  "--zone",   "3", "--lat",
                                   "56.00", "--lon",  "37.37", "--height", "0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> Route(std::vector<std::string> more) {
  std::vector<std::string> args = {"route", "--dir",
                                   (natlight::testsupport::TestData() / "evening_target").string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Each command writes its chart in the format of the extension (any case),
// and prints what it prints without --chart.
TEST(CliChart, FileInTheFormatOfItsExtension) {
  const TempFolder dir;
  struct Case {
    std::vector<std::string> call;
    std::string file;
    std::string signature;
    int width, height;  // of a PNG
  };
  const Case cases[] = {
      {Month("1997-12", "60.00", {}), "month.png", "\x89PNG\r\n\x1a\n", 1200, 800},
      {Month("1997-12", "60.00", {"--precise"}), "month.pdf", "%PDF-", 0, 0},
      {Year({"--json"}), "year.SVG", "<?xml", 0, 0},
      {Year({"--precise"}), "year.png", "\x89PNG\r\n\x1a\n", 1200, 800},
      {Route({}), "route.Pdf", "%PDF-", 0, 0},
      {Route({"--precise", "--csv"}), "route.png", "\x89PNG\r\n\x1a\n", 1000, 1960},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / c.file;
    const CliRun plain = Cli(c.call);
    const CliRun r = Cli(With(c.call, {"--chart", file.string()}));
    ASSERT_EQ(r.status, 0) << c.file << ": " << r.err;
    EXPECT_EQ(r.err, "") << c.file;
    EXPECT_EQ(r.out, plain.out) << c.file;
    const std::string bytes = ReadBytes(file);
    EXPECT_GT(bytes.size(), 10000u) << c.file;
    EXPECT_EQ(bytes.substr(0, c.signature.size()), c.signature) << c.file;
    if (c.file.ends_with(".SVG")) {
      EXPECT_NE(bytes.find("<svg width=\"1200\" height=\"800\""), std::string::npos);
    }
    if (c.width) {
      const QImage image(QString::fromStdString(file.string()));
      EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.file;
    }
  }
  // Nothing but the charts was left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 6);
}

// A printed route chart holds every text whole (no "…" for want of room):
// the three charts on two pages.
TEST(CliChart, PrintedRouteChartTextsWhole) {
  const TempFolder dir;
  ASSERT_EQ(Cli({"route", "--example", (dir / "ex").string()}).status, 0);
  for (const std::string& from : {(dir / "ex").string(), Route({})[2]}) {
    const fs::path file = dir / "route.pdf";
    const CliRun r = Cli({"route", "--dir", from, "--chart", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const QString path = QString::fromStdString(file.string());
    const QString text = natlight::testsupport::pdfText(path);
    EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Время по Гринвичу"))) << text.toStdString();
    EXPECT_EQ(natlight::testsupport::pdfPages(path), 2);
  }
}

// The example route takes off and lands at airfields under other names: each
// airfield is named once, beside its point, not in a label over the point's.
TEST(CliChart, AirfieldAtAPointNamedBesideIt) {
  const TempFolder dir;
  ASSERT_EQ(Cli({"route", "--example", (dir / "ex").string()}).status, 0);
  const fs::path file = dir / "route.svg";
  const CliRun r = Cli({"route", "--dir", (dir / "ex").string(), "--chart", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = ReadBytes(file);
  for (const char* label : {"Взлет — Внуково", "Посадка — Шереметьево"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  const auto count = [&](const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(word); at != std::string::npos; at = svg.find(word, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Шереметьево"), 1u);
  EXPECT_EQ(count("Внуково"), 1u);
}

// The route's page has the illuminance chart with its threshold; the map's
// track is by state unless --map-light asks for the light classes, which
// wants --chart.
TEST(CliChart, RouteIlluminanceAndTrackByLight) {
  const TempFolder dir;
  const auto count = [](const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  };
  const fs::path plain = dir / "plain.svg";
  const fs::path lit = dir / "lit.svg";
  ASSERT_EQ(Cli(With(Route({}), {"--chart", plain.string()})).status, 0);
  const CliRun r = Cli(With(Route({}), {"--chart", lit.string(), "--map-light"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string a = ReadBytes(plain);
  const std::string b = ReadBytes(lit);
  for (const std::string* svg : {&a, &b}) {
    EXPECT_GT(count(*svg, "Естественная освещённость на маршруте"), 0u);
    EXPECT_GT(count(*svg, "0.0022 лк"), 0u);
  }
  EXPECT_GT(count(a, "Полёт ночью"), 0u);
  EXPECT_EQ(count(b, "Полёт ночью"), 0u);
  EXPECT_GT(count(b, "Сумерки"), count(a, "Сумерки"));

  const CliRun refused = Cli(With(Route({}), {"--map-light"}));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--map-light"), std::string::npos) << refused.err;
}

// December at 60° N, Moscow time at 30° E: day around noon (about 10 to 16 h),
// night around midnight, on every day of the month. The time axis runs up
// from 0 h at the plot's bottom to 24 h at its top; the plot fills most of
// the page, so a middle column, half way down, is noon, and near the bottom
// and the top is midnight.
TEST(CliChart, DecemberAt60NorthIsDayAtNoonAndNightAtMidnight) {
  const TempFolder dir;
  const fs::path file = dir / "december.png";
  const CliRun r = Cli(Month("1997-12", "60.00", {"--chart", file.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  const QImage image(QString::fromStdString(file.string()));
  ASSERT_EQ(image.size(), QSize(1200, 800));
  // Day: a light warm colour; night: a dark blue one.
  auto isDay = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < c.red() - 30; };
  auto isNight = [](QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() > c.red(); };
  for (int x : {200, 600, 1000}) {
    const QColor noon = image.pixelColor(x, 400);
    EXPECT_TRUE(isDay(noon)) << "x " << x << ": " << noon.name().toStdString();
    for (int y : {100, 690}) {
      const QColor night = image.pixelColor(x, y);
      EXPECT_TRUE(isNight(night)) << "x " << x << ", y " << y << ": " << night.name().toStdString();
    }
  }
  // June at 70° N is a polar day: day colour at midnight too.
  const fs::path june = dir / "june.png";
  ASSERT_EQ(Cli(Month("1997-06", "70.00", {"--chart", june.string()})).status, 0);
  const QImage polar(QString::fromStdString(june.string()));
  EXPECT_TRUE(isDay(polar.pixelColor(600, 690))) << polar.pixelColor(600, 690).name().toStdString();
}

// The month's nights with --moon: January 2024 at Moscow, new moon on the
// 11th, full moon on the 25th. Days run across the plot (about x 83..1170),
// the clock from noon at the top (y 54) through midnight (y 385) to noon at
// the bottom (y 716). The moon table printed stays as without the chart;
// --pdf and --lux remain for the daylight table and chart.
TEST(CliChart, MonthNightsByLightClass) {
  const TempFolder dir;
  const fs::path file = dir / "nights.png";
  const std::vector<std::string> call = With(Month("2024-01", "56.00", {}), {"--moon"});
  const CliRun r = Cli(With(call, {"--chart", file.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, Cli(call).out);
  const QImage image(QString::fromStdString(file.string()));
  ASSERT_EQ(image.size(), QSize(1200, 800));
  const auto column = [](int day) { return static_cast<int>(83 + (day - 0.5) * (1170 - 83) / 31.0); };
  for (int day : {11, 25}) {
    const QColor noon = image.pixelColor(column(day), 70);
    EXPECT_TRUE(noon.red() > 200 && noon.green() > 150 && noon.blue() < 100)
        << day << noon.name().toStdString();
  }
  const QColor newMoon = image.pixelColor(column(11), 370);
  const QColor fullMoon = image.pixelColor(column(25), 370);
  EXPECT_LT(newMoon.lightness(), 50) << newMoon.name().toStdString();
  EXPECT_GT(fullMoon.lightness(), newMoon.lightness() + 80) << fullMoon.name().toStdString();
  EXPECT_GT(fullMoon.blue(), fullMoon.red()) << fullMoon.name().toStdString();

  for (const char* other : {"--pdf", "--lux"}) {
    const CliRun refused = Cli(With(call, {"--chart", (dir / "x.png").string(), other, "1"}));
    EXPECT_EQ(refused.status, 2) << other;
    EXPECT_NE(refused.err.find(other), std::string::npos) << refused.err;
  }
  EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// Refused: status 2, one line on stderr, nothing on stdout, and no file.
TEST(CliChart, RefusedNamesLeaveNoFile) {
  const TempFolder dir;
  struct Case {
    std::vector<std::string> call;
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {Month("1997-12", "60.00", {}), "chart.jpg", "расширение должно быть .png, .svg или .pdf"},
      {Year({}), "chart", "расширение должно быть .png, .svg или .pdf"},
      {Route({}), "png", "расширение должно быть .png, .svg или .pdf"},
      {Month("1997-12", "60.00", {}), "no/such/folder/chart.png", "Не удалось записать файл"},
      {Route({}), "no/such/folder/chart.svg", "Не удалось записать файл"},
      // The input is refused before anything is drawn.
      {Month("1997-12", "-71.00", {}), "south.png", "Южную широту менее 70 гр"},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / c.file;
    const CliRun r = Cli(With(c.call, {"--chart", file.string()}));
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.out, "") << c.file;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.file << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  const CliRun empty = Cli(Year({"--chart", ""}));
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("--chart"), std::string::npos) << empty.err;
  const CliRun example =
      Cli({"route", "--example", (dir / "ex").string(), "--chart", (dir / "x.png").string()});
  EXPECT_EQ(example.status, 2);
  EXPECT_NE(example.err.find("--chart и --example"), std::string::npos) << example.err;
}

// --lux (with --snow and --cloud) adds the television day to a daylight
// chart; its value is refused as the day command refuses it, and the options
// mean nothing without a chart.
TEST(CliChart, TelevisionDayCurve) {
  const TempFolder dir;
  const fs::path with = dir / "tv.svg";
  const fs::path without = dir / "plain.svg";
  ASSERT_EQ(Cli(Month("1997-12", "60.00", {"--chart", without.string()})).status, 0);
  const CliRun r = Cli(Year({"--chart", with.string(), "--lux", "5", "--snow", "--cloud", "3"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadBytes(with).find("Телевизионный день"), std::string::npos);
  EXPECT_EQ(ReadBytes(without).find("Телевизионный день"), std::string::npos);

  const std::string chart = (dir / "refused.png").string();
  struct Case {
    std::vector<std::string> more;
    std::string message;
  };
  const Case cases[] = {
      {{"--chart", chart, "--lux", "0.0004"}, "не менее 0.0005 лк"},
      {{"--chart", chart, "--lux", "пять"}, "введено не число"},
      {{"--chart", chart, "--lux", "5", "--cloud", "7"}, "вне пределов 0..6"},
      {{"--chart", chart, "--snow"}, "Параметр --snow задается только вместе с --lux"},
      {{"--chart", chart, "--cloud", "2"}, "Параметр --cloud задается только вместе с --lux"},
      {{"--lux", "5"}, "Параметр --lux задается только вместе с --chart"},
  };
  for (const Case& c : cases) {
    for (const auto& call : {Month("1997-12", "60.00", c.more), Year(c.more)}) {
      const CliRun refused = Cli(call);
      EXPECT_EQ(refused.status, 2) << call[0] << ' ' << c.message;
      EXPECT_EQ(refused.out, "");
      EXPECT_NE(refused.err.find(c.message), std::string::npos) << call[0] << ": " << refused.err;
    }
  }
  EXPECT_FALSE(fs::exists(chart));
}

// A batch draws a chart per request that asks for one, each answered as the
// command answers it.
TEST(CliChart, BatchDrawsEachRequestsChart) {
  const TempFolder dir;
  const std::string input =
      R"({"command":"month","month":"1997-12","zone":3,"lat":"60.00","lon":"30.00","height":0,"chart":")" +
      (dir / "a.png").string() + "\"}\n" +
      R"({"command":"year","year":1997,"zone":3,"lat":"56.00","lon":"37.37","height":0,"lux":"5","chart":")" +
      (dir / "b.svg").string() + "\"}\n" +
      R"({"command":"month","month":"1997-12","zone":3,"lat":"60.00","lon":"30.00","height":0,"chart":")" +
      (dir / "c.gif").string() + "\"}\n";
  const CliRun r = Cli({"batch"}, {input, {}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
  EXPECT_NE(r.out.find("{\"error\":\"Файл графика"), std::string::npos) << r.out;
  EXPECT_EQ(ReadBytes(dir / "a.png").substr(0, 4), "\x89PNG");
  EXPECT_NE(ReadBytes(dir / "b.svg").find("Телевизионный день"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "c.gif"));
}

// Printouts and charts are written under the rules of every save: a file
// whose mode forbids writing and anything but a regular file are refused at
// once and left as they were, and any name the folder takes can be written.
TEST(CliOutputFiles, WrittenUnderTheSaveRules) {
  const TempFolder dir;
  const fs::path protectedFile = dir / "protected.png";
  natlight::testsupport::WriteBytes(protectedFile, "old");
  fs::permissions(protectedFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path fifo = dir / "fifo.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string longName = std::string(251, 'x') + ".pdf";  // 255 bytes
  struct Case {
    std::vector<std::string> call;
    int status;
    std::string message;  // on stderr; empty: none
  };
  const Case cases[] = {
      {Month("1997-12", "60.00", {"--chart", protectedFile.string()}), 2, "защищен от записи"},
      {Route({"--pdf", protectedFile.string()}), 2, "защищен от записи"},
      {Month("1997-12", "60.00", {"--pdf", fifo.string()}), 2, "не обычный файл"},
      {Year({"--chart", fifo.string()}), 2, "не обычный файл"},
      {Year({"--chart", (dir / longName).string()}), 0, ""},
      {Month("1997-12", "60.00", {"--pdf", (dir / ("m" + longName.substr(1))).string()}), 0, ""},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.call);
    EXPECT_EQ(r.status, c.status) << c.call.back() << ": " << r.err;
    if (c.message.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
  }
  EXPECT_EQ(ReadBytes(protectedFile), "old");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(ReadBytes(dir / longName).substr(0, 5), "%PDF-");
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path().filename();
}

// A printout and a chart in one run, in either order, and in a batch; a run
// that succeeds says nothing on stderr, whatever TMPDIR and the runtime
// folder are.
TEST(CliOutputFiles, PrintoutAndChartInOneRun) {
  const TempFolder dir;
  // Folders that cannot be made, not even by root: below a plain file.
  natlight::testsupport::WriteBytes(dir / "plain", "");
  const std::string nowhere = (dir / "plain" / "sub").string();
  const std::vector<std::string> odd = {"TMPDIR=" + nowhere, "XDG_RUNTIME_DIR=" + nowhere};
  const CliRun month = CliIn(
      odd,
      Month("1997-12", "60.00", {"--pdf", (dir / "m.pdf").string(), "--chart", (dir / "m.svg").string()}));
  EXPECT_EQ(month.status, 0) << month.err;
  EXPECT_EQ(month.err, "");
  const CliRun route =
      CliIn(odd, Route({"--chart", (dir / "r.pdf").string(), "--pdf", (dir / "r-print.pdf").string()}));
  EXPECT_EQ(route.status, 0) << route.err;
  EXPECT_EQ(route.err, "");
  for (const char* name : {"m.pdf", "m.svg", "r.pdf", "r-print.pdf"})
    EXPECT_TRUE(fs::exists(dir / name)) << name;

  const std::string request =
      R"({"command":"month","month":"1997-12","zone":3,"lat":"60.00","lon":"30.00","height":0,)";
  const std::string input = request + R"("pdf":")" + (dir / "b1.pdf").string() + "\"}\n" + request +
                            R"("chart":")" + (dir / "b2.png").string() + "\"}\n" + request + R"("pdf":")" +
                            (dir / "b3.pdf").string() + "\"}\n";
  const CliRun batch = CliIn(odd, {"batch"}, {input, {}});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out.find("error"), std::string::npos) << batch.out;
  for (const char* name : {"b1.pdf", "b2.png", "b3.pdf"}) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

// The chart of a take-off scan: a week of December nights on the example
// route, dates down, take-off times across. By verdict, a take-off at half
// past midnight meets "night" and one at noon does not; by light (with
// --map-light), noon is in the day's colour. What is printed stays as
// without the chart; a refused scan or file name leaves no file.
TEST(CliChart, TakeoffScanByVerdictAndByLight) {
  const TempFolder dir;
  ASSERT_EQ(Cli({"route", "--example", (dir / "ex").string()}).status, 0);
  const std::vector<std::string> call = {
      "route",  "--dir", (dir / "ex").string(), "--scan", "2024-12-15..2024-12-21", "--step", "30",
      "--need", "night"};
  const fs::path file = dir / "scan.png";
  const CliRun r = Cli(With(call, {"--chart", file.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, Cli(call).out);
  const QImage image(QString::fromStdString(file.string()));
  ASSERT_EQ(image.size(), QSize(1200, 800));
  const QColor met(0x9c, 0xd8, 0x8a), notMet(0x8c, 0x8c, 0x8c);
  // The plot's ends along a row half way down: its first and last cell.
  const int y = 400;
  int left = -1, right = -1;
  for (int x = 0; x < image.width(); ++x) {
    const QColor c = image.pixelColor(x, y);
    if (c == met || c == notMet) {
      if (left < 0) left = x;
      right = x;
    }
  }
  ASSERT_GT(right - left, 900) << left << ".." << right;
  const auto at = [&](const QImage& im, double hours) {
    return im.pixelColor(left + static_cast<int>((right - left) * hours / 24.0), y);
  };
  EXPECT_EQ(at(image, 0.7), met) << at(image, 0.7).name().toStdString();
  EXPECT_EQ(at(image, 12.2), notMet) << at(image, 12.2).name().toStdString();

  const fs::path light = dir / "light.png";
  ASSERT_EQ(Cli(With(call, {"--chart", light.string(), "--map-light"})).status, 0);
  const QImage byLight(QString::fromStdString(light.string()));
  EXPECT_EQ(at(byLight, 12.2), QColor(0xf0, 0xb4, 0x20)) << at(byLight, 12.2).name().toStdString();
  // Half past midnight a moonlit night (full moon on the 15th): a blue of the night classes.
  const QColor night = at(byLight, 0.7);
  EXPECT_GT(night.blue(), night.red() + 60) << night.name().toStdString();

  for (const char* name : {"scan.svg", "scan.pdf"}) {
    ASSERT_EQ(Cli(With(call, {"--chart", (dir / name).string()})).status, 0) << name;
    EXPECT_GT(ReadBytes(dir / name).size(), 5000u) << name;
  }
  const QString pdf = natlight::testsupport::pdfText(QString::fromStdString((dir / "scan.pdf").string()));
  EXPECT_NE(pdf.indexOf(QStringLiteral("Окна вылета")), -1) << pdf.toStdString();

  struct Refusal {
    std::vector<std::string> call;
    std::string words;
  };
  const Refusal refused[] = {
      {With(call, {"--chart", (dir / "x.jpg").string()}), "расширение должно быть .png, .svg или .pdf"},
      {{"route", "--dir", (dir / "ex").string(), "--scan", "2024-12-21..2024-12-15", "--chart",
        (dir / "x.png").string()},
       "2024-12-15"},
      {{"route", "--dir", (dir / "ex").string(), "--scan", "2024-12-15..2024-12-21", "--need", "dusk",
        "--chart", (dir / "x.png").string()},
       "dusk"},
      {With(call, {"--map-light"}), "--map-light"},
  };
  for (const Refusal& c : refused) {
    const CliRun no = Cli(c.call);
    EXPECT_EQ(no.status, 2) << c.words;
    EXPECT_EQ(no.out, "");
    EXPECT_EQ(std::count(no.err.begin(), no.err.end(), '\n'), 1) << no.err;
    EXPECT_NE(no.err.find(c.words), std::string::npos) << no.err;
  }
  EXPECT_FALSE(fs::exists(dir / "x.png"));
  EXPECT_FALSE(fs::exists(dir / "x.jpg"));

  // A batch request draws its scan's chart too.
  const fs::path batched = dir / "batched.png";
  const CliRun batch =
      Cli({"batch"}, {"{\"command\":\"route\",\"dir\":\"" + (dir / "ex").string() +
                          "\",\"scan\":\"2024-12-15..2024-12-16\",\"chart\":\"" + batched.string() + "\"}\n",
                      {}});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out.find("error"), std::string::npos) << batch.out;
  EXPECT_EQ(ReadBytes(batched).substr(0, 4), "\x89PNG");
}

}  // namespace
