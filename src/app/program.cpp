#include "app/program.hpp"

#include <QEventLoop>

#include "windows/daily_events_window.hpp"
#include "windows/message_boxes.hpp"
#include "windows/month_table_window.hpp"
#include "windows/moon_window.hpp"
#include "windows/route_input_window.hpp"
#include "windows/route_results_window.hpp"
#include "windows/sun_position_window.hpp"

namespace natlight {

Program::Program() {
  // Creation order: main window, the six task windows, the three boxes.
  main_ = std::make_unique<TMainForm>();
  main_->Create();
  QWidget* owner = main_.get();
  auto create = [](gui::Form* f) {
    f->Create();
    return f;
  };
  auto* days = new TAstroForm2(owner);
  auto* month = new TAstroForm3(owner);
  auto* position = new TAstroForm4(owner);
  form2_ = create(days);
  form3_ = create(month);
  form4_ = create(position);
  auto* routeInput = new TAstroForm5(owner);
  // The results window opens over the input window and stays in front of it.
  auto* routeResults = new TAstroForm6(routeInput, routeInput);
  routeInput->setResultsWindow(routeResults);
  form5_ = create(routeInput);
  form6_ = create(routeResults);
  auto* moon = new TAstroForm7(owner);
  form7_ = create(moon);
  // The start-up instances of the boxes stay hidden; every message builds its own.
  create(new TF_Inf1(owner));
  create(new TF_Inf(owner));
  create(new TF_Info(owner));
  main_->setTaskWindows({.routeInput = form5_,
                         .dailyEvents = form2_,
                         .monthTable = form3_,
                         .sunPosition = form4_,
                         .routeResults = form6_,
                         .moon = form7_});
  // The task windows solve in the mode of the main window's menu item.
  auto setMode = [=](SolarMode mode) {
    days->setSolarMode(mode);
    month->setSolarMode(mode);
    position->setSolarMode(mode);
    routeInput->setSolarMode(mode);
    moon->setSolarMode(mode);
  };
  setMode(main_->solarMode());
  QObject::connect(main_.get(), &TMainForm::solarModeChanged, main_.get(), setMode);
}

Program::~Program() = default;

int Program::run() {
  QEventLoop loop;
  QObject::connect(main_.get(), &QDialog::finished, &loop, &QEventLoop::quit);
  main_->show();
  main_->Activate();
  return loop.exec();
}

}  // namespace natlight
