// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <limits>
#include <utility>

#include "tests/support/message_box_guard.h"

// A timer of zero interval, running from here until destruction, calls Look on each pass of the
// event loop, the nested loop of a modal box included. Look records the active box, sends it the
// chosen input and ends it with done(0) if it is still visible. The guard's allowance is one count
// for the process, raised to the maximum here and zeroed by the destructor.
BoxCloser::BoxCloser(Way way) : way_(way) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start();
  MessageBoxGuard::Expect(std::numeric_limits<int>::max());
}

BoxCloser::~BoxCloser() {
  MessageBoxGuard::Expect(0);
}

std::vector<SeenMessageBox> BoxCloser::TakeSeen() {
  return std::exchange(seen_, {});
}

void BoxCloser::Look() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // A box that is not active yet is left for a later tick.
  if (box == nullptr || !box->isVisible() || !box->isActiveWindow()) {
    return;
  }
  // Recorded before the input, which may hide the box.
  seen_.push_back(SeenNow(*box));
  // Keys go where the box has its keyboard focus, as a person's would.
  QWidget* keys = box->focusWidget() != nullptr ? box->focusWidget() : box;
  switch (way_) {
    case Way::OkClick:
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
      }
      break;
    case Way::Enter:
      QTest::keyClick(keys, Qt::Key_Return);
      break;
    case Way::Escape:
      QTest::keyClick(keys, Qt::Key_Escape);
      break;
    case Way::Space:
      QTest::keyClick(keys, Qt::Key_Space);
      break;
  }
  if (box->isVisible()) {
    ++stayedOpen_;
    box->done(0);
  }
}
