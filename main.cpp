// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "platform/qt/command_line.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  CommandLine(DIVLAN_VERSION, "Uncover the cells of a board without hitting a mine.")
      .Handle(argc, argv);
  TApplication application(argc, argv);
  application.CreateForm(Form1);
  return application.Run();
}
