#pragma once
// Shared set-up of the point-task window tests: a private working folder for
// the stored files, the window created and opened as the program does, and
// readers for the stored files.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/astro/solar_mode.hpp"
#include "core/tasks/solve_common.hpp"
#include "gui/application.hpp"
#include "support/gui_testing.hpp"

Q_DECLARE_METATYPE(natlight::SolarMode)

namespace natlight::testsupport {

// The data of a test run once in each solar mode: the column "mode".
inline void addSolarModeRows() {
  QTest::addColumn<SolarMode>("mode");
  QTest::newRow("default") << SolarMode::Design;
  QTest::newRow("precise") << SolarMode::Precise;
}

// Each test runs in a fresh empty working folder.
class WorkFolder {
 public:
  WorkFolder() {
    QVERIFY2(dir_.isValid(), qPrintable(dir_.errorString()));
    QVERIFY(QDir::setCurrent(dir_.path()));
  }
  ~WorkFolder() { QDir::setCurrent(QDir::tempPath()); }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// The program's settings in a fresh folder of their own while alive, so that
// a test starts from no settings and never touches the user's.
class PrivateSettings {
 public:
  PrivateSettings() {
    QVERIFY2(dir_.isValid(), qPrintable(dir_.errorString()));
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, dir_.path());
  }
  ~PrivateSettings() {
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope,
                         QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

 private:
  QTemporaryDir dir_;
};

using gui::testing::readFile;

// Stored lines as the program writes them: code page 1251 bytes, CR LF.
inline void writeFile(const QString& name, const QByteArray& bytes) {
  QFile f(name);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Creates the window as start-up does and opens it (without a modal loop, so
// the test drives it directly); boxes it raises still go through ModalWatch.
template <class W>
std::unique_ptr<W> openWindow() {
  auto w = std::make_unique<W>();
  w->Create();
  w->show();
  w->Activate();
  return w;
}

// The texts of a refusal's warning box as expectWarning reads them: its
// title, then its lines.
inline QStringList refusalBox(const Refusal& refusal) {
  const MessageText m = refusal.text();
  QStringList out{QString::fromUtf8(m.title.data(), qsizetype(m.title.size()))};
  for (std::string_view line : m.lines) out << QString::fromUtf8(line.data(), qsizetype(line.size()));
  return out;
}

// Expects the next box to be the program's warning box; returns its lines.
inline std::shared_ptr<QStringList> expectWarning() {
  auto lines = std::make_shared<QStringList>();
  gui::testing::expectModal([lines](QDialog* d) {
    for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label5"})
      if (d->findChild<QLabel*>(QString::fromLatin1(n))) *lines << gui::testing::labelText(d, n);
    gui::testing::closeModal(d);
  });
  return lines;
}

// Expects the next box to be a message box (a notice, a failed save, an
// error); returns its title and text once it has opened.
inline std::shared_ptr<QStringList> expectMessageBox() {
  auto seen = std::make_shared<QStringList>();
  gui::testing::expectModal([seen](QDialog* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    QVERIFY2(box, qPrintable(QStringLiteral("not a message box: ") + d->windowTitle()));
    *seen << box->windowTitle() << box->text();
    gui::testing::closeModal(d);
  });
  return seen;
}

}  // namespace natlight::testsupport
