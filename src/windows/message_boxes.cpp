/*
 * Builds the program's three small modal boxes on a common layout: a raised panel filling the
 * client area, the drawn sun picture on the left, bold labels on the right and a "Да" button that
 * accepts the box. The Show* functions build a box parented to the owner's top-level window, set
 * its texts, let fitTexts grow the box for long lines, run it modally and delete it afterwards.
 * fitTexts finds the panel and the button by their object names "Panel1" and "BtnOk", so the
 * builders must keep those names.
 */
#include "windows/message_boxes.hpp"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/version.hpp"
#include "gui/controls.hpp"

namespace natlight {

using gui::color::navy;
using gui::color::purple;
using gui::color::red;

namespace {

// Covers the whole client area; its size is what fitTexts grows and copies back to the client
// size.
QFrame* raisedPanel(QWidget* form, int w, int h) {
  auto* panel = new QFrame(form);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(0, 0, w, h);
  return panel;
}

QLabel* picture(QWidget* parent, int x, int y, int w, int h) {
  auto* img = new QLabel(parent);
  img->setObjectName(QStringLiteral("Image1"));
  img->setGeometry(x, y, w, h);
  // Drawn at the label's own size, so the picture is not scaled.
  img->setPixmap(sunPicture(w, h));
  return img;
}

// A label of fixed width with centred (or left-aligned) text.
QLabel* boxLabel(QWidget* parent, const char* name, int x, int y, int w, int px, const QColor& c,
                 Qt::Alignment align = Qt::AlignHCenter) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(gui::designFont(QStringLiteral("MS Sans Serif"), px, true));
  gui::setTextColor(l, c);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align | Qt::AlignVCenter);
  // The height is the pixel size plus 6: a 13-pixel title gets a 19-pixel label.
  l->setGeometry(x, y, w, px + 6);
  return l;
}

QPushButton* okButton(QWidget* form, QWidget* parent, int x, int y) {
  auto* b = new QPushButton(QStringLiteral("Да"), parent);
  b->setObjectName(QStringLiteral("BtnOk"));
  b->setIcon(b->style()->standardIcon(QStyle::SP_DialogYesButton));
  b->setGeometry(x, y, 75, 25);
  b->setDefault(true);
  // Each caller passes a gui::Form as form, which the cast needs; the parent may be the panel
  // instead.
  auto* f = static_cast<gui::Form*>(form);
  QObject::connect(b, &QPushButton::clicked, f, [f] { f->Close(QDialog::Accepted); });
  return b;
}

}  // namespace

QPixmap sunPicture(int w, int h) {
  QPixmap pm(w, h);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(25, 40, 110));
  sky.setColorAt(0.7, QColor(240, 150, 70));
  p.fillRect(0, 0, w, h, sky);
  // The horizon sits at 70% of the height, where the sky gradient reaches its orange; for 87 by
  // 141 it is at y 98 and the sun's radius is 17.
  int horizon = h * 7 / 10;
  int r = std::min(w, h) / 5;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 60));
  p.drawEllipse(QPoint(w / 2, horizon), r, r);
  // The ground is painted after the sun and covers its lower half, leaving a half disc on the
  // horizon.
  p.fillRect(0, horizon, w, h - horizon, QColor(40, 70, 40));
  return pm;
}

TF_Inf::TF_Inf(QWidget* owner) : gui::Form(owner) {
  setObjectName(QStringLiteral("F_Inf"));
  setWindowTitle(QStringLiteral(" Сообщение !"));
  setCloseButtonOnly();
  setClientSize(294, 157);
  setCentred(true);
  QFrame* panel = raisedPanel(this, 294, 157);
  picture(panel, 6, 8, 87, 141);
  Label1 = boxLabel(panel, "Label1", 96, 16, 192, 13, red);
  Label2 = boxLabel(panel, "Label2", 96, 52, 192, 11, navy);
  Label3 = boxLabel(panel, "Label3", 96, 72, 192, 11, navy);
  BtnOk = okButton(this, panel, 155, 116);
}

TF_Inf1::TF_Inf1(QWidget* owner) : gui::Form(owner) {
  setObjectName(QStringLiteral("F_Inf1"));
  setWindowTitle(QStringLiteral(" Сообщение !"));
  setNoCaptionButtons();
  setClientSize(295, 157);
  setDesignPos(300, 250);
  QFrame* panel = raisedPanel(this, 295, 157);
  picture(panel, 6, 8, 87, 141);
  Label1 = boxLabel(panel, "Label1", 96, 8, 194, 13, red);
  Label2 = boxLabel(panel, "Label2", 96, 34, 194, 11, navy);
  Label3 = boxLabel(panel, "Label3", 96, 52, 194, 11, navy);
  Label4 = boxLabel(panel, "Label4", 98, 70, 194, 11, navy, Qt::AlignLeft);
  Label5 = boxLabel(panel, "Label5", 98, 88, 194, 11, navy, Qt::AlignLeft);
  BtnOk = okButton(this, panel, 155, 120);
}

