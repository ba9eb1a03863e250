// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <vector>

#include "tests/support/message_boxes.h"

// While it lives, closes every modal message box as soon as the box is up
// and has the keyboard, the chosen way, as a person would, and keeps what
// each one showed. For runs that meet many boxes, or don't know in advance
// whether one comes. The guard against unexpected boxes stands aside
// meanwhile: the run checks what TakeSeen returns instead.
class BoxCloser {
 public:
  enum class Way { OkClick, Enter, Escape, Space };

  explicit BoxCloser(Way way = Way::OkClick);
  ~BoxCloser();

  // The boxes closed since the last call, oldest first.
  std::vector<SeenMessageBox> TakeSeen();
  // How many boxes the chosen way did not close; each was closed anyway,
  // so that the run goes on to report it.
  int StayedOpen() const { return stayedOpen_; }

 private:
  void Look();

  Way way_;
  QTimer timer_;
  std::vector<SeenMessageBox> seen_;
  int stayedOpen_ = 0;
};
