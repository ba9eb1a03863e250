#include "platform/application.h"
#include "platform/qt/qt_window_system.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  TApplication application(std::make_unique<QtWindowSystem>(argc, argv), argc, argv);
  application.CreateForm(Form1);
  return application.Run();
}
