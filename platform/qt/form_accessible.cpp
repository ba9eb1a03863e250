/*
 * Presents a form to Qt's accessibility as a window, taking its children from AccessibilityBridge,
 * with the form itself as the container.
 */
#include "platform/qt/form_accessible.h"

#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"

FormAccessible::FormAccessible(QWidget* host, TForm& form)
    : QAccessibleWidget(host, QAccessible::Window), form_(form) {}

QAccessibleInterface* FormAccessible::child(int index) const {
  return AccessibilityBridge::Child(form_, index);
}

int FormAccessible::childCount() const {
  return static_cast<int>(AccessibilityBridge::ShownChildren(form_).size());
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return AccessibilityBridge::IndexOfChild(form_, child);
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
  return AccessibilityBridge::ChildAt(form_, x, y);
}

// No climb through the parents is needed as in ControlAccessible, because the active control is
// already this form's own.
QAccessibleInterface* FormAccessible::focusChild() const {
  TWinControl* focused = form_.ActiveControl();
  return focused != nullptr ? AccessibilityBridge::InterfaceFor(*focused) : nullptr;
}
