// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/form_host.h"
#include "platform/passkey.h"
#include "platform/win_control.h"

class TCanvas;

// A top-level window. It paints its whole tree of windowless controls
// through one host window, routes the mouse and the keyboard to them, and
// owns the focus: one focused control or none.
class TForm : public TWinControl {
 public:
  // In a window of the application's window system.
  explicit TForm(TComponent* AOwner);
  // In the window `host` gives.
  TForm(TComponent* AOwner, std::unique_ptr<FormHost> host);
  ~TForm() override;

  // Left, Top, Width and Height are the window's outer place on the desktop;
  // the client size is set on its own.
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  void SetPosition(TPosition position) { position_ = position; }
  // The font every control of the form paints with.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  // Text measured in a font, outside of painting.
  int TextWidth(const TFont& font, const std::string& text) const;
  int TextHeight(const TFont& font) const;

  TNotifyEvent OnShow;
  // Fires when the client size changes after loading.
  TNotifyEvent OnResize;

  // The first showing: each panel's OnResize in creation order, then OnShow,
  // then the placing by Position, then the window is shown and activated.
  // Later showings only show and activate it.
  void Show();
  // Closes the window; closing the main form ends the message loop.
  void Close();
  // Tells a screen reader what just happened, where nothing on the screen
  // takes the focus to say it; nothing is shown.
  void Announce(const std::string& text);

  // The focused control, or nullptr.
  TWinControl* ActiveControl() const { return focused_; }
  // Focuses a control that can take the focus; false when it can't, or when
  // the code that ran on the way moved the focus elsewhere.
  bool FocusControl(TWinControl* control, TFocusReason reason);
  // Every control that can take the focus, in tab order: by parent, depth
  // first, each parent's children by TabOrder, then by creation.
  std::vector<TWinControl*> TabList() const;
  // Tab and Shift+Tab: the next or previous in TabList, wrapping.
  void SelectNext(bool forward);
  // The window is active again: with nothing focused, focus the first
  // control in tab order that can take it.
  void Activate();
  // The control after (or before) `control` in the tab order of its parent's
  // controls, wrapping; `control` itself when it is the only one, nullptr
  // when there is none. The arrow keys between buttons use it.
  TWinControl* NextInParent(const TWinControl* control, bool forward) const;
  // Runs a modal box's loop; when it has closed, the window is active again
  // and the focus is decided, before this returns.
  void RunModal(const std::function<void()>& box);

  // Input in client coordinates, from the host or from a test. Only the
  // left button presses (captures the mouse) and focuses; the others go to
  // the control under the pointer.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseWheel(TShiftState shift, int delta) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void KeyUp(TKey key, TShiftState shift) override;

  // For the host alone.
  // Paints every control that meets `dirty` (client coordinates): children
  // in z-order over their parents, each clipped to its parent's client area.
  void PaintArea(Passkey<FormHost> key, TCanvas& canvas, const TRect& dirty);
  // The host painted these rectangles: the pending areas they cover are done.
  void Painted(Passkey<FormHost> key, const std::vector<TRect>& rects);
  // What the window system did to the window.
  void WindowMoved(Passkey<FormHost> key, int left, int top, FrameExtent frame);
  void WindowResized(Passkey<FormHost> key, int clientWidth, int clientHeight);
  // The control that has the mouse captured, or nullptr.
  TControl* PressedControl(Passkey<FormHost> key) const {
    (void)key;
    return pressed_;
  }

  // For the controls alone.
  // Adds a rectangle of the client area to what the host paints next.
  void InvalidateArea(Passkey<TControl> key, const TRect& rect);
  // The form forgets a control that is hidden, disabled or destroyed as
  // focused or pressed, and ends a press inside it.
  void ControlGone(Passkey<TControl> key, TControl* control) {
    (void)key;
    // A control that never held others contains only itself: no walk up
    // from the pressed and the focused control is needed.
    if (control->flags_.holdsControls || control == pressed_ || control == focused_) {
      ForgetGoneControl(control);
    }
  }
  // To tell the host's watchers what changed.
  void ControlStateChanged(Passkey<TControl> key, TControl& control) {
    (void)key;
    if (host_->Watched() && !destroying_) {
      host_->StateChanged(control);
    }
  }
  void ControlFocusMovedWithin(Passkey<TControl> key, TControl& control) {
    (void)key;
    if (host_->Watched() && &control == focused_) {
      host_->FocusMovedWithin(control);
    }
  }
  void ControlDestroyed(Passkey<TControl> key, TControl& control) {
    (void)key;
    if (host_->Watched()) {
      host_->ControlDestroyed(control);
    }
  }

  // Fills the client area with the form's colour.
  void Paint(TCanvas& canvas) override;
  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Window; }

 protected:
  void CaptionChanged() override;
  // Hiding the form hides its window.
  void VisibleChanged() override;
  void BoundsChanged(bool resized) override;

 private:
  // A const question whose answer may be changed, as Parent()'s may.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  TForm* AsForm() const override { return const_cast<TForm*>(this); }

  // The control under a point of the client area that input goes to: the
  // innermost showing one, topmost first; nullptr over the form itself.
  TControl* ControlAtPoint(int x, int y) const;
  void ApplyGeometry();
  void PlaceOnDesktopCenter();
  void SetFocused(TWinControl* control);
  // ControlGone for a control that may contain the pressed or the focused one.
  void ForgetGoneControl(TControl* control);
  // Paints `control`, whose top-left corner is at (left, top), and what is
  // on it, within `clip`; all in client coordinates.
  void PaintControl(TCanvas& canvas, TControl& control, int left, int top, const TRect& clip);
  // Adds what can take the focus inside `container` to `list`, in tab order;
  // with `firstOnly`, stops at the first, and tells whether it found one.
  static bool CollectTabList(const TWinControl& container, std::vector<TWinControl*>& list,
                             bool firstOnly = false);
  static void NotifyFirstShown(TWinControl& container);

  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  TFont font_;
  TWinControl* focused_ = nullptr;
  TControl* pressed_ = nullptr;
  bool shownOnce_ = false;
  // Placed before the window manager's frame was known.
  bool placeOnFrame_ = false;
  bool destroying_ = false;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  // Outer size minus client size, as the window system reports it.
  FrameExtent frame_;
  // What the host has been asked to paint and hasn't painted yet: a few
  // areas, each the union of dirty rectangles that lay close together.
  std::vector<TRect> pending_;
  std::unique_ptr<FormHost> host_;
};
