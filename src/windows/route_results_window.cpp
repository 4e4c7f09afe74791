#include "windows/route_results_window.hpp"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <initializer_list>

#include "core/charts/route_trace.hpp"
#include "core/export/csv.hpp"
#include "core/export/route_maps.hpp"
#include "core/route/route_light.hpp"
#include "core/route/solve.hpp"
#include "core/route/texts.hpp"
#include "gui/controls.hpp"
#include "gui/grid_stretch.hpp"
#include "gui/message.hpp"
#include "gui/print_dialog.hpp"
#include "gui/save_dialog.hpp"
#include "print/route_source.hpp"
#include "windows/chart_window.hpp"
#include "windows/grid_texts.hpp"
#include "windows/mode_mark.hpp"
#include "windows/route_input_window.hpp"
#include "windows/takeoff_window.hpp"

namespace natlight {

namespace {

constexpr int kDesignWidth = 812;
constexpr int kDesignHeight = 590;
constexpr int kGridRowHeight = 20;

QFont labelFont(int pixels) { return gui::designFont(QStringLiteral("MS Sans Serif"), pixels, true); }

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Label11 leaves runs of blanks for the hour and the minute labels, which sit
// at fixed places over them. Our font's blanks are narrower than the design's,
// so they are widened until the words after the gaps ("час", "мин") clear two
// digits of the labels in the gaps.
void fitGaps(QLabel* text, std::initializer_list<QLabel*> inGaps) {
  const QString s = text->text();
  QFont font = text->font();
  for (int extra = 0; extra <= 8; ++extra) {
    font.setWordSpacing(extra);
    const QFontMetrics fm(font);
    bool clear = true;
    int from = 0;
    for (QLabel* gap : inGaps) {
      const int blanks = s.indexOf(QStringLiteral("   "), from);
      int word = blanks;
      while (word < s.size() && s[word] == QLatin1Char(' ')) ++word;
      from = word;
      const int digitsEnd = gap->x() + QFontMetrics(gap->font()).horizontalAdvance(QStringLiteral("00")) + 4;
      if (text->x() + fm.horizontalAdvance(s.left(word)) < digitsEnd) clear = false;
    }
    if (clear) break;
  }
  text->setFont(font);
  text->adjustSize();
}

}  // namespace

TAstroForm6::TAstroForm6(TAstroForm5* input, QWidget* parent) : gui::Form(parent), input_(input) {
  setObjectName(QStringLiteral("AstroForm6"));
  setWindowTitle(TAstroForm5::taskCaption());
  setNoCaptionButtons();
  // As wide as the design; as high as the screen lets the grids show their
  // rows, and the user may make it higher or lower down to the design.
  setMinimumSize(kDesignWidth, kDesignHeight);
  setMaximumWidth(kDesignWidth);
  resize(kDesignWidth, kDesignHeight);
  setFont(gui::designFont(QStringLiteral("Arial"), 13, true));
  gui::setTextColor(this, gui::color::navy);

  auto label = [&](const char* name, const QString& text, int left, int top, int pixels,
                   const QColor& color = gui::color::navy) {
    return gui::makeLabel(this, name, text, left, top, labelFont(pixels), color);
  };

  // Header: "при взлете в HH час MM мин D МЕСЯЦА YYYY года / время ЗОНА СЕЗОН".
  Label10 = label("Label10", QStringLiteral("УСЛОВИЯ  ЕСТЕСТВЕННОГО   ОСВЕЩЕНИЯ"), 168, 10, 19);
  Label11 = label("Label11", QStringLiteral("при  взлете  в          час          мин"), 144, 42, 16);
  Label12 = label("Label12", QString(), 280, 40, 16);
  Label13 = label("Label13", QString(), 360, 40, 16);
  Label14 = label("Label14", QString(), 440, 40, 16);
  Label15 = label("Label15", QString(), 472, 45, 13);
  Label16 = label("Label16", QString(), 568, 42, 16);
  Label17 = label("Label17", QStringLiteral("года"), 616, 44, 16);
  fitGaps(Label11, {Label12, Label13});
  Label18 = label("Label18", QStringLiteral("время"), 240, 71, 16);
  Label19 = label("Label19", QString(), 320, 70, 16);
  Label20 = label("Label20", QString(), 480, 71, 16);

  Bevel1 = gui::place(new QFrame, this, "Bevel1", 104, 103, 593, 33);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label9 = label("Label9", QStringLiteral("УСЛОВИЯ  ЕСТЕСТВЕННОГО  ОСВЕЩЕНИЯ   НА   АЭРОДРОМАХ"), 120, 111,
                 16, gui::color::red);
  Tabl1 = gui::place(new gui::StringGrid(10, 4), this, "Tabl1", 56, 151, 705, 100);
  Tabl1->setColWidths({2, 38, 105, 64, 67, 75, 77, 80, 68, 99});

  Bevel2 = gui::place(new QFrame, this, "Bevel2", 64, 271, 689, 33);
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label8 = label("Label8", QStringLiteral("УСЛОВИЯ   ЕСТЕСТВЕННОГО   ОСВЕЩЕНИЯ   ПРИ  ПОЛЕТЕ  ПО  МАРШРУТУ"),
                 80, 279, 16, gui::color::red);
  Tabl2 = gui::place(new gui::StringGrid(13, 3), this, "Tabl2", 16, 319, 777, 124);
  Tabl2->setColWidths({2, 38, 111, 65, 67, 51, 54, 51, 50, 111, 47, 47, 49});

  for (gui::StringGrid* g : {Tabl1, Tabl2}) {
    g->setDefaultRowHeight(kGridRowHeight);
    g->setFixedRows(1);
    g->setShowGrid(true);
  }
  for (int col = 0; col < 10; ++col)
    Tabl1->setCell(col, 0, QString::fromUtf8(kAirfieldResultHeadings[col].data()));
  for (int col = 0; col < 13; ++col)
    Tabl2->setCell(col, 0, QString::fromUtf8(kRouteResultHeadings[col].data()));
  pinHeadingRow(Tabl1, kGridRowHeight);
  pinHeadingRow(Tabl2, kGridRowHeight);

  // The outer buttons where they have always been; the charts and the
  // take-off windows side by side between them, before the printout.
  ExitBtn = gui::place(new QPushButton(QStringLiteral("НАЗАД")), this, "ExitBtn", 70, 487, 120, 32);
  GraphBtn = gui::place(new QPushButton(QStringLiteral("ГРАФИК")), this, "GraphBtn", 206, 487, 120, 32);
  ScanBtn = gui::place(new QPushButton(QStringLiteral("ОКНА ВЫЛЕТА")), this, "ScanBtn", 342, 487, 130, 32);
  PrnBtn = gui::place(new QPushButton(QStringLiteral("ПЕЧАТЬ")), this, "PrnBtn", 488, 487, 120, 32);
  SaveBtn = gui::place(new QPushButton(QStringLiteral("СОХРАНИТЬ")), this, "SaveBtn", 622, 487, 120, 32);
  // Enter in a field or cell is not a click on any button of the window.
  for (QPushButton* b : {ExitBtn, GraphBtn, ScanBtn, PrnBtn, SaveBtn}) b->setAutoDefault(false);
  connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
  connect(GraphBtn, &QPushButton::clicked, this, [this] { GraphBtnClick(); });
  connect(ScanBtn, &QPushButton::clicked, this, [this] { ScanBtnClick(); });
  connect(PrnBtn, &QPushButton::clicked, this, [this] { PrnBtnClick(); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  // Under the buttons, in the room the design leaves there.
  LightLabel = label("LightLabel", QString::fromUtf8(kDarkestCaption), 70, 538, 13);
  LightEdit = gui::place(new QLineEdit, this, "LightEdit", 290, 534, 452, 24);
  LightEdit->setReadOnly(true);
  LightEdit->setFocusPolicy(Qt::ClickFocus);
  LightLabel->setBuddy(LightEdit);
  ModeLabel = makeModeLabel(this, 804, 4);
  stretch_ = std::make_unique<gui::GridStretch>(this, kDesignHeight, std::initializer_list{Tabl1, Tabl2});
}

TAstroForm6::~TAstroForm6() = default;

void TAstroForm6::FormCreate() { setDesignPos(0, 0); }

void TAstroForm6::resizeEvent(QResizeEvent* e) {
  gui::Form::resizeEvent(e);
  if (stretch_) stretch_->apply(height());
}

void TAstroForm6::showEvent(QShowEvent* e) {
  gui::Form::showEvent(e);
  opened_ = true;
}

// Each solve's tables get a window as high as they need, as far as the
// screen's working area allows, in the screen's top left corner.
void TAstroForm6::fitToTables() {
  const QMargins frame = frameMarginsGuess();
  const int room = availableArea().height() - frame.top() - frame.bottom();
  const int height = std::max(kDesignHeight, std::min(room, stretch_->neededHeight()));
  resize(kDesignWidth, height);
  stretch_->apply(height);
  setDesignPos(0, 0);
}

// Copies the route core's texts for the last solve into the labels and grids.
void TAstroForm6::FormActivate() {
  view_ = BuildResultsView(input_->LastSolution().module, input_->LastSolution().grid_lines);
  const RouteHeaderTexts& h = view_.header;
  for (auto [label, text] : {std::pair{Label12, &h.hour},
                             {Label13, &h.minute},
                             {Label14, &h.day},
                             {Label15, &h.month},
                             {Label16, &h.year},
                             {Label19, &h.zone},
                             {Label20, &h.season}}) {
    label->setText(fromStd(*text));
    label->adjustSize();
  }
  setGridTexts(Tabl1, view_.airfields);
  setGridTexts(Tabl2, view_.route);
  LightEdit->clear();
  if (!input_->LastSolution().module.points.empty())
    LightEdit->setText(fromStd(DarkestText(RouteLightOf(input_->SolvedInput(), input_->LastSolution()))));
  LightEdit->setCursorPosition(0);
  // Sized when it opens for a solve, not again when a box over it closes.
  if (opened_) fitToTables();
  opened_ = false;
  showMode(ModeLabel, input_->LastSolution().module.task.Mode);
}

print::RoutePrintout TAstroForm6::printout() const {
  return print::routePrintoutOf(input_->SolvedInput(), view_, input_->LastSolution());
}

// The printout of the input solved and of the tables shown, as the command
// line prints it.
void TAstroForm6::PrnBtnClick() {
  const gui::PrintOutcome outcome = gui::printRouteResults(this, printout());
  if (outcome.status == gui::PrintOutcome::Status::Failed) gui::errorBox(this, outcome.error);
}

// Both tables as CSV, or the printout as a PDF file.
void TAstroForm6::SaveBtnClick() {
  const std::optional<gui::SaveTarget> target =
      gui::askSaveTarget(this, fromStd(RouteCsvName(input_->LastSolution().module, view_)), true);
  if (!target) return;
  QString error;
  switch (target->format) {
    case gui::SaveFormat::Csv:
      error = gui::writeWholeFile(target->path,
                                  QByteArray::fromStdString(RouteCsv(input_->LastSolution().module, view_)));
      break;
    case gui::SaveFormat::Pdf:
      error = fromStd(render::writeRoutePdf(QFile::encodeName(target->path).toStdString(), printout()));
      break;
    case gui::SaveFormat::Kml:
    case gui::SaveFormat::Gpx: {
      // The route for map programs (ЭКСПОРТ).
      const RouteMapData map = RouteMapDataOf(input_->SolvedInput(), input_->LastSolution());
      const std::string text = target->format == gui::SaveFormat::Kml ? RouteKml(map) : RouteGpx(map);
      error = gui::writeWholeFile(target->path, QByteArray::fromStdString(text));
      break;
    }
  }
  if (!error.isEmpty()) gui::errorBox(this, error);
}

void TAstroForm6::GraphBtnClick() {
  if (!chart_) chart_ = new TChartForm(this);
  chart_->showRoute(RouteChartOf(input_->SolvedInput(), input_->LastSolution()),
                    input_->LastSolution().module.task.Mode);
  chart_->ShowModal();
}

void TAstroForm6::ScanBtnClick() {
  if (!scan_) scan_ = new TScanForm(input_, this);
  scan_->ShowModal();
}

void TAstroForm6::ExitBtnClick() { Close(); }

}  // namespace natlight
