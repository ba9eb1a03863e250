// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "bench/window_driver.h"

// Watches for the next message box, presses its OK button as soon as its
// first frame is on the screen, and times its life, so that a step can leave
// the box's own time out of its figure.
class MessageBoxCloser : public QObject {
 public:
  explicit MessageBoxCloser(QString expectedText);
  ~MessageBoxCloser() override;

  // Forgets the last box and watches for the next one.
  void Arm();
  // Throws unless a box with the expected text came, was painted and went.
  void CheckClosed() const;
  // From the box's construction to its first frame on the screen.
  double UntilPaintedMicros() const;
  // From the box's construction to its destruction.
  double LifeMicros() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseWhenPainted();
  void Disarm();

  QString expected_;
  bool armed_ = false;
  QPointer<QMessageBox> box_;
  int boxPaints_ = 0;
  bool painted_ = false;
  bool gone_ = false;
  std::string problem_;
  Clock::time_point bornAt_;
  Clock::time_point paintedAt_;
  Clock::time_point goneAt_;
};
