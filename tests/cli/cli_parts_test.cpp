// The command line's parts without a process: the values it reads itself,
// the JSON it writes, and the batch's answers to good and bad lines.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/arguments.hpp"
#include "cli/batch.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/output.hpp"
#include "cli/render_library.hpp"
#include "support/files.hpp"

namespace natlight::cli {
namespace {

// The command line's own words go through the same placeholder filling as
// the core's: a value is put in as it stands, a missing one leaves %1.
TEST(CliMessages, FillPlaceholdersAsTheCoreDoes) {
  EXPECT_EQ(MessageWith(CliMessage::DateForm, {"2024-13"}), "Дата должна иметь вид ГГГГ-ММ-ДД: 2024-13");
  EXPECT_EQ(MessageWith(CliMessage::OptionsExclusive, {"--json", "--csv"}),
            "Параметры --json и --csv вместе не задаются");
  EXPECT_EQ(MessageWith(CliMessage::NotInBatch, {"%1"}), "В пакете не допускается: %1");
  EXPECT_EQ(MessageWith(CliMessage::ZoneOutOfRange), "Номер пояса в списке вне пределов 0..24: %1");
  EXPECT_TRUE(TextOf(CliMessage::RequestFailed).title.empty());
}

// What a read refuses: the message, or "" when it is taken.
template <class Read>
std::string RefusalOf(Read read, const std::string& text) {
  try {
    read(text);
    return {};
  } catch (const Refused& e) {
    return e.what();
  }
}

TEST(CliValues, ListPositionsAreWholeDecimalNumbers) {
  struct Case {
    const char* text;
    int zone;             // -1: refused
    const char* message;  // part of the refusal
  };
  const Case cases[] = {
      {"3", 3, ""},
      {"0", 0, ""},
      {"24", 24, ""},
      // Leading zeros stay decimal (not octal).
      {"010", 10, ""},
      {"008", 8, ""},
      {"0x10", -1, "целым числом"},
      {"", -1, "целым числом"},
      {" 3", -1, "целым числом"},
      {"3 ", -1, "целым числом"},
      {"+3", -1, "целым числом"},
      {"3.0", -1, "целым числом"},
      {"1e1", -1, "целым числом"},
      {"25", -1, "вне пределов 0..24: 25"},
      {"-1", -1, "вне пределов"},
      {"99999999999999999999", -1, "вне пределов"},
  };
  for (const Case& c : cases) {
    const std::string refusal = RefusalOf(ParseZoneIndex, c.text);
    if (c.zone >= 0) {
      EXPECT_EQ(refusal, "") << c.text;
      EXPECT_EQ(ParseZoneIndex(c.text), c.zone) << c.text;
    } else {
      EXPECT_NE(refusal.find(c.message), std::string::npos) << '"' << c.text << "\": " << refusal;
      EXPECT_NE(refusal.find(std::string(c.text)), std::string::npos) << "names what was given: " << refusal;
    }
  }
  EXPECT_EQ(ParseCloudKind("06"), 6);
  EXPECT_NE(RefusalOf(ParseCloudKind, "").find("Вид облачности"), std::string::npos);
  EXPECT_NE(RefusalOf(ParseCloudKind, "0x1").find("Вид облачности"), std::string::npos);
  EXPECT_NE(RefusalOf(ParseCloudKind, "7").find("вне пределов 0..6"), std::string::npos);
}

TEST(CliValues, DatesAndYears) {
  EXPECT_EQ(ParseDate("1997-9-4").day, 4);
  EXPECT_EQ(ParseDate("2100-02-29").month, 2);
  for (const char* bad :
       {"1997-09-24 ", "97-09-24", "1997-09-24-1", "1997/09/24", "1997-009-24", "１997-09-24"})
    EXPECT_NE(RefusalOf(ParseDate, bad), "") << bad;
  EXPECT_EQ(ParseYearMonth("1997-12").month, 12);
  EXPECT_NE(RefusalOf(ParseYearMonth, "1997-12-01"), "");
  EXPECT_EQ(ParseYear("1900"), 1900);
  EXPECT_NE(RefusalOf(ParseYear, "1899").find("1900..2100"), std::string::npos);
  EXPECT_NE(RefusalOf(ParseYear, "19a7").find("целым числом"), std::string::npos);
  EXPECT_EQ(ParseClock("7:05").hour, 7);
  EXPECT_NE(RefusalOf(ParseClock, "7:5"), "");
}

TEST(CliValues, RefusalsStayOnOneLine) {
  EXPECT_EQ(OneLine("Дата: 1997\n-09"), "Дата: 1997\\n-09");
  EXPECT_EQ(OneLine("a\r\tb\x01\x7f"), "a\\r\\tb\\x01\\x7f");
  EXPECT_EQ(OneLine("как есть"), "как есть");
}

// The writer's texts are nlohmann::json's, byte for byte, so that the answers
// keep the form they had.
TEST(CliJson, StringsAsNlohmannWritesThem) {
  const std::string texts[] = {"",
                               "  6.18",
                               "АЗИМУТ СОЛНЦА     78 гр",
                               "quote \" backslash \\ slash /",
                               "\b\f\n\r\t",
                               std::string("\x00\x01\x1f\x7f", 4),
                               "€ 𝄞 ё"};
  for (const std::string& t : texts) {
    std::string mine;
    AppendJsonString(mine, t);
    EXPECT_EQ(mine, nlohmann::json(t).dump()) << t;
  }
  // Bytes that are not UTF-8 become U+FFFD instead of breaking the line.
  for (const std::string& bad : {std::string("a\xff"
                                             "b"),
                                 std::string("\xc3"), std::string("\xed\xa0\x80"), std::string("\xc0\xaf")}) {
    std::string mine;
    AppendJsonString(mine, bad);
    EXPECT_EQ(nlohmann::json::parse(mine, nullptr, false).is_discarded(), false) << mine;
    EXPECT_NE(mine.find("\xEF\xBF\xBD"), std::string::npos) << mine;
  }
}

TEST(CliJson, WriterPlacesCommas) {
  std::string out;
  JsonWriter(out)
      .beginObject()
      .key("a")
      .integer(-1)
      .key("b")
      .beginArray()
      .string("x")
      .null()
      .beginArray()
      .endArray()
      .beginObject()
      .endObject()
      .endArray()
      .key("c")
      .stringOrNull(false, "")
      .endObject();
  EXPECT_EQ(out, R"({"a":-1,"b":["x",null,[],{}],"c":null})");
}

// Whatever text a number is handed, the answer stays JSON: what is no JSON
// number (a decimal comma, not-a-number, a bare point) is written as null.
TEST(CliJson, WriterNeverWritesAnInvalidNumber) {
  struct Case {
    const char* literal;
    const char* written;
  };
  const Case cases[] = {{"278.2", "278.2"}, {"-0.25", "-0.25"}, {"1e-05", "1e-05"}, {"4.18e+04", "4.18e+04"},
                        {"0", "0"},         {"", "null"},       {"278,2", "null"},  {"nan", "null"},
                        {"-inf", "null"},   {"NaN", "null"},    {"1.", "null"},     {".5", "null"},
                        {"007", "null"},    {" 19.4", "null"},  {"1e", "null"},     {"--1", "null"}};
  for (const Case& c : cases) {
    std::string out;
    JsonWriter(out).beginArray().number(c.literal).endArray();
    EXPECT_EQ(out, "[" + std::string(c.written) + "]") << c.literal;
    EXPECT_FALSE(nlohmann::json::parse(out, nullptr, false).is_discarded()) << out;
  }
}

std::string Answer(BatchAnswerer& a, const std::string& line) {
  std::string out;
  a.answer(line, out);
  return out;
}

std::string ErrorOf(const std::string& answer) {
  const nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("error")) return {};
  return j["error"];
}

const std::string kDay =
    R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56.00","lon":"37.37","height":0})";

TEST(Batch, RequestsAnsweredAsTheCommandsAnswer) {
  BatchAnswerer a;
  const std::string day = Answer(a, kDay);
  ASSERT_EQ(day.back(), '\n');
  EXPECT_EQ(std::count(day.begin(), day.end(), '\n'), 1);
  const nlohmann::json j = nlohmann::json::parse(day);
  EXPECT_EQ(j["sunrise"], "06:18");
  EXPECT_EQ(j["tv_end"], "19:17");
  // Numbers keep the text they were written with: 56.30 is 56°30', not 56.3.
  const std::string written =
      Answer(a, R"({"command":"day","date":"1997-09-24","zone":3,"lat":56.30,"lon":37.37,"height":0})");
  const std::string quoted =
      Answer(a, R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56.30","lon":"37.37","height":"0"})");
  EXPECT_EQ(written, quoted);
  EXPECT_EQ(nlohmann::json::parse(written)["input"]["place"]["lat_text"], "56.30");
  // A request's options do not leak into the next one.
  const std::string snow = Answer(
      a,
      R"({"command":"day","date":"1997-12-21","zone":3,"lat":"70","lon":"37.37","height":0,"snow":true,"cloud":5})");
  const std::string plain =
      Answer(a, R"({"command":"day","date":"1997-12-21","zone":3,"lat":"70","lon":"37.37","height":0})");
  EXPECT_NE(snow, plain);
  EXPECT_EQ(Answer(a, kDay), day);
  // "json" is taken and changes nothing; CR LF line ends are taken.
  EXPECT_EQ(Answer(a, kDay.substr(0, kDay.size() - 1) + R"(,"json":false})"), day);
  EXPECT_EQ(Answer(a, kDay + "\r"), day);
}

TEST(Batch, BadLinesAnsweredWithTheirFault) {
  struct Case {
    std::string line;
    const char* error;  // part of the error text
  };
  const Case cases[] = {
      {"", "Пустая строка"},
      {"   ", "Пустая строка"},
      {"junk", "не разобран как JSON"},
      {std::string("\x00\xff\xfe{", 4), "не разобран как JSON"},
      {kDay + " x", "не разобран как JSON"},
      {R"({"command":"day")", "не разобран как JSON"},
      {"[1,2]", "объектом JSON"},
      {"42", "объектом JSON"},
      {"null", "объектом JSON"},
      {R"({"date":"1997-09-24"})", "обязательный параметр command"},
      {R"({"command":7})", "command должно быть строкой"},
      {R"({"command":"nosuch"})", "Нет команды nosuch"},
      {R"({"command":"batch"})", "не допускается: batch"},
      {R"({"command":"day","zone":3})", "обязательный параметр date"},
      {R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56","lon":"37","height":0,"latt":1})",
       "Неизвестное поле latt"},
      {R"({"command":"day","date":"1997-09-24","zone":3,"zone":4,"lat":"56","lon":"37","height":0})",
       "zone задано дважды"},
      {R"({"command":"day","command":"day"})", "command задано дважды"},
      {R"({"command":"day","date":"1997-09-24","zone":3,"lat":"56","lon":"37","height":0,"snow":"yes"})",
       "snow должно быть true или false"},
      {R"({"command":"day","date":"1997-09-24","zone":true,"lat":"56","lon":"37","height":0})",
       "zone должно быть строкой или числом"},
      {R"({"command":"day","date":"1997-09-24","zone":3,"lat":["56"],"lon":"37","height":0})",
       "lat должно быть строкой или числом"},
      {R"({"command":"day","date":"1997-09-24","zone":3,"lat":null,"lon":"37","height":0})",
       "lat должно быть строкой или числом"},
      {R"({"command":"day","date":"1997-09-24","zone":3.0,"lat":"56","lon":"37","height":0})",
       "Номер пояса в списке должен быть целым числом 0..24: 3.0"},
      {R"({"command":"month","month":"1997-09","zone":3,"lat":"56","lon":"37","height":0,"csv":true})",
       "не допускается: csv"},
      {R"({"command":"route","example":"x"})", "не допускается: example"},
      {R"({"command":"route","dir":""})", "Параметру dir нужно непустое имя"},
      {R"({"command":"month","month":"1997-09","zone":3,"lat":"56","lon":"37","height":0,"pdf":""})",
       "Параметру pdf нужно непустое имя"},
      {R"({"command":"day","date":"1997-09-24","zone":3,"lat":"-71","lon":"37","height":0})",
       "Южную широту менее 70 гр вводить запрещается"},
      {R"({"command":"day","date":"1997-09-24\n","zone":3,"lat":"56","lon":"37","height":0})",
       "Дата должна иметь вид ГГГГ-ММ-ДД: 1997-09-24\n"},
  };
  BatchAnswerer a;
  for (const Case& c : cases) {
    const std::string answer = Answer(a, c.line);
    EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 1) << c.line << " -> " << answer;
    const std::string error = ErrorOf(answer);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << answer;
  }
  // And the answerer still answers as before.
  EXPECT_EQ(ErrorOf(Answer(a, kDay)), "");
}

