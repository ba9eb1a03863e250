// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/form_host.h"
#include "platform/win_control.h"

// A window that records what its form asks of it, so that the form's own
// logic (dirty areas, placing, focus, what it tells watchers) is tested
// without a window system. Text is measured as 7 pixels a character and 13
// high.
class FakeFormHost : public FormHost {
 public:
  FakeFormHost() : FormHost(watched) {}

  void RequestPaint(const TRect& area) override { requests.push_back(area); }
  void SetGeometry(int left, int top, int clientWidth, int clientHeight) override {
    geometry = {left, top, left + clientWidth, top + clientHeight};
  }
  void SetBorderStyle(TFormBorderStyle style) override { borderStyle = style; }
  void SetTitle(const std::string& text) override { title = text; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void Close() override { shown = false; }
  void TakeKeyboardFocus() override { ++keyboardFocusTaken; }
  FrameExtent Frame() override { return frame; }
  TRect Desktop() override { return desktop; }
  void RunModal(const std::function<void()>& box) override {
    notes.push_back("modal");
    box();
  }
  int TextWidth(const TFont& font, const std::string& text) override {
    (void)font;
    return 7 * static_cast<int>(text.size());
  }
  int TextHeight(const TFont& font) override {
    (void)font;
    return 13;
  }
  void FocusChanged(TWinControl* focused) override {
    notes.push_back("focus " + (focused != nullptr ? focused->Name() : std::string("none")));
  }
  void FocusMovedWithin(TControl& control) override {
    notes.push_back("focus within " + control.Name());
  }
  void StateChanged(TControl& control) override { notes.push_back("state " + control.Name()); }
  void ControlDestroyed(TControl& control) override {
    notes.push_back("destroyed " + control.Name());
  }
  void Announce(const std::string& text) override { notes.push_back("announce " + text); }

  // The calls a form takes from its host alone, for the tests that stand in
  // for the window system; any form's, whatever host it has.
  static void PaintArea(TForm& form, TCanvas& canvas, const TRect& dirty) {
    form.PaintArea(HostKey(), canvas, dirty);
  }
  static void Painted(TForm& form, const std::vector<TRect>& rects) {
    form.Painted(HostKey(), rects);
  }
  static TControl* PressedControl(const TForm& form) { return form.PressedControl(HostKey()); }

  std::vector<TRect> requests;
  // The client area's place: outer left and top, client size.
  TRect geometry;
  TFormBorderStyle borderStyle = bsSizeable;
  std::string title;
  bool shown = false;
  int keyboardFocusTaken = 0;
  FrameExtent frame{8, 30};
  TRect desktop{0, 0, 1280, 1024};
  std::vector<std::string> notes;
  // Someone watches the form's controls.
  bool watched = true;
};
