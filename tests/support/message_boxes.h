// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <functional>
#include <string>

// What a test saw of a modal message box before closing it.
struct SeenMessageBox {
  bool seen = false;
  std::string caption;
  std::string text;
  bool hasIcon = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  bool visibleWhenSeen = false;
};

// What a person sees of the box now.
SeenMessageBox SeenNow(const QMessageBox& box);

// Runs `trigger`, which is expected to open a modal message box and wait in
// it. Once the box is up, runs `whileOpen` (to look at the window behind
// it), records the box, and closes it with `close`. Fails the test when no
// box appears within a few seconds. A second box while `trigger` runs is
// one the test did not expect.
SeenMessageBox CloseNextMessageBox(const std::function<void()>& trigger,
                                   const std::function<void(QMessageBox& box)>& close,
                                   const std::function<void()>& whileOpen = {});

// The same, closing the box by clicking its OK button.
SeenMessageBox PressOkOnNextMessageBox(const std::function<void()>& trigger,
                                       const std::function<void()>& whileOpen = {});
