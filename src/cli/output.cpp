/*
 * Gathers the files a request writes and builds its JSON answers. RunFiles keeps one buffer per
 * distinct target, handed out by add and written together by write. AppendJsonString escapes text,
 * keeping well-formed UTF-8 (judged by WellFormed) and replacing stray bytes. JsonWriter places
 * its commas with one bit per nesting depth, and the Write* helpers emit fixed key sequences
 * through a writer.
 */
#include "cli/output.hpp"

#include <algorithm>
#include <filesystem>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "core/astro/moon/moon_light.hpp"
#include "core/astro/number_text.hpp"
#include "core/astro/zones.hpp"
#include "core/export/typed_values.hpp"
#include "core/store/file_access.hpp"

namespace natlight::cli {

// Each buffer sits behind its own unique_ptr, so a reference returned here stays valid when later
// calls grow files_.
std::string& RunFiles::add(std::string name) {
  // A name given twice (--kml and --gpx alike) holds what was drawn last.
  std::error_code ec;
  // When the new name cannot be resolved, only an exact text match counts, and an earlier name
  // that fails to resolve also matches only by text; "out.kml" and "./out.kml" resolve alike and
  // share one buffer.
  const std::filesystem::path same = std::filesystem::weakly_canonical(name, ec);
  for (auto& [earlier, bytes] : files_) {
    std::error_code ec2;
    if (earlier == name || (!ec && std::filesystem::weakly_canonical(earlier, ec2) == same && !ec2)) {
      bytes->clear();
      return *bytes;
    }
  }
  files_.emplace_back(std::move(name), std::make_unique<std::string>());
  return *files_.back().second;
}

void RunFiles::write() const {
  std::vector<NewContent> news;
  // news follows files_ in order, so the index outcome.failed names the right file in the refusal.
  for (const auto& [name, bytes] : files_) news.push_back({name, *bytes});
  const ReplaceOutcome outcome = ReplaceFiles(news);
  if (!outcome.ok())
    throw Refused(MessageWith(Message::FileNotWritten, {files_[outcome.failed].first}) + ": " +
                  SaveProblemReason(outcome.status));
}

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t WellFormed(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto in = [&](std::size_t i, unsigned lo, unsigned hi) {
    return i < s.size() && b(i) >= lo && b(i) <= hi;
  };
  const unsigned c = b(0);
  if (c < 0x80) return 1;
  // Lead bytes C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2;
  // for example D0 94 yields 2.
  if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // After E0 the second byte must be at least A0, which rules out overlong forms; after ED it
    // must be at most 9F, which rules out the surrogate range.
    const unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = c == 0xED ? 0x9F : 0xBF;
    return in(1, lo, hi) && in(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // After F0 the second byte starts at 90, and after F4 it stops at 8F, which caps the code
    // point at U+10FFFF; leads F5 and above and lone continuation bytes fall through to 0.
    const unsigned lo = c == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
    return in(1, lo, hi) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of bytes that stand as they are, appended at once.
    std::size_t plain = i;
    while (plain < text.size()) {
      const unsigned char b = static_cast<unsigned char>(text[plain]);
      // Control bytes, the quote, the backslash and every byte from 0x80 end the run, since each
      // needs escaping or a UTF-8 check.
      if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = WellFormed(text.substr(i));
      // A byte that starts no well-formed sequence is replaced on its own and skipped, so the next
      // byte is tried as a fresh start.
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

void JsonWriter::value() {
  // A value right after a key takes no comma, because key's own call to value already placed it.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // Traced for {"a":1,"b":2}: beginObject sets bit 0 and clears bit 1; key a finds bit 1 clear and
  // sets it; 1 follows a key; key b finds bit 1 set and writes the comma.
  const std::uint64_t bit = std::uint64_t{1} << depth_;
  if (open_ & bit) out_ += ',';
  open_ |= bit;
}

JsonWriter& JsonWriter::beginObject() {
  value();
  out_ += '{';
  ++depth_;
  open_ &= ~(std::uint64_t{1} << depth_);
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  --depth_;
  out_ += '}';
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  value();
  out_ += '[';
  ++depth_;
  open_ &= ~(std::uint64_t{1} << depth_);
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  --depth_;
  out_ += ']';
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  value();
  // One growth of the text for the quotes, the name and the colon.
  const std::size_t at = out_.size();
  out_.resize(at + name.size() + 3);
  char* p = out_.data() + at;
  *p++ = '"';
  p = std::copy(name.begin(), name.end(), p);
  *p++ = '"';
  *p = ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
  value();
  AppendJsonString(out_, text);
  return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t n) {
  value();
  out_ += std::to_string(n);
  return *this;
}

JsonWriter& JsonWriter::null() {
  value();
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::boolean(bool on) {
  value();
  out_ += on ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::number(std::string_view literal) {
  // The check comes before value(), because null() places the comma itself; calling both would
  // write a second comma or clear afterKey_.
  if (!IsJsonNumber(literal)) return null();
  value();
  out_ += literal;
  return *this;
}

JsonWriter& JsonWriter::clockOrNull(const std::optional<ClockMinute>& t) {
  return t ? string(ClockFaceText(*t)) : null();
}

void WriteZone(JsonWriter& j, int zoneIndex, Summer summer) {
  j.key("zone").beginObject().key("index").integer(zoneIndex);
  j.key("utc_offset").integer(ZoneNumber(zoneIndex, summer));
  // Whether the summer hour is in force: never on Greenwich's clock, though
  // position's and day's solves take --summer there as typed.
  j.key("summer").boolean(summer == Summer::On && HasSummerTime(zoneIndex)).endObject();
}

void WritePlace(JsonWriter& j, std::string_view latitude, std::string_view longitude,
                const std::string* height) {
  auto degrees = [](std::string_view text) {
    const std::optional<double> typed = ReadNumber(text);
    // Text that does not read as a number gives an empty literal, which number() writes as null;
    // readable text goes through DegMin, so 37.37 becomes 37.6167, as in the header's example.
    return typed ? DegreesLiteral(DegMin(*typed)) : std::string();
  };
  j.key("place").beginObject();
  j.key("lat").number(degrees(latitude)).key("lon").number(degrees(longitude));
  j.key("lat_text").string(latitude).key("lon_text").string(longitude);
  if (height) {
    const std::optional<double> metres = ReadNumber(*height);
    j.key("height").number(metres ? ValueLiteral(*metres) : std::string());
  }
  j.endObject();
}

void WriteDays(JsonWriter& j, const std::vector<DatedEvents>& days) {
  j.key("days").beginArray();
  for (const DatedEvents& d : days) {
    const EventTimes& t = d.events.times;
    j.beginObject().key("date").string(IsoDate(d.year, d.month, d.day));
    j.key("kind").string(KindId(d.events.kind)).key("kind_label").textOrNull(KindWords(d.events.kind));
    j.key("sunrise").clockOrNull(ShownEventClock(t.sunrise));
    j.key("sunset").clockOrNull(ShownEventClock(t.sunset));
    j.key("dawn").clockOrNull(ShownEventClock(t.dawn));
    j.key("darkness").clockOrNull(ShownEventClock(t.darkness));
    j.endObject();
  }
  j.endArray();
}

std::string ErrorJson(std::string_view text) {
  std::string out = "{\"error\":";
  AppendJsonString(out, text);
  out += '}';
  return out;
}

}  // namespace natlight::cli
