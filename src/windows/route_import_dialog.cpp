#include "windows/route_import_dialog.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "gui/form.hpp"
#include "gui/print_dialog.hpp"

namespace natlight {

namespace {

ImportDialogHook& dialogHook() {
  static ImportDialogHook hook;
  return hook;
}

}  // namespace

void setImportDialogHook(ImportDialogHook hook) { dialogHook() = std::move(hook); }

std::optional<ImportRequest> askImport(QWidget* parent, const ImportRequest& prefilled) {
  if (dialogHook()) return dialogHook()(prefilled);
  gui::ensureRussianQtTexts();
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Загрузка маршрута из плана полета"));
  auto* form = new QFormLayout(&dialog);

  auto* file = new QLineEdit(prefilled.file);
  file->setObjectName(QStringLiteral("importFile"));
  auto* browse = new QPushButton(QStringLiteral("Выбрать..."));
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file, 1);
  fileRow->addWidget(browse);
  form->addRow(QStringLiteral("Файл плана (GPX, Garmin .fpl, Little Navmap .lnmpln)"), fileRow);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, file] {
    QFileDialog open(
        &dialog, QStringLiteral("План полета"), file->text(),
        QStringLiteral("Планы полета (*.gpx *.fpl *.lnmpln);;GPX (*.gpx);;Garmin (*.fpl);;Little "
                       "Navmap (*.lnmpln);;Все файлы (*)"));
    open.setFileMode(QFileDialog::ExistingFile);
    if (gui::runModal(&open) == QDialog::Accepted && !open.selectedFiles().isEmpty())
      file->setText(open.selectedFiles().first());
  });

  auto* icao = new QLineEdit(prefilled.icao);
  icao->setObjectName(QStringLiteral("importIcao"));
  icao->setPlaceholderText(QStringLiteral("N0320F100 5536N03717E DCT 5431N03616E DCT 55N037E"));
  form->addRow(QStringLiteral("или маршрут плана ИКАО в координатах"), icao);
  auto* speed = new QLineEdit(prefilled.speed);
  speed->setObjectName(QStringLiteral("importSpeed"));
  form->addRow(QStringLiteral("Скорость, км/ч (где в плане ее нет)"), speed);
  auto* height = new QLineEdit(prefilled.height);
  height->setObjectName(QStringLiteral("importHeight"));
  form->addRow(QStringLiteral("Высота полета, м (где в плане ее нет)"), height);

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("ЗАГРУЗИТЬ"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("ОТМЕНА"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  dialog.resize(720, dialog.sizeHint().height());

  if (gui::runModal(&dialog) != QDialog::Accepted) return std::nullopt;
  return ImportRequest{file->text().trimmed(), icao->text().trimmed(), speed->text().trimmed(),
                       height->text().trimmed()};
}

}  // namespace natlight
