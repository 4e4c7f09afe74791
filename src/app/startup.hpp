#pragma once
// The desktop program from its command line to its exit status; main() is
// these two calls around the application object.
//
//   if (auto status = AnswerWithoutWindows(argc, argv)) return *status;
//   GuardedApplication app(argc, argv);
//   return RunDesktop(app.arguments().mid(1));

#include <QStringList>
#include <optional>

namespace natlight::app {

// Exit statuses besides 0.
constexpr int kFailedStatus = 1;   // the data folder is unusable, or an unexpected error
constexpr int kRefusedStatus = 2;  // an argument not understood, or no display

// --version and --help answered before the window system starts, so they
// work without a display. Returns the exit status when the program is done.
std::optional<int> AnswerWithoutWindows(int argc, char** argv);

// Why the window system could not be reached, for the one line the program
// prints then.
QString NoDisplayText();

// With the application object in place: reads the arguments (Qt's own taken
// out), enters the data folder, builds the windows and runs them until the
// main window closes. A folder that cannot be used, and any exception, is
// reported in the error box and on stderr before the program leaves.
int RunDesktop(const QStringList& args);

}  // namespace natlight::app
