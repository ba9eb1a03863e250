// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPainter>
#include <QWidget>

#include "platform/form.h"
#include "platform/form_host.h"

class AccessibilityBridge;
class ImposedStates;

// The one Qt widget of a form: a top-level window that paints the form's
// tree of windowless controls and hands the mouse and the keyboard to the
// form. Controls that need a real Qt widget (a line edit) make it a child
// of this one.
class QtFormHost : public QWidget, public FormHost {
 public:
  // `accessibility` tells assistive technology of the form's controls.
  QtFormHost(TForm& form, AccessibilityBridge& accessibility);
  ~QtFormHost() override;

  TForm& Form() const { return form_; }
  AccessibilityBridge& Accessibility() const { return accessibility_; }

  void RequestPaint(const TRect& area) override;
  void SetGeometry(int left, int top, int clientWidth, int clientHeight) override;
  void SetBorderStyle(TFormBorderStyle style) override;
  void SetTitle(const std::string& title) override;
  void Show() override;
  void Hide() override;
  void Close() override;
  void TakeKeyboardFocus() override;
  FrameExtent Frame() override;
  TRect Desktop() override;
  void RunModal(const std::function<void()>& box) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;
  void FocusChanged(TWinControl* focused) override;
  void FocusMovedWithin(TControl& control) override;
  void StateChanged(TControl& control) override;
  void ControlDestroyed(TControl& control) override;
  void Announce(const std::string& text) override;

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ReportGeometry();
  void WatchScreen();
  void KeepOnScreen();
  bool FixedSize() const { return imposed_ != nullptr; }
  void PaintBeyondForm(QPainter& painter, const QRegion& region);
  TForm& form_;
  AccessibilityBridge& accessibility_;
  // A fixed window is taken out of the states imposed on it; only a fixed
  // one has this.
  ImposedStates* imposed_ = nullptr;
  // The frame last seen around the window: the form's outer place less
  // this is where the client area goes.
  QMargins frame_;
};

// The host widget of a form, or nullptr when its host is not Qt's.
QtFormHost* HostWidget(const TForm& form);
// The form whose host is `widget`, or nullptr.
TForm* FormOfWidget(QWidget* widget);
