// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/paint_counter.h"

#include <QEvent>
#include <QWidget>

// An event filter adds one to count for each paint event sent to the widget and passes it on; the
// widget must outlive the counter.
PaintCounter::PaintCounter(QWidget* widget) : widget_(widget) {
  widget_->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
  widget_->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  count += watched == widget_ && event->type() == QEvent::Paint;
  return false;
}