// RunBatch over a file: one answer line per input line, in order, whatever
// the lines hold.
std::vector<std::string> RunOver(const std::string& input) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);
  EXPECT_EQ(RunBatch(fileno(in), fileno(out)), BatchEnd::Done);
  std::string text;
  std::rewind(out);
  char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
  std::fclose(in);
  std::fclose(out);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "an answer without its line end";
  return lines;
}

TEST(Batch, EveryLineAnsweredInOrder) {
  const std::string huge(10 * 1024 * 1024, 'x');
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256 == '\n' ? 0 : (i * 7919) % 256);
  const std::string input = kDay + "\n" + "{\"command\":\"day\",\"lat\":\"" + huge + "\"}\n" + junk + "\n" +
                            kDay + "\n\n" + R"({"command":"nosuch"})" + "\n" +
                            kDay;  // no line end at the end
  const std::vector<std::string> lines = RunOver(input);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(ErrorOf(lines[0]), "");
  EXPECT_NE(ErrorOf(lines[1]).find("длиннее 65536 байт"), std::string::npos) << lines[1];
  EXPECT_NE(ErrorOf(lines[2]), "");
  EXPECT_EQ(lines[3], lines[0]);
  EXPECT_NE(ErrorOf(lines[4]).find("Пустая строка"), std::string::npos);
  EXPECT_NE(ErrorOf(lines[5]).find("nosuch"), std::string::npos);
  EXPECT_EQ(lines[6], lines[0]);
}

