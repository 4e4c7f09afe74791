#include "cli/batch.hpp"

#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {

struct BatchAnswerer::Field {
  enum class Kind { Text, Flag, Other };
  std::string key;
  std::string text;
  bool flag = false;
  bool quoted = false;  // a JSON string, not a number
  Kind kind = Kind::Other;
};

// The fields of one request line, read with nlohmann::json's event parser:
// no document is built, and a number keeps the text it was written with
// ("lat": 56.30 stays "56.30"). The buffers are kept from line to line.
class BatchAnswerer::Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  enum class Result { Ok, NotJson, NotObject };

  Result read(std::string_view line) {
    count_ = 0;
    depth_ = 0;
    notObject_ = false;
    errorAt_ = 0;
    const bool ok = nlohmann::json::sax_parse(line.begin(), line.end(), this);
    if (notObject_) return Result::NotObject;
    return ok ? Result::Ok : Result::NotJson;
  }
  std::size_t count() const { return count_; }
  const Field& field(std::size_t i) const { return fields_[i]; }
  std::size_t errorAt() const { return errorAt_; }

  bool null() override { return scalar(); }
  bool boolean(bool value) override {
    if (Field* f = scalarField()) {
      f->kind = Field::Kind::Flag;
      f->flag = value;
    }
    return !notObject_;
  }
  bool number_integer(number_integer_t value) override { return text(std::to_string(value), false); }
  bool number_unsigned(number_unsigned_t value) override { return text(std::to_string(value), false); }
  bool number_float(number_float_t, const string_t& written) override { return text(written, false); }
  bool string(string_t& value) override { return text(value, true); }
  bool binary(binary_t&) override { return scalar(); }
  bool start_object(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) notObject_ = true;
    return open() && !notObject_;
  }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    if (depth_ != 1) return true;
    if (count_ == fields_.size()) fields_.emplace_back();
    Field& f = fields_[count_++];
    f.key.assign(name);
    f.kind = Field::Kind::Other;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    errorAt_ = position;
    return false;
  }

 private:
  // The field a value at the current depth belongs to, if it is a field's
  // own value; a value outside any object makes the line no request.
  Field* scalarField() {
    if (depth_ == 0) notObject_ = true;
    return depth_ == 1 && count_ > 0 ? &fields_[count_ - 1] : nullptr;
  }
  bool scalar() {
    if (Field* f = scalarField()) f->kind = Field::Kind::Other;
    return !notObject_;
  }
  bool text(const std::string& value, bool quoted) {
    if (Field* f = scalarField()) {
      f->kind = Field::Kind::Text;
      f->quoted = quoted;
      f->text.assign(value);
    }
    return !notObject_;
  }
  bool open() {
    if (depth_ == 1 && count_ > 0) fields_[count_ - 1].kind = Field::Kind::Other;
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  std::vector<Field> fields_;
  std::size_t count_ = 0;
  int depth_ = 0;
  bool notObject_ = false;
  std::size_t errorAt_ = 0;
};

BatchAnswerer::BatchAnswerer() : reader_(std::make_unique<Reader>()) {
  for (const Command* c : Commands()) requests_.push_back(c->newRequest());
}

BatchAnswerer::~BatchAnswerer() = default;

void BatchAnswerer::answerTooLong(std::string& out) {
  out += ErrorJson(MessageWith(CliMessage::RequestTooLong, {std::to_string(kMaxRequestBytes)}));
  out += '\n';
}

void BatchAnswerer::answer(std::string_view line, std::string& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t start = out.size();
  try {
    if (line.find_first_not_of(" \t") == std::string_view::npos)
      throw Refused(MessageWith(CliMessage::RequestEmpty));
    switch (reader_->read(line)) {
      case Reader::Result::NotJson:
        throw Refused(MessageWith(CliMessage::RequestNotJson, {std::to_string(reader_->errorAt())}));
      case Reader::Result::NotObject: throw Refused(MessageWith(CliMessage::RequestNotObject));
      case Reader::Result::Ok: break;
    }
    answerRequest(out);
  } catch (const Refused& e) {
    out.resize(start);
    out += ErrorJson(e.what());
  } catch (const std::exception&) {
    out.resize(start);
    out += ErrorJson(MessageWith(CliMessage::RequestFailed));
  }
  out += '\n';
}

