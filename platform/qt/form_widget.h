#pragma once

#include <QMargins>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/form.h"

// The top-level Qt widget of a form: paints the form's tree of windowless
// controls and hands the mouse and the keyboard to the form.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form);

  TForm& Form() const { return form_; }

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ReportGeometry();
  TForm& form_;
};

struct TForm::Host {
  explicit Host(TForm& form) : widget(form) {}
  FormWidget widget;
  // The frame last seen around the window: the form's outer place less
  // this is where the client area goes.
  QMargins frame;
  // The window system's side of the form's private geometry.
  static void Moved(TForm& form, int left, int top, int frameWidth, int frameHeight) {
    form.WindowMoved(left, top, frameWidth, frameHeight);
  }
  static void Resized(TForm& form, int clientWidth, int clientHeight) {
    form.WindowResized(clientWidth, clientHeight);
  }
  // The window has painted `region`: the pending areas inside it are done.
  static void Painted(TForm& form, const QRegion& region) {
    std::erase_if(form.pending_, [&region](const TRect& area) {
      return (QRegion(area.Left, area.Top, area.Width(), area.Height()) - region).isEmpty();
    });
  }
};

// The form whose host is `widget`, or nullptr.
TForm* FormOfWidget(QWidget* widget);
