// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Counts a widget's paint events.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget);
  ~PaintCounter() override;
  int count = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
};
