// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

class FormAccessible;

// One part of a window's last news, none of them ever on the screen: a
// status bar among the window's children, a notification in it, and the
// news as the notification's text. A screen reader speaks a notification
// as it is shown, wherever the focus is, and puts on the braille display
// the text inside it, not its name; inside a status bar it takes that
// text although it is not showing.
class AnnouncementAccessible : public QAccessibleInterface {
 public:
  enum class Part { Bar, Notification, Text };
  // `window` owns this interface and frees it.
  AnnouncementAccessible(FormAccessible& window, Part part);

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return part_ == Part::Text ? 0 : 1; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  FormAccessible& window_;
  Part part_;
};
