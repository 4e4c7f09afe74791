#pragma once
// What a command answers, and the JSON it answers in.

#include <cstdint>
#include <string>
#include <string_view>

namespace natlight::cli {

// The answer of one request, gathered before it is written out, so that a
// refused request writes nothing.
struct Output {
  std::string text;
  // In a batch every answer is one JSON line, whatever the request's --json.
  bool jsonOnly = false;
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
  JsonWriter& key(std::string_view name);
  JsonWriter& string(std::string_view text);
  JsonWriter& integer(std::int64_t n);
  JsonWriter& null();
  // A number already written as a JSON number literal ("41.3", "1.29e+05").
  JsonWriter& number(std::string_view literal);
  // "mode":"precise" for an answer of the precise mode; nothing for the
  // default mode, whose answers stay as they always were.
  JsonWriter& mode(bool precise) { return precise ? key("mode").string("precise") : *this; }
  // A text, or null when there is none.
  JsonWriter& stringOrNull(bool shown, std::string_view text) { return shown ? string(text) : null(); }

 private:
  void value();
  std::string& out_;
  std::uint64_t open_ = 0;  // bit d: depth d has a value already (a comma goes before the next)
  int depth_ = 0;
  bool afterKey_ = false;
};

// `text` as a JSON string literal, quotes included, appended to `out`.
void AppendJsonString(std::string& out, std::string_view text);

// The answer of a refused request in a batch: {"error":"<text>"}.
std::string ErrorJson(std::string_view text);

}  // namespace natlight::cli
