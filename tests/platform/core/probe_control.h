// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/win_control.h"

// Where a probe goes in its parent's client area.
struct Place {
  int left = 0;
  int top = 0;
  int width = 10;
  int height = 10;
};

// One log shared by the probes of a test, so that the order of events
// across controls shows.
using EventLog = std::vector<std::string>;

// A focusable container that fills itself with its colour and writes what
// happens to it into a log, prefixed with its name.
class Probe : public TWinControl {
 public:
  Probe(TComponent* owner, TWinControl* parent, const std::string& name, EventLog& log,
        Place place = {})
      : TWinControl(owner), log_(log) {
    SetName(name);
    SetTabStop(true);
    SetBounds(place.left, place.top, place.width, place.height);
    SetParent(parent);
  }

  int ClientOffset() const override { return clientOffset; }

  void Paint(TCanvas& canvas) override {
    Log("paint");
    if (onPaint) {
      onPaint(canvas);
    }
    canvas.Brush().SetColor(Color());
    canvas.FillRect({0, 0, Width(), Height()});
  }
  void MouseDown(TMouseButton, TShiftState, int x, int y) override { Log("down", x, y); }
  void MouseMove(TShiftState, int x, int y) override {
    if (logMoves) {
      Log("move", x, y);
    }
  }
  void MouseUp(TMouseButton, TShiftState, int x, int y) override {
    Log("up", x, y);
    // A copy: the handler may destroy this probe, and with it onMouseUp.
    if (const std::function<void()> handler = onMouseUp) {
      handler();
    }
  }
  void MouseWheel(TShiftState, int delta) override { Log("wheel " + std::to_string(delta)); }
  void KeyDown(TKey key, TShiftState shift) override {
    Log("keydown " + std::to_string(key) + (shift & ssShift ? "+shift" : ""));
  }
  void KeyUp(TKey key, TShiftState) override { Log("keyup " + std::to_string(key)); }
  void FocusEntered(TFocusReason reason) override {
    Log("enter " + ReasonName(reason));
    // Copies, as for onMouseUp.
    if (const std::function<void()> handler = onFocusEntered) {
      handler();
    }
  }
  void FocusLeft() override {
    Log("leave");
    if (const std::function<void()> handler = onFocusLeft) {
      handler();
    }
  }

  static std::string ReasonName(TFocusReason reason) {
    switch (reason) {
      case TFocusReason::Tab:
        return "tab";
      case TFocusReason::Backtab:
        return "backtab";
      case TFocusReason::Mouse:
        return "mouse";
      case TFocusReason::Activation:
        return "activation";
      case TFocusReason::Other:
        return "other";
    }
    return "?";
  }

  int clientOffset = 0;
  bool logMoves = false;
  std::function<void()> onMouseUp;
  std::function<void()> onFocusEntered;
  std::function<void()> onFocusLeft;
  std::function<void(TCanvas&)> onPaint;
  std::function<void()> onFirstShown;

 protected:
  void FirstShown() override {
    Log("first shown");
    if (onFirstShown) {
      onFirstShown();
    }
  }

 private:
  void Log(const std::string& what) { log_.push_back(Name() + " " + what); }
  void Log(const std::string& what, int x, int y) {
    Log(what + " " + std::to_string(x) + "," + std::to_string(y));
  }
  EventLog& log_;
};

// A container that doesn't take the focus itself, like a panel.
class Box : public Probe {
 public:
  Box(TComponent* owner, TWinControl* parent, const std::string& name, EventLog& log,
      Place place = {0, 0, 100, 100})
      : Probe(owner, parent, name, log, place) {
    SetTabStop(false);
  }
};

// The tab list as names, for readable expectations.
inline std::vector<std::string> TabNames(const TForm& form) {
  std::vector<std::string> names;
  for (const TWinControl* control : form.TabList()) {
    names.push_back(control->Name());
  }
  return names;
}
