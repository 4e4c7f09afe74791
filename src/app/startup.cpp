/*
 * Splits the desktop start into two passes around the application object. Before it exists,
 * --version and --help are answered with no window system. Afterwards RunDesktop parses the
 * arguments Qt has left, enters the data folder and runs Program. Both passes use answer() for the
 * text-only outcomes.
 */
#include "app/startup.hpp"

#include <QApplication>
#include <QIcon>
#include <iostream>

#include "app/guarded_application.hpp"
#include "app/program.hpp"
#include "app/start_options.hpp"
#include "core/version.hpp"
#include "gui/application.hpp"
#include "windows/message_boxes.hpp"

namespace natlight::app {

namespace {

// The answers that need no windows; nullopt for StartAction::Run.
std::optional<int> answer(const StartOptions& o) {
  switch (o.action) {
    case StartAction::Version: std::cout << "natlight " << kVersion << '\n'; return 0;
    case StartAction::Help: std::cout << UsageText().toStdString(); return 0;
    case StartAction::Refused:
      std::cerr << "natlight: " << o.error.toStdString() << "\nСправка: natlight --help\n";
      return kRefusedStatus;
    case StartAction::Run: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> AnswerWithoutWindows(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const StartOptions o = ParseStartOptions(args);
  // A refusal waits: the argument may be one of Qt's own (-platform ...),
  // which the application object takes out.
  if (o.action == StartAction::Refused) return std::nullopt;
  return answer(o);
}

QString NoDisplayText() {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty() && qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
    return QStringLiteral("дисплей не найден (переменная DISPLAY не задана)");
  return QStringLiteral("дисплей не найден (не удалось подключиться к %1)")
      .arg(display.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : display);
}

int RunDesktop(const QStringList& args) {
  const StartOptions options = ParseStartOptions(args);
  // Here a refusal is final: Qt's own options are gone, so an argument still not understood is
  // printed and gives kRefusedStatus.
  if (auto status = answer(options)) return *status;
  try {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    gui::setUpApplication(*app);
    app->setWindowIcon(QIcon(sunPicture(32, 32)));
    if (auto problem = EnterDataFolder(options)) {
      QString reason = problem->reason;
      // Only the box's copy of the reason starts with a capital, since there it begins its own
      // line; on stderr it follows a colon.
      reason[0] = reason[0].toUpper();
      ReportFatal(QStringLiteral("папка данных %1: %2").arg(problem->folder, problem->reason),
                  QStringLiteral("Папка для файлов исходных данных недоступна:\n%1\n%2.\n\n"
                                 "Без нее введенные данные не сохранить, программа будет закрыта.")
                      .arg(problem->folder, reason));
      return kFailedStatus;
    }
    Program program;
    program.run();
  } catch (...) {
    ReportUnexpected(std::current_exception());
    return kFailedStatus;
  }
  // program.run() returns normally after notify() has ended the loops, so the caught flag decides
  // between 0 and kFailedStatus.
  return ExceptionCaught() ? kFailedStatus : 0;
}

}  // namespace natlight::app
