// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

// Counts the paint events one widget receives and what they covered.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget);
  ~PaintCounter() override;

  void Reset();
  int Paints() const { return paints_; }
  const QRegion& Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& widget_;
  int paints_ = 0;
  QRegion painted_;
};
