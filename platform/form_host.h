// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/control_types.h"
#include "platform/font.h"
#include "platform/passkey.h"
#include "platform/rect.h"

class TControl;
class TWinControl;

// The outer size of a window less its client size: what the window system's
// frame adds.
struct FrameExtent {
  int width = 0;
  int height = 0;
};

// The window a form lives in, as the window system gives it. The form talks
// to its window through this alone; the window talks back through the form's
// public input, paint and window calls.
class FormHost {
 public:
  virtual ~FormHost() = default;

  // Paints this part of the client area when the event loop runs again;
  // never at once.
  virtual void RequestPaint(const TRect& area) = 0;
  // The outer top-left corner on the desktop, and the client size.
  virtual void SetGeometry(int left, int top, int clientWidth, int clientHeight) = 0;
  // A tool window has a title and a close box only, and keeps its size.
  virtual void SetBorderStyle(TFormBorderStyle style) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Shows the window and makes it the active one.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Closes the window as its close box does.
  virtual void Close() = 0;
  // Keys go to the window, which hands them to the form.
  virtual void TakeKeyboardFocus() = 0;
  // The frame the window system will put around the window; zero while it
  // can't tell.
  virtual FrameExtent Frame() = 0;
  // The whole desktop, over all screens.
  virtual TRect Desktop() = 0;
  // Runs `box`, whose modal loop returns once the box has closed; then this
  // window is the active one again.
  virtual void RunModal(const std::function<void()>& box) = 0;
  // Text measured in a font outside of painting, for controls that size
  // themselves to their text.
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font) = 0;

  // What changed among the form's controls, for whoever watches them from
  // outside (assistive technology). The form tells the state of a control
  // and its going only while Watched(): with no one listening, a container
  // changing many controls at once would make each call for nothing.
  bool Watched() const { return *watched_; }
  virtual void FocusChanged(TWinControl* focused) { (void)focused; }
  // The focused control moved its focus to another of its cells: a
  // table's current cell, which a screen reader reviews the table by.
  virtual void FocusMovedWithin(TControl& control) { (void)control; }
  // The control was shown, hidden, enabled or disabled; whether what is on
  // it is showing and enabled changed with it.
  virtual void StateChanged(TControl& control) { (void)control; }
  // The control is going: what TControl offers (name, parent, bounds) still
  // answers during the call, the parts of its own class are gone.
  virtual void ControlDestroyed(TControl& control) { (void)control; }
  // News of the window for whoever reads it aloud, told without moving the
  // focus.
  virtual void Announce(const std::string& text) { (void)text; }

 protected:
  // `watched` is the listener's own flag, which outlives the host.
  explicit FormHost(const bool& watched) : watched_(&watched) {}
  // What lets a host make the calls of its form that are for hosts alone.
  static Passkey<FormHost> HostKey() { return {}; }

 private:
  const bool* watched_;
};
