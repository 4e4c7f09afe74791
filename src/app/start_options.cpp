/*
 * Parses the desktop program's arguments into StartOptions and makes the chosen data folder the
 * working folder. ParseStartOptions keeps at most one folder choice and stops at the first
 * --version, --help or unknown argument. EnterDataFolder dispatches on that choice to
 * checkCurrentFolder or enterFolder. Both prove that the folder is writable by creating and
 * removing a temporary file before they report success. A failure comes back as a FolderProblem
 * with the folder's name and a Russian reason.
 */
#include "app/start_options.hpp"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace natlight::app {

namespace fs = std::filesystem;

namespace {

StartOptions refused(const QString& error) {
  StartOptions o;
  o.action = StartAction::Refused;
  o.error = error;
  return o;
}

fs::path toPath(const QString& s) { return fs::path(QFile::encodeName(s).toStdString()); }

QString fromError(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

// A file can really be made there: the one test that holds for read-only
// mounts, access lists and root alike.
std::optional<QString> cannotCreateFileIn(const fs::path& dir) {
  // mkstemp rewrites the trailing XXXXXX in place, so it needs a writable buffer; it creates the
  // file exclusively, so no existing file is touched.
  std::string probe = (dir / ".natlight-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    return QStringLiteral("в папке нельзя создать файл (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

std::optional<FolderProblem> checkCurrentFolder() {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  if (ec) {
    // Usually the folder was removed after the shell entered it. The shell's
    // PWD names it, unless PWD is stale (then it names a folder that exists).
    const QString pwd = qEnvironmentVariable("PWD");
    std::error_code pwdError;
    // Only a PWD that is set and whose status is not_found is shown; a PWD naming an existing
    // folder points somewhere else, so the neutral placeholder name is shown instead.
    const bool pwdGone =
        !pwd.isEmpty() && fs::status(toPath(pwd), pwdError).type() == fs::file_type::not_found;
    return FolderProblem{pwdGone ? pwd : QStringLiteral("(текущая папка)"),
                         QStringLiteral("текущая папка удалена или недоступна (%1)").arg(fromError(ec))};
  }
  const QString shown = QFile::decodeName(here.c_str());
  if (auto reason = cannotCreateFileIn(here)) return FolderProblem{shown, *reason};
  return std::nullopt;
}

std::optional<FolderProblem> enterFolder(const QString& folder) {
  const fs::path dir = toPath(folder);
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  // A dangling symbolic link has status not_found but is still a link; it is reported with its
  // target instead of being handed to create_directories below.
  if (st.type() == fs::file_type::not_found && fs::is_symlink(fs::symlink_status(dir, ec))) {
    std::error_code linkError;
    const fs::path to = fs::read_symlink(dir, linkError);
    return FolderProblem{
        folder, QStringLiteral("это ссылка на несуществующую папку %1").arg(QFile::decodeName(to.c_str()))};
  }
  if (st.type() == fs::file_type::not_found) {
    // A missing folder is created with all its parents, then it goes on to the write test like an
    // existing one.
    fs::create_directories(dir, ec);
    if (ec) return FolderProblem{folder, QStringLiteral("папку нельзя создать (%1)").arg(fromError(ec))};
  } else if (ec) {
    return FolderProblem{folder, QStringLiteral("папка недоступна (%1)").arg(fromError(ec))};
  } else if (st.type() != fs::file_type::directory) {
    return FolderProblem{folder, QStringLiteral("это не папка")};
  }
  // The write test comes before the change of folder, so a folder that fails it leaves the working
  // folder unmoved.
  if (auto reason = cannotCreateFileIn(dir)) return FolderProblem{folder, *reason};
  fs::current_path(dir, ec);
  if (ec) return FolderProblem{folder, QStringLiteral("в папку нельзя перейти (%1)").arg(fromError(ec))};
  return std::nullopt;
}

}  // namespace

StartOptions ParseStartOptions(const QStringList& args) {
  StartOptions o;
  bool folderChosen = false;
  // The first folder option is accepted; a second one, whether it repeats the same option or names
  // the other, makes choose return false.
  auto choose = [&](DataFolderChoice choice, const QString& dir) {
    if (folderChosen) return false;
    folderChosen = true;
    o.folder = choice;
    o.dir = dir;
    return true;
  };
  const QString twice = QStringLiteral("папка данных указана дважды (--data-dir, --user-data)");
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // --version and --help return at once, so later arguments go unexamined, but a refusal earlier
    // in the list still wins.
    if (a == QLatin1String("--version")) {
      o.action = StartAction::Version;
      return o;
    }
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      o.action = StartAction::Help;
      return o;
    }
    if (a == QLatin1String("--user-data")) {
      if (!choose(DataFolderChoice::User, {})) return refused(twice);
    } else if (a == QLatin1String("--data-dir") || a.startsWith(QLatin1String("--data-dir="))) {
      QString dir;
      // section(…, 1) keeps everything after the first '=', so --data-dir=a=b names the folder
      // a=b.
      if (a.contains(QLatin1Char('='))) {
        dir = a.section(QLatin1Char('='), 1);
      } else if (i + 1 < args.size()) {
        // The separate form takes the next argument whatever it is, so --data-dir --help names a
        // folder called --help.
        dir = args[++i];
      }
      // A trailing --data-dir, or --data-dir= with nothing after it, leaves dir empty.
      if (dir.isEmpty()) return refused(QStringLiteral("после --data-dir не указана папка"));
      if (!choose(DataFolderChoice::Given, dir)) return refused(twice);
    } else {
      return refused(QStringLiteral("неизвестный параметр: %1").arg(a));
    }
  }
  return o;
}

QString UsageText() {
  return QStringLiteral(
      "Использование: natlight [--data-dir ПАПКА | --user-data]\n"
      "Комплекс задач по оценке условий естественного освещения.\n"
      "\n"
      "Исходные данные задач хранятся в файлах *.dat; без параметров - в текущей папке.\n"
      "  --data-dir ПАПКА  хранить их в папке ПАПКА (создается, если ее нет)\n"
      "  --user-data       хранить их в папке пользователя\n"
      "                    ($XDG_DATA_HOME/natlight или ~/.local/share/natlight)\n"
      "  --version         показать версию и выйти\n"
      "  -h, --help        показать эту справку и выйти\n");
}

QString UserDataFolder() {
  // A relative XDG_DATA_HOME is ignored, as the XDG rules say: it would
  // depend on the folder the program was started from.
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  // With XDG_DATA_HOME=data (relative) and home /home/u, the result is
  // /home/u/.local/share/natlight.
  const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.local/share";
  return base + QStringLiteral("/natlight");
}

std::optional<FolderProblem> EnterDataFolder(const StartOptions& options) {
  switch (options.folder) {
    case DataFolderChoice::Current: return checkCurrentFolder();
    case DataFolderChoice::Given: return enterFolder(options.dir);
    case DataFolderChoice::User: return enterFolder(UserDataFolder());
  }
  return std::nullopt;
}

}  // namespace natlight::app
