#pragma once
// The desktop program's command line, and the folder in which it keeps its
// stored inputs (the *.dat files). The windows read and write those files in
// the working folder, so the program makes the chosen folder its working
// folder before any window exists.
//
//   natlight                   the folder it was started in (as from a terminal)
//   natlight --data-dir DIR    DIR, created when missing
//   natlight --user-data       the per-user data folder (the menu entry's choice)

#include <QString>
#include <QStringList>
#include <optional>

namespace natlight::app {

enum class StartAction {
  Run,      // start the windows
  Version,  // print the version and leave
  Help,     // print the usage text and leave
  Refused,  // an argument not understood: StartOptions::error says which
};

enum class DataFolderChoice { Current, Given, User };

struct StartOptions {
  StartAction action = StartAction::Run;
  DataFolderChoice folder = DataFolderChoice::Current;
  QString dir;    // the folder of DataFolderChoice::Given
  QString error;  // StartAction::Refused: one line in Russian
};

// Reads the arguments that follow the program name. Qt's own options (such
// as -platform) must have been taken out already; --version and --help win
// over everything after them.
StartOptions ParseStartOptions(const QStringList& args);

// The text of --help.
QString UsageText();

// $XDG_DATA_HOME/natlight, or ~/.local/share/natlight when XDG_DATA_HOME is
// not set. Not created here.
QString UserDataFolder();

// Why a data folder cannot be used.
struct FolderProblem {
  QString folder;  // as the user would recognise it
  QString reason;  // in Russian, without a final full stop
};

// Makes the chosen folder the working folder, creating it (with its parents)
// when it is missing, after checking that it is a folder in which a file can
// be created. On a problem the working folder stays as it was.
std::optional<FolderProblem> EnterDataFolder(const StartOptions& options);

}  // namespace natlight::app
