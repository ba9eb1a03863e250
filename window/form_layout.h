// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/control_types.h"

// Describes the form's own settings as plain data, for the layout loader to apply to a TForm1.
class TForm1;

// The window's own row of the stored layout.
struct FormLayout {
  using Handler = void (TForm1::*)(TObject* Sender);

  int left;
  int top;
  int clientWidth;
  int clientHeight;
  TFormBorderStyle borderStyle;
  std::string caption;
  TColor color;
  std::string fontName;
  int fontHeight;
  TColor fontColor;
  TPosition position;
  // Member pointers, bound to a form on loading; null leaves the event empty.
  Handler onResize;
  Handler onShow;
};

const FormLayout& Form1FormLayout();
