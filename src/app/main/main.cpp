// natlight: natural illumination calculator for flight planning.

#include <QApplication>

#include "app/program.hpp"
#include "gui/application.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  natlight::gui::setUpApplication(app);
  natlight::Program program;
  program.run();
  return 0;
}
