#pragma once
// The windows' "ПЕЧАТЬ": the system print dialog (in Russian) and then the
// page layout on the printer or PDF file the user chose.

#include <QPageLayout>
#include <QString>
#include <functional>

#include "print/month_printout.hpp"
#include "print/route_printout.hpp"
#include "render/qt_print_canvas.hpp"

class QPrinter;
class QWidget;

namespace natlight::gui {

// What the print dialog path ended with.
struct PrintOutcome {
  enum class Status { Printed, Cancelled, Failed };
  Status status = Status::Cancelled;
  QString error;  // for Failed: a Russian message for the window's message box
};

// Opens the system print dialog over `parent` with A4 portrait preselected,
// then prints the layout on the chosen printer or PDF file. Reports a failure
// instead of showing a box, so the window shows it through its own box.
PrintOutcome printWithDialog(QWidget* parent, const render::PageLayout& layout);
// The same dialog path for any drawing: the dialog opens with the given
// orientation preselected, then `job` draws on the chosen printer and
// returns an empty text, or what went wrong.
using PrinterJob = std::function<QString(QPrinter&)>;
PrintOutcome printWithDialog(QWidget* parent, QPageLayout::Orientation orientation, const PrinterJob& job);
PrintOutcome printMonthTable(QWidget* parent, const print::MonthPrintout& printout);
PrintOutcome printRouteResults(QWidget* parent, const print::RoutePrintout& printout);

// Replaces the print dialog (tests): the hook receives the prepared printer,
// may set it up (e.g. a PDF output file) and returns whether to print.
// An empty hook restores the real dialog.
using PrintDialogHook = std::function<bool(QPrinter&)>;
void setPrintDialogHook(PrintDialogHook hook);

// Replaces the dialog and the printer both (tests): the hook receives the
// layout that would be printed, to draw it on a canvas of its own; the
// printing counts as done. An empty hook restores the dialog and printer.
using PrintLayoutHook = std::function<void(const render::PageLayout&)>;
void setPrintLayoutHook(PrintLayoutHook hook);

// Russian texts of Qt's own dialogs, unless the program has installed them.
void ensureRussianQtTexts();

}  // namespace natlight::gui