TEST(Batch, LongLineAtTheEndAndEmptyInput) {
  EXPECT_TRUE(RunOver("").empty());
  const std::vector<std::string> lines = RunOver(kDay + "\n" + std::string(kMaxRequestBytes + 1, ' '));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(ErrorOf(lines[1]).find("длиннее"), std::string::npos);
  // A line of exactly the longest length is read (and here refused as no JSON).
  const std::vector<std::string> longest = RunOver(std::string(kMaxRequestBytes, 'x') + "\n" + kDay + "\n");
  ASSERT_EQ(longest.size(), 2u);
  EXPECT_NE(ErrorOf(longest[0]).find("не разобран как JSON"), std::string::npos);
  EXPECT_EQ(ErrorOf(longest[1]), "");
}

// The published schema of a batch request names exactly the fields each
// command's table takes in a batch, with their types and the required ones.
TEST(BatchSchema, RequestFieldsAreTheOptionTables) {
  std::ifstream file(std::string(NATLIGHT_SCHEMA_DIR) + "/batch-request.schema.json");
  ASSERT_TRUE(file) << NATLIGHT_SCHEMA_DIR;
  const nlohmann::json schema = nlohmann::json::parse(file);
  std::set<std::string> named;
  for (const Command* c : Commands()) {
    if (c == &BatchCommand()) continue;
    const std::string name(c->name());
    named.insert(name);
    ASSERT_TRUE(schema["$defs"].contains(name)) << name;
    const nlohmann::json& def = schema["$defs"][name];
    std::set<std::string> fields = {"command"};
    std::set<std::string> required = {"command"};
    for (std::size_t i = 0; i < c->optionCount(); ++i) {
      const OptionInfo& o = c->option(i);
      if (o.rules & kCommandLineOnly) continue;
      const std::string key(o.key());
      fields.insert(key);
      if (o.rules & kRequired) required.insert(key);
      EXPECT_EQ(def["properties"][key].value("$ref", ""), o.isFlag() ? "#/$defs/flag" : "#/$defs/text")
          << name << ' ' << key;
    }
    // The route's folder: its alternative, --example, is not taken in a batch.
    if (name == "route") required.insert("dir");
    std::set<std::string> inSchema;
    for (const auto& [key, value] : def["properties"].items()) inSchema.insert(key);
    EXPECT_EQ(inSchema, fields) << name;
    EXPECT_EQ(def["required"].get<std::set<std::string>>(), required) << name;
    EXPECT_EQ(def["additionalProperties"], false) << name;
  }
  EXPECT_EQ(schema["properties"]["command"]["enum"].get<std::set<std::string>>(), named);
}

