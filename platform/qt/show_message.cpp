/*
 * Shows a message in a box whose only button, OK, answers Enter and Escape.
 */
#include "platform/show_message.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/application.h"
#include "platform/qt/modal_box.h"

void ShowMessage(const std::string& message) {
  const QString title =
      QString::fromStdString(Application != nullptr ? Application->Title() : std::string());
  // No icon, and so no sound.
  QMessageBox box(QMessageBox::NoIcon, title, QString::fromStdString(message));
  // Qt's default guesses the format, so a message with tags could turn into rich text.
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  RunModalBox(box);
}
