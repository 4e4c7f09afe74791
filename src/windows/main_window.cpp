/*
 * Builds the main window: a menu bar with the about item and the checkable precise-mode item, a
 * five-item task list, and buttons that open the chosen task, show a read-only help text in place
 * of the controls, or write an exit status file and close. taskNumber_ picks the entry of tasks_,
 * which setTaskWindows must fill before "ДАЛЕЕ" opens anything. Each activation hides the task
 * windows and takes the number from the list again. The precise mode is read from QSettings at
 * construction, stored on each toggle and announced through solarModeChanged.
 */
#include "windows/main_window.hpp"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolTip>
#include <algorithm>
#include <string>

#include "core/astro/solar_mode.hpp"
#include "core/store/file_access.hpp"
#include "core/text/messages.hpp"
#include "gui/controls.hpp"
#include "gui/message.hpp"
#include "windows/message_boxes.hpp"

namespace natlight {

namespace {
// A run of n spaces, used to pad the help lines and the title.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
}  // namespace

QStringList TMainForm::helpLines() {
  struct Line {
    int before;
    const char* text;
    int after;
  };
  // Each entry is padded with `before` spaces in front and `after` spaces behind: {85,
  // "ВНИМАНИЕ!", 2} becomes 85 spaces, the word and 2 spaces. Entries with empty text give lines
  // of only that many spaces.
  static const Line lines[] = {
      {0, "", 0},
      {17, "Для выбора варианта расчетов пометьте на форме \"ВАРИАНТЫ РАСЧЕТОВ\" с помощью", 1},
      {9, "мышки  кнопку  нужного  варианта   и нажмите   кнопку \"ДАЛЕЕ\".", 0},
      {18, "Кнопка \"ВЫХОД \"  на форме  выбора  варианта  расчетов предназначена для выхода из", 1},
      {8, "задачи , а  кнопка \"НАЗАД\" на  последующих формах -  для  возврата   в  форму  и   выбора", 1},
      {9, "варианта    расчетов.", 0},
      {0, "", 0},
      {0, "", 0},
      {85, "ВНИМАНИЕ!", 2},
      {24, "ЮЖНУЮ ШИРОТУ И ЗАПАДНУЮ ДОЛГОТУ ВВОДИТЬ СО ЗНАКОМ \"МИНУС\".", 1},
      {19, "ШИРОТУ РАЗРЕШАЕТСЯ ВВОДИТЬ В ПРЕДЕЛАХ  от -70 до 90 гр, А ДОЛГОТУ", 1},
      {19, "- В ПРЕДЕЛАХ  от -180 до 180 гр.", 0},
      {0, "", 0},
      {17, "В программе автоматически учитывается, что в России   и некоторых  странах СНГ исполь-", 0},
      {9, "зуется декретное время, т.е. часы переведены относительно поясного времени на  1 час", 1},
      {9, "вперед.", 1},
      {16, "Для выполнения расчетов по летнему времени,  когда  часы  переведены вперед еще на 1", 0},
      {8, "час, необходимо  ввести признак  учета  перехода на летнее время.", 1},
      {1, "", 0},
      {17, "Вариант \"ЛУНА И ЕСТЕСТВЕННАЯ ОСВЕЩЕННОСТЬ\" - восход и заход Луны и освещенность ночью.", 0},
      {17, "Порог освещенности (лк) делит ночь на части светлее и темнее его, например 0.0022 лк.", 0},
      {17, "Состояние неба: 1 - ясно, 2 - тонкая облачность, 3 - средняя, 10 - сплошная плотная.", 0},
      {17, "Кнопка \"ИМПОРТ\" на форме маршрута загружает план полета: GPX, FPL, LNMPLN или ИКАО.", 0},
      {17, "Кнопка \"СОХРАНИТЬ\" записывает таблицу (CSV), распечатку (PDF), маршрут и в KML, GPX.", 0},
      {0, "", 0},
      {17, "Пункт меню \"Точный расчет\" ведет все расчеты по современной теории движения", 1},
      {8, "Солнца на момент каждого события и по реальному календарю (29 февраля 1900 и 2100 гг.", 0},
      {8, "в нем нет); выбор запоминается до следующего запуска.", 0},
      {0, "", 0},
  };
  QStringList out;
  // The texts are read as UTF-8; the constructor joins the lines with '\n' into Memo1.
  for (const Line& l : lines) out << blanks(l.before) + QString::fromUtf8(l.text) + blanks(l.after);
  return out;
}

QString TMainForm::preciseModeHint() {
  return QStringLiteral(
      "Расчет по современной теории движения Солнца на момент каждого события,\n"
      "по реальному календарю (без 29 февраля 1900 и 2100 гг.).\n"
      "Без отметки - расчет по исходным формулам.");
}

TMainForm::TMainForm(QWidget* parent) : gui::Form(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(blanks(38) +
                 QStringLiteral("КОМПЛЕКС  ЗАДАЧ  ПО  ОЦЕНКЕ  УСЛОВИЙ  ЕСТЕСТВЕННОГО  ОСВЕЩЕНИЯ"));
  setWindowIcon(QIcon(sunPicture(32, 32)));
  setMainWindowFrame();
  // Escape would close a dialog and so end the program at once; the main
  // window is left through its exit buttons (or its frame's close button).
  setEscapeCloses(false);
  setCentred(true);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  N1 = MainMenu1->addAction(QStringLiteral("О программе"));
  N1->setObjectName(QStringLiteral("N1"));
  N2 = new QAction(this);
  N2->setObjectName(QStringLiteral("N2"));
  N2->setCheckable(true);
  N2->setToolTip(preciseModeHint());
  // Restored before connectHandlers runs, so setting the check here neither stores it back nor
  // emits solarModeChanged; a missing key gives the unchecked default mode.
  N2->setChecked(QSettings(kSettingsName, kSettingsName).value(kPreciseModeKey, false).toBool());
  // Called here because N2Toggled, which marks the text on every change, is not connected yet.
  markPreciseItem();
  MainMenu1->addAction(N2);
  MainMenu1->installEventFilter(this);  // a menu bar shows no tooltips of its own
  // The menu's own height is added to the 612-pixel design height, so the client area below it
  // keeps the full 804 by 612.
  const int menuH = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, 804, menuH);
  setClientSize(804, 612 + menuH);

