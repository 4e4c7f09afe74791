// natlight: natural illumination calculator for flight planning.

#include <exception>
#include <iostream>

#include "app/guarded_application.hpp"
#include "app/startup.hpp"

int main(int argc, char* argv[]) {
  using namespace natlight::app;
  try {
    if (auto status = AnswerWithoutWindows(argc, argv)) return *status;
    GuardedApplication app(argc, argv);
    // The menu entry's name, so desktops match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("natlight"));
    return RunDesktop(app.arguments().mid(1));
  } catch (const std::exception& e) {
    // Only what escapes RunDesktop's own guard: before or after the windows.
    std::cerr << "natlight: " << e.what() << '\n';
    return kFailedStatus;
  }
}
