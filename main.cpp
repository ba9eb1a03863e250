// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "platform/native_window_system.h"
#include "window/Unit1.h"

// Starts the window system, creates the form through Form1, then hands control to Run, whose
// result becomes the exit code.
int main(int argc, char** argv) {
  const ProgramAbout about{DIVLAN_VERSION, "Uncover the cells of a board without hitting a mine."};
  TApplication application(StartNativeWindowSystem(argc, argv, about), argc, argv);
  application.CreateForm(Form1);
  return application.Run();
}
