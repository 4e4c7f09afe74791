// natlight: natural illumination calculator for flight planning.

#include <QByteArray>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/guarded_application.hpp"
#include "app/startup.hpp"

namespace {

QtMessageHandler qtHandler = nullptr;

// While the application object starts: Qt ends the process when no window
// system can be reached, after a warning and two lines of advice; the
// program says it in one line instead.
void startHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::cerr << "natlight: " << natlight::app::NoDisplayText().toStdString() << std::endl;
    std::_Exit(natlight::app::kRefusedStatus);
  }
  if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
  if (qtHandler) qtHandler(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace natlight::app;
  try {
    if (auto status = AnswerWithoutWindows(argc, argv)) return *status;
    qtHandler = qInstallMessageHandler(startHandler);
    GuardedApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    // The menu entry's name, so desktops match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("natlight"));
    return RunDesktop(app.arguments().mid(1));
  } catch (const std::exception& e) {
    // Only what escapes RunDesktop's own guard: before or after the windows.
    std::cerr << "natlight: " << e.what() << '\n';
    return kFailedStatus;
  }
}
