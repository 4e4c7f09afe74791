/*
 * Every print path goes through one helper. It prepares a high-resolution printer with the
 * requested orientation, makes Qt's dialog texts Russian, and runs the titled PrintDialog through
 * runModal. Only on acceptance does it call the job, turning the job's returned text into a
 * Printed or Failed outcome. The layout overloads wrap printOn as such a job and pass the layout
 * along, so that the dialog exposes it.
 */
#include "gui/print_dialog.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

#include "gui/form.hpp"

namespace natlight::gui {

using render::PageLayout;
using render::preparePrinter;
using render::printOn;

void ensureRussianQtTexts() {
  static bool loaded = false;
  if (loaded || !QCoreApplication::instance()) return;
  // If "Cancel" already translates to something else, a translation is installed and nothing is
  // loaded; the flag stays unset, so this check repeats on later calls.
  if (QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel")) return;
  loaded = true;
  // Static, so the translator outlives this call, because the application keeps using an installed
  // translator afterwards.
  static QTranslator translator;
  if (translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent, const PageLayout* page)
    : QPrintDialog(printer, parent), page_(page) {
  setWindowTitle(QStringLiteral("Печать"));
}

namespace {

PrintOutcome printThroughDialog(QWidget* parent, QPageLayout::Orientation orientation, const PrinterJob& job,
                                const PageLayout* page) {
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(printer);
  printer.setPageOrientation(orientation);
  ensureRussianQtTexts();
  PrintDialog dialog(&printer, parent, page);
  if (runModal(&dialog) != QDialog::Accepted) return {PrintOutcome::Status::Cancelled, {}};
  const QString error = job(printer);
  if (!error.isEmpty()) return {PrintOutcome::Status::Failed, error};
  return {PrintOutcome::Status::Printed, {}};
}

}  // namespace

PrintOutcome printWithDialog(QWidget* parent, QPageLayout::Orientation orientation, const PrinterJob& job) {
  return printThroughDialog(parent, orientation, job, nullptr);
}

PrintOutcome printWithDialog(QWidget* parent, const PageLayout& layout) {
  return printThroughDialog(
      parent, QPageLayout::Portrait, [&](QPrinter& printer) { return printOn(printer, layout); }, &layout);
}

PrintOutcome printMonthTable(QWidget* parent, const print::MonthPrintout& printout) {
  return printWithDialog(parent, render::monthLayout(printout));
}

PrintOutcome printRouteResults(QWidget* parent, const print::RoutePrintout& printout) {
  return printWithDialog(parent, render::routeLayout(printout));
}

}  // namespace natlight::gui