// The point commands' tables as their help lists them: the shared rows of
// the date, place and answer's form around each command's own; "*" marks a
// required option.
TEST(CliOptions, PointCommandsShareTheirRows) {
  struct Case {
    const char* command;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {"position",
       {"--date*", "--time*", "--zone*", "--summer", "--lat*", "--lon*", "--course*", "--precise", "--json",
        "--window-texts"}},
      {"day",
       {"--date*", "--zone*", "--summer", "--lat*", "--lon*", "--height*", "--lux", "--snow", "--cloud",
        "--precise", "--json", "--window-texts"}},
      {"moon", {"--date*", "--zone*", "--summer", "--lat*", "--lon*", "--height*", "--json", "--csv"}},
      {"light",
       {"--date*", "--time*", "--zone*", "--summer", "--lat*", "--lon*", "--height*", "--sky", "--until",
        "--step", "--precise", "--json", "--csv"}},
      {"month",
       {"--month*", "--zone*", "--summer", "--lat*", "--lon*", "--height*", "--place", "--precise", "--json",
        "--window-texts", "--csv", "--pdf", "--chart", "--lux", "--snow", "--cloud", "--moon"}},
      {"year",
       {"--year*", "--zone*", "--summer", "--lat*", "--lon*", "--height*", "--place", "--precise", "--json",
        "--window-texts", "--csv", "--chart", "--lux", "--snow", "--cloud"}},
  };
  for (const Case& c : cases) {
    const Command* command = FindCommand(c.command);
    ASSERT_NE(command, nullptr) << c.command;
    std::vector<std::string> options;
    for (std::size_t i = 0; i < command->optionCount(); ++i) {
      const OptionInfo& o = command->option(i);
      options.push_back(std::string(o.name) + (o.rules & kRequired ? "*" : ""));
      // CSV is written to a terminal or a file, never into a batch's lines.
      EXPECT_EQ((o.rules & kCommandLineOnly) != 0, o.name == "--csv") << c.command << ' ' << o.name;
    }
    EXPECT_EQ(options, c.options) << c.command;
  }
}

