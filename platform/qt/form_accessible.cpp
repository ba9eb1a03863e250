// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_accessible.h"

#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/announcement_accessible.h"

FormAccessible::FormAccessible(QWidget* host, TForm& form)
    : QAccessibleWidget(host, QAccessible::Window), form_(form) {}

FormAccessible::~FormAccessible() {
  if (news_ != 0) {
    QAccessible::deleteAccessibleInterface(news_);
  }
}

QAccessibleInterface* FormAccessible::News() const {
  if (news_ == 0) {
    auto* self = const_cast<FormAccessible*>(this);
    news_ = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(*self));
  }
  return QAccessible::accessibleInterface(news_);
}

void FormAccessible::Announce(const QString& news) {
  QAccessibleInterface* iface = News();
  static_cast<AnnouncementAccessible*>(iface)->SetNews(news);
  QAccessibleEvent event(iface, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

int FormAccessible::ControlCount() const {
  return static_cast<int>(AccessibilityBridge::ShownChildren(form_).size());
}

QAccessibleInterface* FormAccessible::child(int index) const {
  return index == ControlCount() ? News() : AccessibilityBridge::Child(form_, index);
}

int FormAccessible::childCount() const {
  return ControlCount() + 1;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (news_ != 0 && child == QAccessible::accessibleInterface(news_)) {
    return ControlCount();
  }
  return AccessibilityBridge::IndexOfChild(form_, child);
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
  return AccessibilityBridge::ChildAt(form_, x, y);
}

QAccessibleInterface* FormAccessible::focusChild() const {
  TWinControl* focused = form_.ActiveControl();
  return focused != nullptr ? AccessibilityBridge::InterfaceFor(*focused) : nullptr;
}
