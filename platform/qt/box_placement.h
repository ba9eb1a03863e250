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
  static BoxPlacement& Prepare(QMessageBox& box, QWidget* owner);

  // Runs the box's modal loop until it is answered.
  void Exec();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BoxPlacement(QMessageBox& box, QWidget* owner);
  ~BoxPlacement() override;
  void Place();
  void CentreOnScreen(const QMargins& frame);
  void KeepOwnerFromFocus(bool keep);
  void OwnerHasKeyboard();
  void ShowAnew();

  QMessageBox& box_;
  QPointer<QWidget> owner_;
  bool placed_ = false;
  // Placed by its frame: some managers tell the frame only after they
  // have activated the box, which is then placed once more.
  bool placedByFrame_ = false;
  // Whether the box has had the keyboard since it was last shown.
  bool hadKeyboard_ = false;
  // Hidden to be shown anew, not answered.
  bool shownAnew_ = false;
};
