/*
 * Catches an exception that escapes a Qt event handler, reports the first one through
 * ReportUnexpected and asks the event loops to end with status 1. ReportFatal writes to stderr and
 * opens the error box only when a QApplication exists. The shared `caught` flag lets RunDesktop
 * learn through ExceptionCaught that the run failed, even though the event loop returned normally.
 */
#include "app/guarded_application.hpp"

#include <QCoreApplication>
#include <iostream>

#include "gui/message.hpp"

namespace natlight::app {

namespace {
bool caught = false;

QString describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return QString::fromLocal8Bit(ex.what());
  } catch (...) {
    return QStringLiteral("неизвестная ошибка");
  }
}
}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // Only the first exception is reported; later ones, thrown while the loops unwind, only repeat
    // the exit request.
    if (!caught) {
      caught = true;
      ReportUnexpected(std::current_exception());
    }
    // Every running event loop returns, and none started later waits.
    QCoreApplication::exit(1);
    return false;
  }
}

void ReportFatal(const QString& line, const QString& box) {
  std::cerr << "natlight: " << line.toStdString() << std::endl;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  gui::errorBox(nullptr, box);
}

void ReportUnexpected(const std::exception_ptr& e) {
  const QString what = describe(e);
  ReportFatal(QStringLiteral("непредвиденная ошибка: %1").arg(what),
              QStringLiteral("Непредвиденная ошибка:\n%1\n\nПрограмма будет закрыта.").arg(what));
}

bool ExceptionCaught() { return caught; }

}  // namespace natlight::app