void BatchAnswerer::answerRequest(std::string& out) {
  const Reader& r = *reader_;
  std::size_t commandField = r.count();
  for (std::size_t i = 0; i < r.count(); ++i) {
    if (r.field(i).key != "command") continue;
    if (commandField != r.count()) throw Refused(MessageWith(CliMessage::FieldRepeated, {"command"}));
    commandField = i;
  }
  if (commandField == r.count()) throw Refused(MessageWith(CliMessage::OptionNotGiven, {"command"}));
  const Field& name = r.field(commandField);
  if (name.kind != Field::Kind::Text || !name.quoted)
    throw Refused(MessageWith(CliMessage::FieldNeedsString, {"command"}));
  const auto commands = Commands();
  std::size_t which = 0;
  while (which < commands.size() && commands[which]->name() != name.text) ++which;
  if (which == commands.size())
    throw Refused(MessageWith(CliMessage::CommandUnknown, {name.text, CommandNames(false)}));
  const Command& command = *commands[which];
  if (&command == &BatchCommand()) throw Refused(MessageWith(CliMessage::NotInBatch, {name.text}));

  Request& request = *requests_[which];
  request.reset();
  for (std::size_t i = 0; i < r.count(); ++i) {
    if (i == commandField) continue;
    const Field& f = r.field(i);
    const int at = command.find(f.key, Source::Batch);
    if (at < 0) throw Refused(MessageWith(CliMessage::FieldUnknown, {f.key}));
    const auto option = static_cast<std::size_t>(at);
    const OptionInfo& info = command.option(option);
    if (info.rules & kCommandLineOnly) throw Refused(MessageWith(CliMessage::NotInBatch, {f.key}));
    if (request.given(option)) throw Refused(MessageWith(CliMessage::FieldRepeated, {f.key}));
    if (info.isFlag()) {
      if (f.kind != Field::Kind::Flag) throw Refused(MessageWith(CliMessage::FieldNeedsFlag, {f.key}));
      request.flag(option) = f.flag;
    } else {
      if (f.kind != Field::Kind::Text) throw Refused(MessageWith(CliMessage::FieldNeedsText, {f.key}));
      // A file name would end at it, and no text of the program holds one.
      if (f.text.find('\0') != std::string::npos)
        throw Refused(MessageWith(CliMessage::FieldHasNul, {f.key, OneLine(f.text)}));
      request.text(option) = f.text;
    }
    request.markGiven(option);
  }
  answer_.text.clear();
  answer_.json_only = true;
  request.run(answer_, Source::Batch);
  // The command's line end is the batch's.
  if (!answer_.text.empty() && answer_.text.back() == '\n') answer_.text.pop_back();
  out += answer_.text;
}

namespace {

bool WriteAll(int fd, std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  text.clear();
  return true;
}

}  // namespace

BatchEnd RunBatch(int input, int output, int* read_error) {
  // Answers are written once they reach this size, and whenever the input
  // read so far is used up, so that a program that waits for each answer
  // before it sends the next line gets it.
  constexpr std::size_t kWriteAt = 1 << 20;
  // A line is collected up to the limit and a CR that may end it.
  constexpr std::size_t kMaxCollected = kMaxRequestBytes + 1;
  BatchAnswerer answerer;
  std::vector<char> chunk(64 * 1024);
  std::string line;      // the start of a line that the last chunk cut
  bool tooLong = false;  // the current line is past the limit: skipped to its end
  std::string out;
  // Answers one whole line, its LF taken off.
  const auto answerLine = [&](std::string_view whole) {
    const bool crlf = !whole.empty() && whole.back() == '\r';
    if (tooLong || whole.size() - (crlf ? 1 : 0) > kMaxRequestBytes)
      BatchAnswerer::answerTooLong(out);
    else
      answerer.answer(whole, out);
    tooLong = false;
  };
  BatchEnd end = BatchEnd::Done;
  for (;;) {
    const ssize_t n = read(input, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      end = BatchEnd::ReadFailed;
      if (read_error) *read_error = errno;
    }
    if (n <= 0) break;
    std::string_view data(chunk.data(), static_cast<std::size_t>(n));
    while (!data.empty()) {
      const std::size_t lineEnd = data.find('\n');
      const std::string_view piece = data.substr(0, lineEnd);
      if (!tooLong && line.size() + piece.size() > kMaxCollected) {
        tooLong = true;
        line.clear();
      }
      if (lineEnd == std::string_view::npos) {
        if (!tooLong) line.append(piece);
        break;
      }
      if (line.empty()) {
        answerLine(piece);
      } else {
        line.append(piece);
        answerLine(line);
        line.clear();
      }
      data.remove_prefix(lineEnd + 1);
      if (out.size() >= kWriteAt && !WriteAll(output, out)) return BatchEnd::WriteFailed;
    }
    if (!WriteAll(output, out)) return BatchEnd::WriteFailed;
  }
  // A last line without its line end.
  if (end == BatchEnd::Done && (tooLong || !line.empty())) answerLine(line);
  if (!WriteAll(output, out)) return BatchEnd::WriteFailed;
  return end;
}

}  // namespace natlight::cli
