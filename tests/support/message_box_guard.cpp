// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/message_box_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// Boxes that may still show without a failure. Expect replaces the count rather than adding to it,
// and eventFilter uses it up: after Expect(1) the first box brings it to 0 and the second is
// reported.
int expected = 0;

}  // namespace

MessageBoxGuard::MessageBoxGuard() {
  // A filter on the application object sees the events of the widgets too, so the application must
  // exist before the guard and outlive it.
  QApplication::instance()->installEventFilter(this);
}

MessageBoxGuard::~MessageBoxGuard() {
  QApplication::instance()->removeEventFilter(this);
}

void MessageBoxGuard::Expect(int boxes) {
  expected = boxes;
}

bool MessageBoxGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) {
    return false;
  }
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box == nullptr) {
    return false;
  }
  if (expected > 0) {
    --expected;
    return false;
  }
  ADD_FAILURE() << "unexpected message box \"" << box->windowTitle().toStdString() << "\": \""
                << box->text().toStdString() << "\"";
  // Closed from its own modal loop, once that runs.
  QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
  return false;
}
