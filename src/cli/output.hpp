#pragma once
// What a command answers, and the JSON it answers in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/astro/clock.hpp"
#include "core/astro/summer_time.hpp"
#include "core/export/csv.hpp"

namespace natlight::cli {

// The answer of one request, gathered before it is written out, so that a
// refused request writes nothing.
struct Output {
  std::string text;
  // In a batch every answer is one JSON line, whatever the request's --json.
  bool json_only = false;
};

// The files one request writes (printouts, charts, map files), gathered
// while it runs and written at its end all or none (ReplaceFiles): a file
// that cannot be written leaves every other one as it was.
class RunFiles {
 public:
  // A place for the bytes of the file `name` (the file system's own bytes);
  // a file named again gets the place it has, emptied, as a later write
  // replaces an earlier one.
  std::string& add(std::string name);
  // Writes them all; throws Refused naming the file that failed and why.
  void write() const;

 private:
  std::vector<std::pair<std::string, std::unique_ptr<std::string>>> files_;
};

// Writes JSON into a string as one line, commas placed by the writer. Texts
// are escaped as nlohmann::json's dump() escapes them (UTF-8 kept as it is,
// control characters escaped); a byte that is not well-formed UTF-8 becomes
// U+FFFD.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // A key of our own: letters, digits, '_' and '-', written without escapes.
  JsonWriter& key(std::string_view name);
  JsonWriter& string(std::string_view text);
  JsonWriter& integer(std::int64_t n);
  JsonWriter& null();
  JsonWriter& boolean(bool value);
  // A number given as its JSON literal ("19.4"; see core/export/typed_values),
  // or null for an empty literal (no value) and for any text that is no JSON
  // number ("nan", "inf", "278,2"): the answer stays JSON whatever it is given.
  JsonWriter& number(std::string_view literal);
  // "mode":"precise" for an answer of the precise mode; nothing for the
  // default mode, whose answers stay as they always were.
  JsonWriter& mode(bool precise) { return precise ? key("mode").string("precise") : *this; }
  // A text, or null when there is none.
  JsonWriter& stringOrNull(bool shown, std::string_view text) { return shown ? string(text) : null(); }
  // A text, or null when it is empty.
  JsonWriter& textOrNull(std::string_view text) { return text.empty() ? null() : string(text); }
  // A clock time as "HH:MM" on the clock face, or null when there is none
  // (an event that does not happen, a series' end not asked for).
  JsonWriter& clockOrNull(const std::optional<ClockMinute>& t);

 private:
  void value();
  std::string& out_;
  std::uint64_t open_ = 0;  // bit d: depth d has a value already (a comma goes before the next)
  int depth_ = 0;
  bool afterKey_ = false;
};

// Pieces of the request that every typed answer echoes under "input".
// "zone":{"index":3,"utc_offset":3,"summer":false}: the position in the zone
// list, the hours the clock is ahead of Universal Time (summer hour
// included), and whether the summer hour is on.
void WriteZone(JsonWriter& j, int zoneIndex, Summer summer);
// "place":{"lat":56.0,"lon":37.6167,"lat_text":"56.00","lon_text":"37.37"}:
// decimal degrees beside the packed texts as typed, and "height" in metres
// when `height` is given. The texts are those a solve has taken.
void WritePlace(JsonWriter& j, std::string_view latitude, std::string_view longitude,
                const std::string* height = nullptr);
// "mode":"default" or "precise".
inline void WriteMode(JsonWriter& j, bool precise) { j.key("mode").string(precise ? "precise" : "default"); }

// "days":[{"date":"1997-09-24","kind":"all_events","kind_label":null,
// "sunrise":"06:18","sunset":…,"dawn":…,"darkness":…},…]: a month's or a
// year's days, times on the clock face, null where an event does not happen.
void WriteDays(JsonWriter& j, const std::vector<DatedEvents>& days);

// `text` as a JSON string literal, quotes included, appended to `out`.
void AppendJsonString(std::string& out, std::string_view text);

// The answer of a refused request in a batch: {"error":"<text>"}.
std::string ErrorJson(std::string_view text);

}  // namespace natlight::cli
