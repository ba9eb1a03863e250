#include "platform/qt/form_accessible.h"

#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"

FormAccessible::FormAccessible(QWidget* host, TForm& form)
    : QAccessibleWidget(host, QAccessible::Window), form_(form) {}

QAccessibleInterface* FormAccessible::child(int index) const {
  const std::vector<TControl*>& shown = AccessibilityBridge::ShownChildren(form_);
  if (index < 0 || index >= static_cast<int>(shown.size())) {
    return nullptr;
  }
  return AccessibilityBridge::InterfaceFor(*shown[index]);
}

int FormAccessible::childCount() const {
  return static_cast<int>(AccessibilityBridge::ShownChildren(form_).size());
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<TControl*>& shown = AccessibilityBridge::ShownChildren(form_);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (AccessibilityBridge::InterfaceFor(*shown[i]) == child) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
  for (int i = childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* at = child(i);
    if (at != nullptr && at->rect().contains(x, y)) {
      return at;
    }
  }
  return nullptr;
}

QAccessibleInterface* FormAccessible::focusChild() const {
  TWinControl* focused = form_.ActiveControl();
  return focused != nullptr ? AccessibilityBridge::InterfaceFor(*focused) : nullptr;
}
