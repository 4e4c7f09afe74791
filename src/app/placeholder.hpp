#pragma once
// Stand-in for a task window that is not available yet: its caption, a line
// saying so, and "НАЗАД".

#include "gui/form.hpp"

class QPushButton;

namespace natlight {

class TaskPlaceholder : public gui::Form {
  Q_OBJECT
public:
  TaskPlaceholder(const char* name, const QString& caption, QWidget* parent = nullptr);
  QPushButton* ExitBtn;
};

}  // namespace natlight
