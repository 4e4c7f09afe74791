/*
 * SaveDialog offers the formats as name filters and keeps the typed name's suffix in step with the
 * chosen filter. After acceptance, target() derives the path and format, taking a choose() answer
 * first, then the name's suffix, then the selected filter. askSaveTarget wraps the dialog in
 * runModal. writeWholeFile writes through a SafeFile, commits only when the whole buffer went out,
 * and turns any failed status into a message.
 */
#include "gui/save_dialog.hpp"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <iterator>

#include "gui/form.hpp"
#include "gui/print_dialog.hpp"
#include "render/render_messages.hpp"
#include "render/safe_file.hpp"

namespace natlight::gui {

std::span<const SaveDialog::Format> SaveDialog::formats(bool withMaps) {
  static const Format kFormats[] = {
      {SaveFormat::Csv, QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("csv")},
      {SaveFormat::Pdf, QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf")},
      {SaveFormat::Kml, QStringLiteral("Экспорт: маршрут для карт KML (*.kml)"), QStringLiteral("kml")},
      {SaveFormat::Gpx, QStringLiteral("Экспорт: трек GPX (*.gpx)"), QStringLiteral("gpx")},
  };
  // CSV and PDF are the first two entries, so without maps the span ends before KML and GPX;
  // byFilter also falls back to the first entry.
  return {kFormats, withMaps ? std::size(kFormats) : 2};
}

SaveDialog::SaveDialog(QWidget* parent, const QString& suggestedName, bool withMaps)
    : QFileDialog(parent, QStringLiteral("Сохранить таблицу")),
      suggested_(suggestedName),
      formats_(formats(withMaps)) {
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const Format& f : formats_) filters << f.filter;
  setNameFilters(filters);
  // The first filter is CSV, so the starting name carries its suffix.
  selectFile(suggestedName + QStringLiteral(".csv"));
  // The name follows the form chosen, so that the file is what its suffix says.
  connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty()) return;
    // completeBaseName drops only the last suffix, so "report.v2.csv" becomes "report.v2.pdf" when
    // the PDF filter is chosen.
    selectFile(QFileInfo(chosen.first()).completeBaseName() + QLatin1Char('.') + byFilter(filter).suffix);
  });
}

SaveDialog::Format SaveDialog::byFilter(const QString& filter) const {
  for (const Format& f : formats_)
    if (f.filter == filter) return f;
  // A filter text not in the list falls back to the first format, CSV.
  return formats_.front();
}

std::optional<SaveTarget> SaveDialog::target() const {
  if (chosen_) return chosen_;
  if (selectedFiles().isEmpty()) return std::nullopt;
  SaveTarget target{selectedFiles().first(), SaveFormat::Csv};
  // Example: "table.PDF" lowers to "pdf" and gives Pdf whatever filter is shown; "table.txt" keeps
  // its name and takes the filter's format; "table" gets the filter's suffix appended.
  const QString suffix = QFileInfo(target.path).suffix().toLower();
  for (const Format& f : formats_)
    if (f.suffix == suffix) {
      target.format = f.format;
      return target;
    }
  const Format chosen = byFilter(selectedNameFilter());
  target.format = chosen.format;
  if (suffix.isEmpty()) target.path += QLatin1Char('.') + chosen.suffix;
  return target;
}

void SaveDialog::choose(const SaveTarget& target) {
  chosen_ = target;
  done(QDialog::Accepted);
}

std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& suggestedName, bool withMaps) {
  ensureRussianQtTexts();
  SaveDialog dialog(parent, suggestedName, withMaps);
  if (runModal(&dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.target();
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
  render::SafeFile file(QFile::encodeName(path).toStdString());
  StoreStatus status = file.open();
  // A short write counts as a failure, so commit is never reached with part of the bytes.
  if (status == StoreStatus::Ok && file.device()->write(bytes) != bytes.size())
    status = StoreStatus::WriteFailed;
  if (status == StoreStatus::Ok) status = file.commit();
  if (status == StoreStatus::Ok) return {};
  return QString::fromStdString(render::fileNotWritten(path.toStdString(), status));
}

}  // namespace natlight::gui