// The echoed zone says whether the summer hour is in force: never at
// Greenwich (zone 0), whatever --summer asked and however each solve takes
// it there (position's and day's take it as typed and gray it, the others
// leave it unchecked as their windows do); on any other clock, as asked.
TEST(CliOptions, SummerHourAtGreenwich) {
  const std::string commands[] = {
      R"("command":"position","date":"1997-06-21","time":"12:00","course":0)",
      R"("command":"day","date":"1997-06-21","height":0)",
      R"("command":"moon","date":"1997-06-21","height":0)",
      R"("command":"light","date":"1997-06-21","time":"12:00","height":0)",
      R"("command":"month","month":"1997-06","height":0)",
      R"("command":"year","year":"1997","height":0)",
  };
  BatchAnswerer a;
  for (const std::string& command : commands)
    for (const int zone : {0, 3}) {
      const std::string request =
          "{" + command + R"(,"zone":)" + std::to_string(zone) + R"(,"summer":true,"lat":"51.28","lon":"0"})";
      const std::string answer = Answer(a, request);
      const nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
      ASSERT_TRUE(j.is_object() && j.contains("input")) << answer;
      const nlohmann::json want = zone == 0
                                      ? nlohmann::json({{"index", 0}, {"utc_offset", 0}, {"summer", false}})
                                      : nlohmann::json({{"index", 3}, {"utc_offset", 4}, {"summer", true}});
      EXPECT_EQ(j["input"]["zone"], want) << request;
    }
}

