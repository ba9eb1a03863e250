// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <array>

#include "platform/qt/announcement_accessible.h"

class AccessibilityBridge;
class TForm;

// A form's host widget as a window whose children are the form's controls,
// not the widget's own children, and last its news for screen readers.
class FormAccessible : public QAccessibleWidget {
 public:
  FormAccessible(QWidget* host, TForm& form, AccessibilityBridge& bridge);
  ~FormAccessible() override;

  // Tells a screen reader `news` by showing it as a notification.
  void Announce(const QString& news);
  // The parts of the news, made on first demand, and its last text.
  QAccessibleInterface* NewsPart(AnnouncementAccessible::Part part) const;
  const QString& NewsText() const { return newsText_; }

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  int ControlCount() const;

  TForm& form_;
  AccessibilityBridge& bridge_;
  // By part: 0 for one not made yet.
  mutable std::array<QAccessible::Id, 3> news_{};
  QString newsText_;
};
