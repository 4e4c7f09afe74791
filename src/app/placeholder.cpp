/*
 * Builds a fixed 520 by 160 centred window with no caption buttons, showing the given caption and
 * a line saying the task is unavailable; its button closes it through the form's Close().
 */
#include "app/placeholder.hpp"

#include <QLabel>
#include <QPushButton>

#include "gui/controls.hpp"

namespace natlight {

TaskPlaceholder::TaskPlaceholder(const char* name, const QString& caption, QWidget* parent)
    : gui::Form(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setNoCaptionButtons();
  setClientSize(520, 160);
  setCentred(true);
  auto* text = gui::makeLabel(this, "Label1", QStringLiteral("Задача пока недоступна"), 0, 40,
                              gui::designFont(QStringLiteral("MS Sans Serif"), 16, true),
                              gui::color::navy);
  // Stretches the label across the whole client width so that AlignHCenter centres the text,
  // keeping the height makeLabel gave it.
  text->setGeometry(0, 40, 520, text->height());
  text->setAlignment(Qt::AlignHCenter);
  ExitBtn = gui::place(new QPushButton(QStringLiteral("НАЗАД")), this, "ExitBtn", 210, 100, 100,
                       30);
  connect(ExitBtn, &QPushButton::clicked, this, [this] { Close(); });
}

}  // namespace natlight
