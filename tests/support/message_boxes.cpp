// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "tests/support/message_box_guard.h"

// Gets a test past a call that blocks in a modal box. CloseNextMessageBox starts a polling timer
// and then runs the trigger; the box's own event loop fires the timer, whose handler copies the
// box with SeenNow and closes it, so that the trigger can return. PressOkOnNextMessageBox supplies
// the closing step. MessageBoxGuard allows one box while the trigger runs.
SeenMessageBox SeenNow(const QMessageBox& box) {
  SeenMessageBox seen;
  seen.seen = true;
  seen.caption = box.windowTitle().toStdString();
  seen.text = box.text().toStdString();
  seen.icon = box.icon();
  // A box given its own pixmap reports NoIcon, so the pixmap is looked at as well.
  seen.hasIcon = box.icon() != QMessageBox::NoIcon || !box.iconPixmap().isNull();
  seen.buttonCount = static_cast<int>(box.buttons().size());
  seen.visibleWhenSeen = box.isVisible();
  return seen;
}

SeenMessageBox CloseNextMessageBox(const std::function<void()>& trigger,
                                   const std::function<void(QMessageBox& box)>& close,
                                   const std::function<void()>& whileOpen) {
  SeenMessageBox seen;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      if (waited.elapsed() > 3000) {
        poll.stop();
      }
      return;
    }
    // Stopped first: if whileOpen runs events, the timer would otherwise fire again for the same
    // box.
    poll.stop();
    if (whileOpen) {
      whileOpen();
    }
    seen = SeenNow(*box);
    close(*box);
  });
  // Must start before the trigger, which doesn't return until the box is closed.
  poll.start();
  MessageBoxGuard::Expect(1);
  trigger();
  MessageBoxGuard::Expect(0);
  poll.stop();
  if (!seen.seen) {
    ADD_FAILURE() << "no message box appeared";
  }
  return seen;
}

SeenMessageBox PressOkOnNextMessageBox(const std::function<void()>& trigger,
                                       const std::function<void()>& whileOpen) {
  return CloseNextMessageBox(
      trigger,
      [](QMessageBox& box) {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        if (ok == nullptr) {
          ADD_FAILURE() << "the message box has no OK button";
          // Closed all the same, or the trigger would stay in the box's loop.
          box.done(QMessageBox::Ok);
          return;
        }
        ok->click();
      },
      whileOpen);
}
