#include "app/program.hpp"

#include <QEventLoop>

#include "windows/daily_events_window.hpp"
#include "windows/message_boxes.hpp"
#include "windows/month_table_window.hpp"
#include "windows/route_input_window.hpp"
#include "windows/route_results_window.hpp"
#include "windows/sun_position_window.hpp"

namespace natlight {

Program::Program() {
  // Creation order: main window, the five task windows, the three boxes.
  main_ = std::make_unique<TMainForm>();
  main_->Create();
  QWidget* owner = main_.get();
  auto create = [](gui::Form* f) {
    f->Create();
    return f;
  };
  form2_ = create(new TAstroForm2(owner));
  form3_ = create(new TAstroForm3(owner));
  form4_ = create(new TAstroForm4(owner));
  auto* routeInput = new TAstroForm5(owner);
  // The results window opens over the input window and stays in front of it.
  auto* routeResults = new TAstroForm6(routeInput, routeInput);
  routeInput->setResultsWindow(routeResults);
  form5_ = create(routeInput);
  form6_ = create(routeResults);
  // The start-up instances of the boxes stay hidden; every message builds its own.
  create(new TF_Inf1(owner));
  create(new TF_Inf(owner));
  create(new TF_Info(owner));
  main_->setTaskWindows(form5_, form2_, form3_, form4_, form6_);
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
