// natlight: natural illumination calculator for flight planning.

#include <QApplication>
#include <QIcon>

#include "app/program.hpp"
#include "gui/application.hpp"
#include "windows/message_boxes.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  natlight::gui::setUpApplication(app);
  app.setWindowIcon(QIcon(natlight::sunPicture(32, 32)));
  natlight::Program program;
  program.run();
  return 0;
}
