#pragma once
// The system's standard message box (errors of file writes and the like), in
// Russian, shown modally under the program's activation rule (form.hpp): the
// window under it is activated again and runs FormActivate when it closes.
// Tests answer it through ModalWatch like any modal window.

#include <QMessageBox>
#include <QString>

namespace natlight::gui {

enum class BoxIcon { Information, Warning, Error };

// Shows the box with the given buttons and returns the button pressed
// (QMessageBox::Ok when there is only the one).
QMessageBox::StandardButton messageBox(QWidget* owner, BoxIcon icon, const QString& title,
                                       const QString& text,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// The standard error box for a failed operation (title "Ошибка"), answered
// with "Да" like the program's own boxes.
void errorBox(QWidget* owner, const QString& text);

}  // namespace natlight::gui
