// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology is told a control is, in the platform's own
// terms; the window system translates them into its own.
enum class TAccessibleRole { Client, Window, Pane, StaticText, PushButton, EditableText, Table };

// What assistive technology is told of a control's state.
struct TAccessibleState {
  // Not showing: hidden, or on a hidden parent.
  bool invisible : 1 = false;
  // Disabled, or on a disabled parent.
  bool disabled : 1 = false;
  bool focusable : 1 = false;
  bool focused : 1 = false;
  // A push button shown down.
  bool pressed : 1 = false;
};

// What assistive technology may do with a control.
using TAccessibleActions = unsigned;
constexpr TAccessibleActions aaPress = 1;
constexpr TAccessibleActions aaSetFocus = 2;

class TControl;

// The cell of a table control that another control is laid over.
struct TAccessibleCellPlace {
  TControl* table = nullptr;
  int col = 0;
  int row = 0;
};
