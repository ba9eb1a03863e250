// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window_driver.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void Check(bool condition, const std::string& what) {
  if (!condition) {
    throw std::runtime_error("check failed: " + what);
  }
}

void ShowAndWait(QWidget& window) {
  window.show();
  window.activateWindow();
  Check(QTest::qWaitForWindowExposed(&window), "the window is exposed");
  FinishPaint(window);
  MovePointer(window, QPoint(window.width() / 2, window.height() / 2));
}

void HideWindow(QWidget& window) {
  window.hide();
  QGuiApplication::sync();
  QCoreApplication::processEvents();
}

void FinishPaint(QWidget& window) {
  // Twice: what the window system answers to the first round (an exposure
  // where a box has gone) is painted in the second.
  for (int round = 0; round < 2; ++round) {
    QCoreApplication::processEvents();
    // An update still waiting in the queue is painted and flushed now.
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    // On X this is a round trip: the server has drawn what was sent.
    QGuiApplication::sync();
  }
}

QColor ScreenPixel(QWidget& window, QPoint at) {
  const QPixmap grabbed = window.screen()->grabWindow(window.winId(), at.x(), at.y(), 1, 1);
  Check(!grabbed.isNull(), "the window system gives back the window's pixels");
  return grabbed.toImage().pixelColor(0, 0);
}

void MovePointer(QWidget& window, QPoint at) {
  QCursor::setPos(window.screen(), window.mapToGlobal(at));
  QGuiApplication::sync();
  FinishPaint(window);
}

void Click(QWidget& window, QPoint at) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}
