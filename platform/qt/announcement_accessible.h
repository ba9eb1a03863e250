// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

// The last news of a window, as a notification among the window's children
// that is never on the screen: a screen reader speaks a notification as it
// is shown, wherever the focus is.
class AnnouncementAccessible : public QAccessibleInterface {
 public:
  // `window` owns this interface and frees it.
  explicit AnnouncementAccessible(QAccessibleInterface& window);

  void SetNews(const QString& news) { news_ = news; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override { return &window_; }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QAccessibleInterface& window_;
  QString news_;
};