  // The client area below the menu; design positions are measured from it.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setGeometry(0, menuH, 804, 612);

  const QFont heading = gui::designFont(QStringLiteral("MS Sans Serif"), 19, true);
  const QFont text = gui::designFont(QStringLiteral("MS Sans Serif"), 16, true);

  Label1 = gui::makeLabel(client, "Label1", QStringLiteral("ВАРИАНТЫ    РАСЧЕТОВ"), 0, 40, heading,
                          gui::color::navy);
  // Stretched to the full width so that the horizontal centring centres the heading in the window.
  Label1->setGeometry(0, 40, 804, Label1->height());
  Label1->setAlignment(Qt::AlignHCenter);

  RadioGroup1 = gui::place(
      new gui::RadioGroup(
          QString(),
          {QStringLiteral("Расчет  условий   естественного  освещения  на   аэродромах  и  на  маршруте"),
           QStringLiteral("Расчет  восхода  и захода Солнца, рассвета и темноты  и телевизионного дня"),
           QStringLiteral("Расчет  условий  естественного   освещения   в  заданном   пункте   на   месяц"),
           QStringLiteral(
               "Расчет   высоты,   азимута   и   курсового   угла   Солнца   в   заданном   пункте"),
           QStringLiteral(
               "Расчет  восхода  и  захода  Луны  и  естественной  освещенности  ночью  в  пункте")}),
      client, "RadioGroup1", 40, 88, 724, 300);
  RadioGroup1->setFont(text);
  gui::setTextColor(RadioGroup1, gui::color::navy);
  // Item 0 is task 1, the same as taskNumber_'s initial value.
  RadioGroup1->setItemIndex(0);

  // Every button starts on the row at y 440 with a 150 by 36 size; some are moved afterwards.
  auto button = [&](const char* name, const QString& caption, int x) {
    auto* b = gui::place(new QPushButton(caption), client, name, x, 440, 150, 36);
    b->setFont(text);
    return b;
  };
  Button1 = button("Button1", QStringLiteral("ДАЛЕЕ"), 110);
  Button3 = button("Button3", QStringLiteral("ПОМОЩЬ"), 327);
  BitBtn1 = button("BitBtn1", QStringLiteral("ВЫХОД"), 544);
  gui::setTextColor(BitBtn1, gui::color::red);
  // Same x as Button3; the move below puts it on a row of its own under the others.
  BitBtn2 = button("BitBtn2", QStringLiteral("НАЗАД"), 327);
  BitBtn2->move(327, 500);
  // Enter in the window presses "ДАЛЕЕ".
  Button1->setDefault(true);

  // Covers nearly the whole client area; hidden until "ПОМОЩЬ" is pressed, then raised over the
  // task list.
  Memo1 = gui::place(new QPlainTextEdit, client, "Memo1", 8, 8, 788, 500);
  Memo1->setReadOnly(true);
  Memo1->setFont(gui::designFont(QStringLiteral("MS Sans Serif"), 13, true));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setPlainText(helpLines().join(QLatin1Char('\n')));
  Memo1->hide();
  Button4 = button("Button4", QStringLiteral("НАЗАД"), 327);
  // Below the memo, whose bottom edge is at y 508.
  Button4->move(327, 530);
  Button4->hide();

  // Connected last, so the setters above (item index, check state) run none of the handlers.
  connectHandlers();
}

