// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/paint_counter.h"

#include <QPaintEvent>
#include <QWidget>

// An event filter on one widget tallies its paint events and unites their regions until the next
// reset, while every event still goes on to the widget.
PaintCounter::PaintCounter(QWidget& widget) : widget_(widget) {
  widget_.installEventFilter(this);
}

PaintCounter::~PaintCounter() {
  widget_.removeEventFilter(this);
}

void PaintCounter::Reset() {
  paints_ = 0;
  painted_ = QRegion();
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &widget_ && event->type() == QEvent::Paint) {
    ++paints_;
    painted_ += static_cast<QPaintEvent*>(event)->region();
  }
  return false;
}
