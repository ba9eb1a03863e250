// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/control_types.h"

// The window system's text field behind a TEdit: editing, selection,
// clipboard and input methods are its own.
class LineEdit {
 public:
  virtual ~LineEdit() = default;

  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SelectAll() = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  // Takes the keyboard focus, so that typing goes to it.
  virtual void TakeFocus(TFocusReason reason) = 0;
  // Drops the selection, keeps the cursor, and hands the keyboard focus back
  // to the form's window.
  virtual void LoseFocus() = 0;
  // Place, visibility, enabled state and font follow the edit's, through
  // its parents.
  virtual void Sync() = 0;
};
