// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_accessible.h"

#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/announcement_accessible.h"

FormAccessible::FormAccessible(QWidget* host, TForm& form, AccessibilityBridge& bridge)
    : QAccessibleWidget(host, QAccessible::Window), form_(form), bridge_(bridge) {}

FormAccessible::~FormAccessible() {
  if (news_ != 0) {
    QAccessible::deleteAccessibleInterface(news_);
  }
}

QAccessibleInterface* FormAccessible::News() const {
  if (news_ == 0) {
    // Made on the first asking, which may come from a const call of Qt's.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    auto* self = const_cast<FormAccessible*>(this);
    news_ = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(*self));
  }
  return QAccessible::accessibleInterface(news_);
}

void FormAccessible::Announce(const QString& news) {
  QAccessibleInterface* iface = News();
  dynamic_cast<AnnouncementAccessible&>(*iface).SetNews(news);
  QAccessibleEvent event(iface, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

int FormAccessible::ControlCount() const {
  return static_cast<int>(bridge_.ShownChildren(form_).size());
}

QAccessibleInterface* FormAccessible::child(int index) const {
  return index == ControlCount() ? News() : bridge_.Child(form_, index);
}

int FormAccessible::childCount() const {
  return ControlCount() + 1;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (news_ != 0 && child == QAccessible::accessibleInterface(news_)) {
    return ControlCount();
  }
  return bridge_.IndexOfChild(form_, child);
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
  return bridge_.ChildAt(form_, x, y);
}

QAccessibleInterface* FormAccessible::focusChild() const {
  TControl* focused = form_.ActiveControl();
  return focused != nullptr ? bridge_.InterfaceFor(*focused) : nullptr;
}
