#pragma once
// The program's own small modal boxes: the warning boxes TF_Inf (title and
// two lines) and TF_Inf1 (title and four lines), and the about box TF_Info.
// Each Show* routine builds a fresh box, fills it, shows it modally and lets
// it free itself when it closes; the window under it is then activated again
// (its FormActivate runs).

#include <QPixmap>

#include "gui/form.hpp"

class QLabel;
class QPushButton;

namespace natlight {

class TF_Inf : public gui::Form {
  Q_OBJECT
 public:
  explicit TF_Inf(QWidget* owner = nullptr);
  QLabel* Label1;      // title line
  QLabel* Label2;      // second line
  QLabel* Label3;      // third line
  QPushButton* BtnOk;  // "Да": closes the box
};

class TF_Inf1 : public gui::Form {
  Q_OBJECT
 public:
  explicit TF_Inf1(QWidget* owner = nullptr);
  QLabel* Label1;      // title line
  QLabel* Label2;      // second line
  QLabel* Label3;      // third line
  QLabel* Label4;      // fourth line
  QLabel* Label5;      // fifth line
  QPushButton* BtnOk;  // "Да": closes the box
};

class TF_Info : public gui::Form {
  Q_OBJECT
 public:
  explicit TF_Info(QWidget* owner = nullptr);
  QPushButton* BtnOk;  // "Да": closes the box
};

// owner: the control whose event led to the message.
void ShowInf(QWidget* owner, const QString& title, const QString& line2, const QString& line3);
void ShowInf1(QWidget* owner, const QString& title, const QString& line2, const QString& line3,
              const QString& line4, const QString& line5);
void ShowInfo(QWidget* owner);

// The boxes' picture: the sun low over a horizon, in the given size.
QPixmap sunPicture(int width, int height);

}  // namespace natlight