TF_Info::TF_Info(QWidget* owner) : gui::Form(owner) {
  setObjectName(QStringLiteral("F_Info"));
  setWindowTitle(QStringLiteral("О программе"));
  setCloseButtonOnly();
  setClientSize(510, 216);
  setCentred(true);
  QFrame* panel = raisedPanel(this, 510, 216);
  picture(panel, 6, 7, 313, 201);
  boxLabel(panel, "Label1", 322, 12, 182, 17, purple);
  boxLabel(panel, "Label2", 322, 36, 182, 17, purple);
  boxLabel(panel, "Label3", 322, 60, 182, 17, purple);
  const QStringList texts{QStringLiteral("УСЛОВИЯ"), QStringLiteral("ЕСТЕСТВЕННОГО"),
                          QStringLiteral("ОСВЕЩЕНИЯ")};
  // The labels are found again by their object names, so these names and the ones given above must
  // agree.
  for (int i = 0; i < 3; ++i) findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1))->setText(texts[i]);
  const QStringList maker{
      QStringLiteral("natlight"),
      QStringLiteral("версия %1").arg(QString::fromLatin1(kVersion)),
      QStringLiteral("Расчет естественного"),
      QStringLiteral("освещения для полетов"),
  };
  for (int i = 0; i < 4; ++i) {
    // Made with an empty name and renamed Label4 to Label7, one every 17 pixels from y 92.
    auto* l = boxLabel(panel, "", 322, 92 + i * 17, 182, 11, gui::color::black);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 4));
    // Replaces boxLabel's bold font with a plain one.
    l->setFont(gui::designFont(QStringLiteral("MS Sans Serif"), 11, false));
    l->setText(maker[i]);
  }
  BtnOk = okButton(this, panel, 375, 180);
}

namespace {
// The boxes keep the design's size for the texts it was made for. A longer
// text widens the box, as far as the screen's working area allows, and past
// that takes more lines, so that every message is read whole.
void fitTexts(gui::Form* box, const std::vector<QLabel*>& labels) {
  auto* panel = box->findChild<QFrame*>(QStringLiteral("Panel1"));
  auto* ok = box->findChild<QPushButton*>(QStringLiteral("BtnOk"));
  const auto overflow = [](const QLabel* l) {
    // Text width plus two average characters of margin, minus the label's width: a 200-pixel text
    // with 6-pixel characters in a 192-pixel label overflows by 20.
    return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->fontMetrics().averageCharWidth() -
           l->width();
  };
  int need = 0;
  for (const QLabel* l : labels) need = std::max(need, overflow(l));
  // Texts that already fit leave the design size untouched.
  if (need <= 0) return;
  const QRect area = box->availableArea().marginsRemoved(box->frameMarginsGuess());
  // The widening is capped by the working area's width less 16 pixels and the current panel width,
  // and never goes below 0.
  const int wider = std::min(need, std::max(0, area.width() - 16 - panel->width()));
  for (QLabel* l : labels) l->resize(l->width() + wider, l->height());
  int taller = 0;
  for (QLabel* l : labels) {
    // Each label is moved down by the height the wrapped labels above it gained, before its own
    // overflow is checked.
    l->move(l->x(), l->y() + taller);
    if (overflow(l) <= 0) continue;
    l->setWordWrap(true);
    const int h = l->heightForWidth(l->width());
    if (h > l->height()) {
      taller += h - l->height();
      l->resize(l->width(), h);
    }
  }
  panel->resize(panel->width() + wider, panel->height() + taller);
  // The button moves by half the widening, keeping its place relative to the centre, and down by
  // the added height.
  ok->move(ok->x() + wider / 2, ok->y() + taller);
  box->setClientSize(panel->width(), panel->height());
}

// Each box lives only while it is shown.
template <class Box>
void showAndFree(Box* box) {
  // The box must outlive runModal; deleteLater frees it once control returns to the event loop.
  box->setAttribute(Qt::WA_DeleteOnClose, false);
  gui::runModal(box);
  box->deleteLater();
}
}  // namespace

void ShowInf(QWidget* owner, const QString& title, const QString& line2, const QString& line3) {
  // Parented to the owner's top-level window; a null owner gives a box with no parent.
  auto* box = new TF_Inf(owner ? owner->window() : nullptr);
  box->Label1->setText(title);
  box->Label2->setText(line2);
  box->Label3->setText(line3);
  fitTexts(box, {box->Label1, box->Label2, box->Label3});
  showAndFree(box);
}

void ShowInf1(QWidget* owner, const QString& title, const QString& line2, const QString& line3,
              const QString& line4, const QString& line5) {
  auto* box = new TF_Inf1(owner ? owner->window() : nullptr);
  box->Label1->setText(title);
  box->Label2->setText(line2);
  box->Label3->setText(line3);
  box->Label4->setText(line4);
  box->Label5->setText(line5);
  fitTexts(box, {box->Label1, box->Label2, box->Label3, box->Label4, box->Label5});
  showAndFree(box);
}

void ShowInfo(QWidget* owner) {
  auto* box = new TF_Info(owner ? owner->window() : nullptr);
  showAndFree(box);
}

}  // namespace natlight
