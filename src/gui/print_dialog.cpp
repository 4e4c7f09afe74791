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

namespace {

PrintDialogHook& dialogHook() {
  static PrintDialogHook hook;
  return hook;
}

PrintLayoutHook& layoutHook() {
  static PrintLayoutHook hook;
  return hook;
}

}  // namespace

void ensureRussianQtTexts() {
  static bool loaded = false;
  if (loaded || !QCoreApplication::instance()) return;
  if (QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel")) return;
  loaded = true;
  static QTranslator translator;
  if (translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

void setPrintDialogHook(PrintDialogHook hook) { dialogHook() = std::move(hook); }
void setPrintLayoutHook(PrintLayoutHook hook) { layoutHook() = std::move(hook); }

PrintOutcome printWithDialog(QWidget* parent, QPageLayout::Orientation orientation, const PrinterJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(printer);
  printer.setPageOrientation(orientation);
  bool accepted = false;
  if (dialogHook()) {
    accepted = dialogHook()(printer);
  } else {
    ensureRussianQtTexts();
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    accepted = runModal(&dialog) == QDialog::Accepted;
  }
  if (!accepted) return {PrintOutcome::Status::Cancelled, {}};
  const QString error = job(printer);
  if (!error.isEmpty()) return {PrintOutcome::Status::Failed, error};
  return {PrintOutcome::Status::Printed, {}};
}

PrintOutcome printWithDialog(QWidget* parent, const PageLayout& layout) {
  if (layoutHook()) {
    layoutHook()(layout);
    return {PrintOutcome::Status::Printed, {}};
  }
  return printWithDialog(parent, QPageLayout::Portrait,
                         [&](QPrinter& printer) { return printOn(printer, layout); });
}

PrintOutcome printMonthTable(QWidget* parent, const print::MonthPrintout& printout) {
  return printWithDialog(parent, render::monthLayout(printout));
}

PrintOutcome printRouteResults(QWidget* parent, const print::RoutePrintout& printout) {
  return printWithDialog(parent, render::routeLayout(printout));
}

}  // namespace natlight::gui
