// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/application.h"
#include "platform/qt/box_placement.h"
#include "platform/qt/message_fit.h"
#include "platform/qt/qt_form_host.h"

namespace {

// Runs a message box's modal loop through the form that was active, so that
// when it closes that form is active again and its focus decided with the
// state of that moment, before the box's caller goes on.
void RunModalBox(QMessageBox& box) {
  TForm* active = FormOfWidget(QApplication::activeWindow());
  if (active == nullptr && Application != nullptr) {
    active = Application->MainForm();
  }
  // Named by its text, which a screen reader then also puts on the braille
  // display, where it shows only a box's name, and speaks once.
  box.setAccessibleName(box.text());
  BoxPlacement& placement =
      BoxPlacement::Prepare(box, active != nullptr ? HostWidget(*active) : nullptr);
  FitTextOnScreen(box);
  if (active == nullptr) {
    placement.Exec();
    return;
  }
  active->RunModal([&placement] { placement.Exec(); });
}

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text) {
  // No icon, and so no sound.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                  QString::fromStdString(text));
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  RunModalBox(box);
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  RunModalBox(box);
}