// Each control's change runs the rule the window keeps for it.
void TMainForm::connectHandlers() {
  connect(RadioGroup1, &gui::RadioGroup::itemIndexChanged, this, &TMainForm::RadioGroup1Click);
  connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TMainForm::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TMainForm::Button4Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
  connect(N1, &QAction::triggered, this, &TMainForm::N1Click);
  connect(N2, &QAction::toggled, this, &TMainForm::N2Toggled);
}

void TMainForm::setTaskWindows(const TaskWindows& windows) {
  // The array follows the list's order, so task n is tasks_[n - 1]; the route results window is
  // not in the list and is kept only to be hidden.
  tasks_ = {windows.routeInput, windows.dailyEvents, windows.monthTable, windows.sunPosition, windows.moon};
  routeResults_ = windows.routeResults;
}

// The menu bar's items show their tooltips where the pointer rests on them.
bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
  // Every tooltip event on the menu bar is handled here and eaten by the true return.
  if (watched == MainMenu1 && e->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(e);
    QAction* item = MainMenu1->actionAt(help->pos());
    // A QAction with no tooltip of its own returns its text, so N1 shows no tip while N2 shows
    // preciseModeHint.
    if (item && !item->toolTip().isEmpty() && item->toolTip() != item->text())
      QToolTip::showText(help->globalPos(), item->toolTip(), MainMenu1, MainMenu1->actionGeometry(item));
    else
      QToolTip::hideText();
    return true;
  }
  return gui::Form::eventFilter(watched, e);
}

void TMainForm::FormCreate() {
  setDesignPos(102, 172);
  // The task list has the focus from the start, so the arrow keys choose a
  // task at once.
  if (QRadioButton* item = RadioGroup1->item(std::max(0, RadioGroup1->ItemIndex())))
    item->setFocus(Qt::OtherFocusReason);
}

void TMainForm::FormActivate() {
  // Any task window still showing when the main window comes back is hidden, as is the route
  // results window.
  for (gui::Form* f : tasks_)
    if (f && f->isVisible()) f->hide();
  if (routeResults_ && routeResults_->isVisible()) routeResults_->hide();
  // The task follows the item shown, so "ДАЛЕЕ" opens what the user sees chosen.
  taskNumber_ = RadioGroup1->ItemIndex() >= 0 ? RadioGroup1->ItemIndex() + 1 : 1;
}

void TMainForm::RadioGroup1Click(int index) {
  // A -1 index leaves the previous task number in place.
  if (index >= 0) taskNumber_ = index + 1;
}

void TMainForm::Button1Click() {
  // taskNumber_ stays in 1..5 while the list has five items; an entry left null by setTaskWindows
  // opens nothing.
  gui::Form* f = tasks_[static_cast<size_t>(taskNumber_ - 1)];
  if (f) f->ShowModal();
}

void TMainForm::Button3Click() {
  // Help mode: the memo and its "НАЗАД" are raised over the task list while the four main buttons
  // are hidden; Button4Click undoes each step.
  Memo1->show();
  Memo1->raise();
  Button4->show();
  Button4->raise();
  Button1->hide();
  BitBtn1->hide();
  BitBtn2->hide();
  Button3->hide();
}

void TMainForm::Button4Click() {
  Memo1->hide();
  Button4->hide();
  Button1->show();
  BitBtn1->show();
  BitBtn2->show();
  Button3->show();
}

// The status line and CR LF replace the file whole, as every stored file is
// replaced (file_access.hpp); a refusal or failure is told and the window stays.
void TMainForm::leaveWith(const char* status) {
  // For "ВЫХОД" the file holds "1001" followed by CR LF.
  const StoreStatus written = ReplaceFile(kExitStatusFile, std::string(status) + "\r\n");
  if (written != StoreStatus::Ok) {
    gui::errorBox(this, QString::fromStdString(MessageWith(Message::FileNotWritten, {kExitStatusFile}) +
                                               ": " + SaveProblemReason(written)));
    return;
  }
  // Reached only after the write succeeded.
  Close(QDialog::Accepted);
}

void TMainForm::BitBtn1Click() { leaveWith(kExitStatusQuit); }
void TMainForm::BitBtn2Click() { leaveWith(kExitStatusBack); }
void TMainForm::N1Click() { ShowInfo(this); }

// Unchecked means the Design mode.
SolarMode TMainForm::solarMode() const { return N2->isChecked() ? SolarMode::Precise : SolarMode::Design; }

// A menu bar draws no check box on its own items: the mark is in the text.
void TMainForm::markPreciseItem() {
  // The "√ " prefix stands for the check.
  N2->setText(N2->isChecked() ? QStringLiteral("√ Точный расчет") : QStringLiteral("Точный расчет"));
}

// A setting that cannot be stored leaves the mode chosen for this run.
void TMainForm::N2Toggled(bool precise) {
  markPreciseItem();
  QSettings(kSettingsName, kSettingsName).setValue(kPreciseModeKey, precise);
  // Sent after the setting is written; the mode is read back from N2, so it matches the item's
  // check.
  emit solarModeChanged(solarMode());
}

}  // namespace natlight
