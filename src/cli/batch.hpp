#pragma once
// natlight-cli batch: requests as JSON Lines on standard input, one JSON
// answer line per request line, in order. A request is an object with the
// field "command" and the command's options as fields ("--date" is "date");
// texts may be given as JSON strings or numbers, flags as true or false.
// A request that is refused, or a line that is no request, is answered with
// {"error":"<text>"} and the batch goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.hpp"

namespace natlight::cli {

class Request;

// The longest request line taken, not counting its line end (LF or CR LF);
// a longer one is answered with an error.
inline constexpr std::size_t kMaxRequestBytes = 64 * 1024;

// Answers request lines one by one, reusing its buffers, so that its memory
// stays flat however many lines it answers.
class BatchAnswerer {
 public:
  BatchAnswerer();
  ~BatchAnswerer();
  BatchAnswerer(const BatchAnswerer&) = delete;
  BatchAnswerer& operator=(const BatchAnswerer&) = delete;

  // Appends the answer to one line (without its line end) and '\n' to `out`.
  void answer(std::string_view line, std::string& out);
  // Appends the answer to a line longer than kMaxRequestBytes.
  static void answerTooLong(std::string& out);

  struct Field;
  class Reader;

 private:
  void answerRequest(std::string& out);
  std::vector<std::unique_ptr<Request>> requests_;  // one per command, reused
  std::unique_ptr<Reader> reader_;
  Output answer_;  // the command's answer, its buffer kept from line to line
};

// How a batch ended: at the end of its input, or on an error reading the
// input or writing the answers (the answers to the lines read before a read
// error are written all the same).
enum class BatchEnd { Done, ReadFailed, WriteFailed };

// Reads request lines from file descriptor `input` to its end and writes the
// answers to `output`, each answer written before the next wait for input.
// On a read error, `read_error` (when given) gets its errno.
BatchEnd RunBatch(int input, int output, int* read_error = nullptr);

}  // namespace natlight::cli