// The limit counts the request, not its line end: CR LF and LF lines of the
// same request get the same answer.
TEST(Batch, OneLimitForBothLineEnds) {
  for (const char* end : {"\n", "\r\n"}) {
    for (const std::size_t length : {kMaxRequestBytes, kMaxRequestBytes + 1}) {
      const std::vector<std::string> lines = RunOver(std::string(length, 'x') + end + kDay + end);
      ASSERT_EQ(lines.size(), 2u);
      const bool tooLong = ErrorOf(lines[0]).find("длиннее") != std::string::npos;
      EXPECT_EQ(tooLong, length > kMaxRequestBytes) << length << (end[0] == '\r' ? " CR LF" : " LF");
      EXPECT_EQ(ErrorOf(lines[1]), "");
    }
  }
}

TEST(Batch, ReadErrorIsNoEnd) {
  const testsupport::TempFolder folder;
  const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(dir, 0);
  std::FILE* out = std::tmpfile();
  int error = 0;
  EXPECT_EQ(RunBatch(dir, fileno(out), &error), BatchEnd::ReadFailed);
  EXPECT_EQ(error, EISDIR);
  ::close(dir);
  std::fclose(out);
}

// The printing library is looked for beside the program's own absolute path
// only: without it a bare or relative name would let the loader search the
// current folder.
TEST(RenderLibrary, OnlyBesideTheProgram) {
  for (const char* program : {"", "natlight-cli", "bin/natlight-cli", "./natlight-cli"})
    EXPECT_EQ(RenderLibraryBeside(program), "") << '"' << program << '"';
  const std::string beside = RenderLibraryBeside("/usr/bin/natlight-cli");
  EXPECT_EQ(beside.rfind("/usr/bin/", 0), 0u) << beside;
  EXPECT_NE(beside.find("natlight-render"), std::string::npos) << beside;
}

// A command's run ends in one line on stderr and status 2 whatever it
// throws; only a run that ends normally gives 0.
TEST(CliRun, AnyExceptionIsOneLine) {
  struct Case {
    const char* name;
    std::function<void()> work;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"runs through", [] {}, 0, ""},
      {"refused", [] { throw Refused("Нет файла astr1.dat\nвторая строка"); }, 2,
       "Нет файла astr1.dat\\nвторая строка\n"},
      {"out of memory", [] { throw std::bad_alloc(); }, 2, "Команда не выполнена: не хватило памяти\n"},
      {"another exception", [] { throw std::out_of_range("vector::at"); }, 2,
       "Команда не выполнена: vector::at\n"},
      {"not an exception", [] { throw 42; }, 2, "Команда не выполнена: непредвиденная ошибка\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const int status = RunGuarded(c.work);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err) << c.name;
    EXPECT_EQ(status, c.status) << c.name;
  }
}

}  // namespace
}  // namespace natlight::cli
