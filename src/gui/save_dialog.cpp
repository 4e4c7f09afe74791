#include "gui/save_dialog.hpp"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "gui/print_dialog.hpp"
#include "render/render_messages.hpp"
#include "render/safe_file.hpp"

namespace natlight::gui {

namespace {

SaveDialogHook& dialogHook() {
  static SaveDialogHook hook;
  return hook;
}

const QString kCsvFilter = QStringLiteral("Таблица CSV (*.csv)");
const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf)");

}  // namespace

void setSaveDialogHook(SaveDialogHook hook) { dialogHook() = std::move(hook); }

std::optional<SaveTarget> askSaveTarget(QWidget* parent, const QString& suggestedName) {
  if (dialogHook()) return dialogHook()(suggestedName);
  ensureRussianQtTexts();
  QFileDialog dialog(parent, QStringLiteral("Сохранить таблицу"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({kCsvFilter, kPdfFilter});
  dialog.selectFile(suggestedName + QStringLiteral(".csv"));
  // The name follows the form chosen, so that the file is what its suffix says.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return;
    const QFileInfo file(chosen.first());
    dialog.selectFile(file.completeBaseName() +
                      (filter == kPdfFilter ? QStringLiteral(".pdf") : QStringLiteral(".csv")));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  SaveTarget target{dialog.selectedFiles().first(), SaveFormat::Csv};
  const QString suffix = QFileInfo(target.path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) {
    target.format = SaveFormat::Pdf;
  } else if (suffix != QLatin1String("csv")) {
    target.format = dialog.selectedNameFilter() == kPdfFilter ? SaveFormat::Pdf : SaveFormat::Csv;
    if (suffix.isEmpty())
      target.path += target.format == SaveFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".csv");
  }
  return target;
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
  render::SafeFile file(QFile::encodeName(path).toStdString());
  const bool written = file.open() && file.device()->write(bytes) == bytes.size() && file.commit();
  if (written) return {};
  return QString::fromStdString(
      render::MessageWith(render::RenderMessage::PrintFileNotWritten, {path.toStdString()}));
}

}  // namespace natlight::gui
