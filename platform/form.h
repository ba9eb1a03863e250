#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/win_control.h"

// A top-level window. It paints its whole tree of windowless controls
// through one host widget, routes the mouse and the keyboard to them, and
// owns the focus: one focused control or none.
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // Left, Top, Width and Height are the window's outer place on the desktop;
  // the client size is set on its own.
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // The font every control of the form paints with.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

  TNotifyEvent OnShow;
  // Fires when the client size changes after loading.
  TNotifyEvent OnResize;

  // The first showing: each panel's OnResize in creation order, then OnShow,
  // then the placing by Position, then the window is shown and activated.
  void Show();
  // Closes the window; closing the main form ends the message loop.
  void Close();

  // The focused control, or nullptr.
  TWinControl* ActiveControl() const { return focused_; }
  // Focuses a control that can take the focus; false when it can't.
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

  // Input in client coordinates, from the host widget or from a test.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseWheel(TShiftState shift, int delta) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void KeyUp(TKey key, TShiftState shift) override;
  void MouseLeave();

  // Paints every control that meets `dirty` (client coordinates).
  void PaintArea(TCanvas& canvas, const TRect& dirty);
  // Adds a rectangle of the client area to what the host paints next.
  void InvalidateArea(const TRect& rect);

  // The form forgets a control that is hidden, disabled or destroyed as
  // focused, pressed or hovered.
  void ControlGone(TControl* control);
  TControl* PressedControl() const { return pressed_; }
  void SetPressedControl(TControl* control) { pressed_ = control; }

  // The Qt side; only the platform's implementation looks inside.
  struct Host;
  Host& HostImpl() const { return *host_; }

 protected:
  void CaptionChanged() override;
  void BoundsChanged(bool resized) override;

 private:
  TForm* AsForm() const override { return const_cast<TForm*>(this); }

  // The Qt side of the form, in the host's file.
  void RequestPaint(const TRect& rect);
  void ApplyGeometry();
  void ShowWindow();
  // Asks the window system for the frame's size before the first showing.
  void MeasureFrame();
  void TakeKeyboardFocus();
  static TRect Desktop();
  // What the window system did to the window.
  void WindowMoved(int left, int top, int frameWidth, int frameHeight);
  void WindowResized(int clientWidth, int clientHeight);

  void PlaceOnDesktopCenter();
  static void CollectTabList(const TWinControl& container, std::vector<TWinControl*>& list);
  // The innermost showing control under a point of the container's client
  // area, or nullptr.
  static TControl* ControlAtPoint(const TWinControl& container, int x, int y);
  static void NotifyFirstShown(TWinControl& container);

  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  TFont font_;
  TWinControl* focused_ = nullptr;
  TControl* pressed_ = nullptr;
  TControl* hovered_ = nullptr;
  bool shownOnce_ = false;
  // Placed before the window manager's frame was known.
  bool placeOnFrame_ = false;
  bool destroying_ = false;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  // Outer size minus client size, as the window system reports it.
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  // What the host has been asked to paint and hasn't painted yet: a few
  // areas, each the union of dirty rectangles that lay close together.
  std::vector<TRect> pending_;
  std::unique_ptr<Host> host_;
};
