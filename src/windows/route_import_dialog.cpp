/*
 * Builds the modal import dialog: four line edits prefilled from an ImportRequest, a browse button
 * that writes a chosen file into the file field, and accept and cancel buttons. askImport runs the
 * dialog and returns its trimmed field texts, or nullopt when it is not accepted.
 */
#include "windows/route_import_dialog.hpp"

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

// The edit starts without a parent; adding it to the dialog's layout gives the dialog ownership.
// The object name lets the field be found by name.
QLineEdit* field(const QString& text, const char* name) {
  auto* edit = new QLineEdit(text);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

// The members are built here in declaration order, so they exist before the body places them.
ImportDialog::ImportDialog(QWidget* parent, const ImportRequest& prefilled)
    : QDialog(parent),
      file_(field(prefilled.file, "importFile")),
      icao_(field(prefilled.icao, "importIcao")),
      speed_(field(prefilled.speed, "importSpeed")),
      height_(field(prefilled.height, "importHeight")) {
  setWindowTitle(QStringLiteral("Загрузка маршрута из плана полета"));
  // Built with the dialog as parent, this layout reparents every widget that a row adds.
  auto* form = new QFormLayout(this);

  auto* browse = new QPushButton(QStringLiteral("Выбрать..."));
  auto* fileRow = new QHBoxLayout;
  // Stretch 1 gives the path field the row's spare width, while the browse button keeps its own
  // size.
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(browse);
  form->addRow(QStringLiteral("Файл плана (GPX, Garmin .fpl, Little Navmap .lnmpln)"), fileRow);
  connect(browse, &QPushButton::clicked, this, [this] {
    // The chooser opens at whatever the file field holds; ExistingFile limits it to a single
    // existing file.
    QFileDialog open(
        this, QStringLiteral("План полета"), file_->text(),
        QStringLiteral("Планы полета (*.gpx *.fpl *.lnmpln);;GPX (*.gpx);;Garmin (*.fpl);;Little "
                       "Navmap (*.lnmpln);;Все файлы (*)"));
    open.setFileMode(QFileDialog::ExistingFile);
    // The field changes only when the chooser is accepted with a selection; cancelling leaves the
    // field as typed.
    if (gui::runModal(&open) == QDialog::Accepted && !open.selectedFiles().isEmpty())
      file_->setText(open.selectedFiles().first());
  });

  icao_->setPlaceholderText(QStringLiteral("N0320F100 5536N03717E DCT 5431N03616E DCT 55N037E"));
  form->addRow(QStringLiteral("или маршрут плана ИКАО в координатах"), icao_);
  form->addRow(QStringLiteral("Скорость, км/ч (где в плане ее нет)"), speed_);
  form->addRow(QStringLiteral("Высота полета, м (где в плане ее нет)"), height_);

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("ЗАГРУЗИТЬ"), QDialogButtonBox::AcceptRole)
      ->setObjectName(QStringLiteral("BtnOk"));
  buttons->addButton(QStringLiteral("ОТМЕНА"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("BtnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  // Fixes the width at 720 and takes the height from the layout's size hint.
  resize(720, sizeHint().height());
}

ImportRequest ImportDialog::request() const {
  // Trimming turns a field of only spaces into an empty string.
  return {file_->text().trimmed(), icao_->text().trimmed(), speed_->text().trimmed(),
          height_->text().trimmed()};
}

std::optional<ImportRequest> askImport(QWidget* parent, const ImportRequest& prefilled) {
  gui::ensureRussianQtTexts();
  ImportDialog dialog(parent, prefilled);
  // Any result other than Accepted, such as closing the window, gives nullopt.
  if (gui::runModal(&dialog) != QDialog::Accepted) return std::nullopt;
  // The fields are read after runModal returns, while the dialog still lives on the stack.
  return dialog.request();
}

}  // namespace natlight
