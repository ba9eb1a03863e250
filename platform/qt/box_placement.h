#pragma once

#include <QObject>

class QMessageBox;
class QWidget;

// Makes a message box belong to the window it answers for, and places it.
class BoxPlacement : public QObject {
 public:
  // The box becomes transient for `owner` (when there is one) with a title
  // and a close box only, and stands centred on the screen.
  static void Prepare(QMessageBox& box, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit BoxPlacement(QMessageBox& box);
  void CentreOnScreen();

  QMessageBox& box_;
  bool placed_ = false;
};
