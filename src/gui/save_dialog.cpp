#include "gui/save_dialog.hpp"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <iterator>
#include <span>

#include "gui/form.hpp"
#include "gui/print_dialog.hpp"
#include "render/render_messages.hpp"
#include "render/safe_file.hpp"

namespace natlight::gui {

namespace {

SaveDialogHook& dialogHook() {
  static SaveDialogHook hook;
  return hook;
}

// The forms the dialog offers, each with its filter and suffix.
struct FormatChoice {
  SaveFormat format;
  QString filter;
  QString suffix;
};
const FormatChoice kFormats[] = {
    {SaveFormat::Csv, QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("csv")},
    {SaveFormat::Pdf, QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf")},
    {SaveFormat::Kml, QStringLiteral("Экспорт: маршрут для карт KML (*.kml)"), QStringLiteral("kml")},
    {SaveFormat::Gpx, QStringLiteral("Экспорт: трек GPX (*.gpx)"), QStringLiteral("gpx")},
};

}  // namespace

void setSaveDialogHook(SaveDialogHook hook) { dialogHook() = std::move(hook); }

std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& suggestedName, bool withMaps) {
  if (dialogHook()) return dialogHook()(suggestedName);
  ensureRussianQtTexts();
  const std::span<const FormatChoice> formats(kFormats, withMaps ? std::size(kFormats) : 2);
  const auto byFilter = [&](const QString& filter) {
    for (const FormatChoice& f : formats)
      if (f.filter == filter) return f;
    return formats.front();
  };
  QFileDialog dialog(parent, QStringLiteral("Сохранить таблицу"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const FormatChoice& f : formats) filters << f.filter;
  dialog.setNameFilters(filters);
  dialog.selectFile(suggestedName + QStringLiteral(".csv"));
  // The name follows the form chosen, so that the file is what its suffix says.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &byFilter](const QString& filter) {
                     const QStringList chosen = dialog.selectedFiles();
                     if (chosen.isEmpty()) return;
                     const QFileInfo file(chosen.first());
                     dialog.selectFile(file.completeBaseName() + QLatin1Char('.') + byFilter(filter).suffix);
                   });
  if (runModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  SaveTarget target{dialog.selectedFiles().first(), SaveFormat::Csv};
  const QString suffix = QFileInfo(target.path).suffix().toLower();
  for (const FormatChoice& f : formats)
    if (f.suffix == suffix) {
      target.format = f.format;
      return target;
    }
  const FormatChoice chosen = byFilter(dialog.selectedNameFilter());
  target.format = chosen.format;
  if (suffix.isEmpty()) target.path += QLatin1Char('.') + chosen.suffix;
  return target;
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
  render::SafeFile file(QFile::encodeName(path).toStdString());
  StoreStatus status = file.open();
  if (status == StoreStatus::Ok && file.device()->write(bytes) != bytes.size())
    status = StoreStatus::WriteFailed;
  if (status == StoreStatus::Ok) status = file.commit();
  if (status == StoreStatus::Ok) return {};
  return QString::fromStdString(render::fileNotWritten(path.toStdString(), status));
}

}  // namespace natlight::gui
