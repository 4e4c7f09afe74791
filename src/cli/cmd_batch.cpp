// natlight-cli batch: many requests in one process, as JSON Lines.

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/arguments.hpp"
#include "cli/batch.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {
namespace {

// The batch takes no options, so its argument struct is empty.
struct BatchArgs {};

// Two errno values get words of their own; any other is shown through std::strerror in
// parentheses.
std::string ReadErrorText(int error) {
  switch (error) {
    case EISDIR: return "это папка";
    case EBADF: return "он закрыт";
    default: return std::string("ошибка чтения (") + std::strerror(error) + ")";
  }
}

// Reads file descriptor 0 and writes answers straight to descriptor 1, leaving the Output unused.
// A read failure becomes Refused only after the answers to the lines already read are written.
void Run(const BatchArgs&, Output&) {
  int error = 0;
  switch (RunBatch(0, 1, &error)) {
    case BatchEnd::Done: return;
    case BatchEnd::ReadFailed: throw Refused(MessageWith(CliMessage::InputNotRead, {ReadErrorText(error)}));
    case BatchEnd::WriteFailed: throw Refused(MessageWith(CliMessage::OutputNotWritten));
  }
}

}  // namespace

// There is one static object per process, so batch.cpp can spot a request for batch itself by
// comparing addresses with this one.
const Command& BatchCommand() {
  static CommandOf<BatchArgs> command(
      "batch",
      "Запросы построчно в JSON со стандартного ввода (поле command и параметры команды без --), "
      "ответы построчно в JSON на стандартный вывод",
      {}, Run);
  command.setFooter(
      "Пример:\n"
      "  echo '{\"command\":\"day\",\"date\":\"1997-09-24\",\"zone\":3,\"lat\":\"56.00\",\"lon\":\"37.37\","
      "\"height\":0}' | natlight-cli batch\n"
      "Ответ на каждую строку - строка JSON, как с --json; на отказ - {\"error\":\"текст отказа\"}.");
  return command;
}

}  // namespace natlight::cli
