// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.CreateForm(Form1);
  return application.Run();
}
