// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QMessageBox;

// Makes a message box belong to the window it answers for, and places it.
// Only its box, as its parent, destroys it.
class BoxPlacement : public QObject {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
 public:
  // The box becomes transient for `owner` (when there is one) with a title
  // and a close box only, and stands centred on the screen.
  static void Prepare(QMessageBox& box, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BoxPlacement(QMessageBox& box, QWidget* owner);
  ~BoxPlacement() override;
  void Place();
  void CentreOnScreen(const QMargins& frame);
  void KeepOwnerFromFocus(bool keep);

  QMessageBox& box_;
  QPointer<QWidget> owner_;
  bool placed_ = false;
  // Placed by its frame: some managers tell the frame only after they
  // have activated the box, which is then placed once more.
  bool placedByFrame_ = false;
};
