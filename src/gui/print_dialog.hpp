#pragma once
// The windows' "ПЕЧАТЬ": the system print dialog (in Russian) and then the
// page layout on the printer or PDF file the user chose.

#include <QPageLayout>
#include <QPrintDialog>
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

// The system print dialog as the windows open it: titled "Печать", the
// printer prepared with the page's orientation. It carries the laid-out page
// it is about to print, so that whoever answers the dialog (a test) can read
// the very page the window would print.
class PrintDialog : public QPrintDialog {
  Q_OBJECT
 public:
  PrintDialog(QPrinter* printer, QWidget* parent, const render::PageLayout* page = nullptr);
  // The page to be printed, or null for a drawing of its own (a chart).
  const render::PageLayout* page() const { return page_; }

 private:
  const render::PageLayout* page_;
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

// Russian texts of Qt's own dialogs, unless the program has installed them.
void ensureRussianQtTexts();

}  // namespace natlight::gui
