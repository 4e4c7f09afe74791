/*
 * Builds a QMessageBox from the program's icon kind and buttons, parented to the owner's top-level
 * window. It runs through runModal, so the activation rule and the test handlers apply. The
 * clicked button is then mapped back to a standard button.
 */
#include "gui/message.hpp"

#include <QPushButton>

#include "gui/form.hpp"

namespace natlight::gui {

QMessageBox::StandardButton messageBox(QWidget* owner, BoxIcon icon, const QString& title,
                                       const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox::Icon qicon = icon == BoxIcon::Error     ? QMessageBox::Critical
                            : icon == BoxIcon::Warning ? QMessageBox::Warning
                                                       : QMessageBox::Information;
  QMessageBox box(qicon, title, text, buttons, owner ? owner->window() : nullptr);
  box.setObjectName(QStringLiteral("messageBox"));
  // The program's own boxes are answered with "Да"; a box of one button says
  // the same.
  if (buttons == QMessageBox::Ok) box.button(QMessageBox::Ok)->setText(QStringLiteral("Да"));
  runModal(&box);
  QAbstractButton* clicked = box.clickedButton();
  // A box closed without a click, for example by Close or Escape, counts as Ok when Ok was
  // offered, and as no button otherwise.
  if (!clicked) return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
  return box.standardButton(clicked);
}

void errorBox(QWidget* owner, const QString& text) {
  messageBox(owner, BoxIcon::Error, QStringLiteral("Ошибка"), text);
}

}  // namespace natlight::gui
