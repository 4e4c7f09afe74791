#pragma once
// The desktop program's application object. Qt does not let an exception
// pass through its event loop: one thrown by an event handler would end the
// process with an abort, taking the user's work with it. This one catches it
// in notify(), reports it, and ends the program's event loops in order, so
// the program leaves with exit status 1.

#include <QApplication>
#include <QString>
#include <exception>

namespace natlight::app {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Reports an error that ends the program: `line` on stderr after the
// program's name, and `box` in the Russian error box when a QApplication
// exists.
void ReportFatal(const QString& line, const QString& box);

// ReportFatal for an exception nobody expected: its text, and that the
// program closes.
void ReportUnexpected(const std::exception_ptr& e);

// Whether an exception has reached the event loop in this run (the program is
// leaving and must exit with a failure status).
bool ExceptionCaught();

}  // namespace natlight::app
