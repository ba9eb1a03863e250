// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QEvent;

// Fails the running test when a message box appears that the test does not
// wait for, naming the box's text, and closes the box, so that a fault which
// opens one fails at once instead of hanging in the box's modal loop. The
// GUI suites' main keeps one for the whole run.
class MessageBoxGuard : public QObject {
 public:
  MessageBoxGuard();
  ~MessageBoxGuard() override;

  // How many of the boxes that appear from now on the test waits for itself.
  static void Expect(int boxes);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
