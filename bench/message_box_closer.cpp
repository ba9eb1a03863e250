// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/message_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <QWindow>
#include <chrono>

// Watches the application's events for the one message box a step is expected to raise, times it
// and closes it. Arm resets the state and installs the filter before the step; the box then passes
// through birth, show, paint and destruction, and its destruction disarms the filter. CheckClosed
// and the two time readings are meant for afterwards. Problems are recorded, not thrown, while the
// box is up, so that it is closed in any case.
MessageBoxCloser::MessageBoxCloser(QString expectedText) : expected_(std::move(expectedText)) {}

MessageBoxCloser::~MessageBoxCloser() {
  Disarm();
}

void MessageBoxCloser::Arm() {
  Disarm();
  box_ = nullptr;
  boxPaints_ = 0;
  painted_ = false;
  gone_ = false;
  problem_.clear();
  armed_ = true;
  qApp->installEventFilter(this);
}

void MessageBoxCloser::Disarm() {
  if (armed_) {
    qApp->removeEventFilter(this);
    armed_ = false;
  }
}

void MessageBoxCloser::CheckClosed() const {
  // An error noted while the box was up is reported first, as it says more than the general check.
  Check(problem_.empty(), problem_);
  Check(painted_ && gone_, "a message box was shown, painted and closed");
}

double MessageBoxCloser::UntilPaintedMicros() const {
  return std::chrono::duration<double, std::micro>(paintedAt_ - bornAt_).count();
}

double MessageBoxCloser::LifeMicros() const {
  return std::chrono::duration<double, std::micro>(goneAt_ - bornAt_).count();
}

bool MessageBoxCloser::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the application passes here while armed: compare the
  // type first, it is the cheap test.
  const QEvent::Type type = event->type();
  if (box_ == nullptr) {
    // The box's constructor adds its label and buttons: its first event.
    if (type == QEvent::ChildAdded) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        bornAt_ = Clock::now();
        box_ = box;
        connect(box, &QObject::destroyed, this, [this] {
          goneAt_ = Clock::now();
          gone_ = true;
          Disarm();
        });
      }
    }
    // Returning false lets the event go on to its receiver; the filter only watches.
    return false;
  }
  if (watched == box_) {
    if (type == QEvent::Paint) {
      ++boxPaints_;
    } else if (type == QEvent::Show) {
      // Put off to the event loop, because at the Show event the box has not been painted yet.
      QTimer::singleShot(0, this, [this] { CloseWhenPainted(); });
    }
  }
  return false;
}

void MessageBoxCloser::CloseWhenPainted() {
  if (box_ == nullptr) {
    return;
  }
  QMessageBox& box = *box_;
  const QWindow* window = box.windowHandle();
  // Asks again every millisecond until the window system has exposed the box.
  if (window == nullptr || !window->isExposed()) {
    QTimer::singleShot(1, this, [this] { CloseWhenPainted(); });
    return;
  }
  FinishPaint(box);
  if (boxPaints_ == 0) {
    box.repaint();
    QGuiApplication::sync();
  }
  // Taken before the text and pixel checks, so that they do not count towards UntilPaintedMicros.
  paintedAt_ = Clock::now();
  painted_ = true;
  if (box.text() != expected_) {
    problem_ = "unexpected message box: " + box.text().toStdString();
  } else if (ScreenPixel(box, QPoint(2, 2)) != box.palette().color(QPalette::Window)) {
    problem_ = "the message box is on the screen";
  }
  // Clicked even when a problem was noted: the box has to close for the step that raised it to go
  // on. Without an OK button, done closes it instead.
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
    ok->click();
  } else {
    problem_ = "the message box has an OK button";
    box.done(QMessageBox::Ok);
  }
}
