// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/control_accessible.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/button.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/qt_form_host.h"

namespace {

const TWinControl* AsContainer(const TControl& control) {
  return dynamic_cast<const TWinControl*>(&control);
}

bool ShowsCaption(const TControl& control) {
  return dynamic_cast<const TButton*>(&control) != nullptr ||
         dynamic_cast<const TLabel*>(&control) != nullptr;
}

// A press runs the click's handler, which may show a modal box; run inside
// the accessibility call, that box would keep the caller waiting for its
// answer until the box is closed. So the press is done from the event loop,
// once the call has returned, if the control is still there to be clicked.
void PressLater(QAccessibleInterface* iface) {
  const QAccessible::Id id = QAccessible::uniqueId(iface);
  QTimer::singleShot(0, [id] {
    auto* still = dynamic_cast<ControlAccessible*>(QAccessible::accessibleInterface(id));
    if (still == nullptr) {
      return;
    }
    auto* button = dynamic_cast<TButton*>(&still->Control());
    if (button != nullptr && button->Showing() && button->IsEnabledInTree()) {
      button->Click();
    }
  });
}

}  // namespace

ControlAccessible::ControlAccessible(TControl& control) : control_(control), guard_(&control) {}

QWindow* ControlAccessible::window() const {
  const TForm* form = control_.ParentForm();
  const QWidget* host = form != nullptr ? HostWidget(*form) : nullptr;
  return host != nullptr ? host->windowHandle() : nullptr;
}

QAccessibleInterface* ControlAccessible::parent() const {
  return AccessibilityBridge::ParentOf(control_);
}

QAccessibleInterface* ControlAccessible::child(int index) const {
  const TWinControl* container = AsContainer(control_);
  return container != nullptr ? AccessibilityBridge::Child(*container, index) : nullptr;
}

int ControlAccessible::childCount() const {
  const TWinControl* container = AsContainer(control_);
  return container != nullptr
             ? static_cast<int>(AccessibilityBridge::ShownChildren(*container).size())
             : 0;
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const TWinControl* container = AsContainer(control_);
  return container != nullptr ? AccessibilityBridge::IndexOfChild(*container, child) : -1;
}

QAccessibleInterface* ControlAccessible::childAt(int x, int y) const {
  const TWinControl* container = AsContainer(control_);
  return container != nullptr ? AccessibilityBridge::ChildAt(*container, x, y) : nullptr;
}

// The focused control when it is in the tree below this one, as the tree
// is told: a focused cell button is under its table, not its panel.
QAccessibleInterface* ControlAccessible::focusChild() const {
  const TForm* form = control_.ParentForm();
  TWinControl* focused = form != nullptr ? form->ActiveControl() : nullptr;
  QAccessibleInterface* target =
      focused != nullptr ? AccessibilityBridge::InterfaceFor(*focused) : nullptr;
  for (QAccessibleInterface* at = target; at != nullptr; at = at->parent()) {
    if (at->parent() == this) {
      return target;
    }
  }
  return nullptr;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  CoveredCell cell;
  const bool covers = AccessibilityBridge::CoveredCellOf(control_, cell);
  switch (t) {
    case QAccessible::Name:
      if (covers && control_.Caption().empty() && cell.grid->OnAccessibleCell) {
        return QString::fromStdString(cell.grid->OnAccessibleCell(cell.col, cell.row).name);
      }
      // Panels and grids show no caption, whatever it holds.
      return ShowsCaption(control_) ? QString::fromStdString(control_.Caption()) : QString();
    case QAccessible::Description:
      return covers && cell.grid->OnAccessibleCell
                 ? QString::fromStdString(
                       cell.grid->OnAccessibleCell(cell.col, cell.row).description)
                 : QString();
    default:
      return {};
  }
}

void ControlAccessible::setText(QAccessible::Text t, const QString& text) {
  (void)t;
  (void)text;
}

QRect ControlAccessible::rect() const {
  return AccessibilityBridge::ScreenRect(control_, {0, 0, control_.Width(), control_.Height()});
}

QAccessible::Role ControlAccessible::role() const {
  if (dynamic_cast<const TButton*>(&control_) != nullptr) {
    return QAccessible::PushButton;
  }
  if (dynamic_cast<const TPanel*>(&control_) != nullptr) {
    return QAccessible::Pane;
  }
  if (dynamic_cast<const TLabel*>(&control_) != nullptr) {
    return QAccessible::StaticText;
  }
  return QAccessible::Client;
}

QAccessible::State ControlAccessible::state() const {
  QAccessible::State state;
  state.invisible = !control_.Showing();
  state.disabled = !control_.IsEnabledInTree();
  if (const auto* container = AsContainer(control_); container != nullptr) {
    state.focusable = container->TabStop();
    state.focused = container->Focused();
  }
  if (const auto* button = dynamic_cast<const TButton*>(&control_); button != nullptr) {
    state.pressed = button->Down();
  }
  return state;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && !actionNames().isEmpty()) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  CoveredCell cell;
  if (type == QAccessible::TableCellInterface &&
      AccessibilityBridge::CoveredCellOf(control_, cell)) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

QStringList ControlAccessible::actionNames() const {
  QStringList names;
  if (dynamic_cast<const TButton*>(&control_) != nullptr) {
    names << pressAction();
  }
  if (const auto* container = AsContainer(control_); container != nullptr && container->TabStop()) {
    names << setFocusAction();
  }
  return names;
}

void ControlAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) {
    PressLater(this);
  } else if (actionName == setFocusAction()) {
    if (auto* container = dynamic_cast<TWinControl*>(&control_); container != nullptr) {
      container->SetFocus();
    }
  }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& actionName) const {
  (void)actionName;
  return {};
}

int ControlAccessible::columnIndex() const {
  CoveredCell cell;
  return AccessibilityBridge::CoveredCellOf(control_, cell) ? cell.col : -1;
}

int ControlAccessible::rowIndex() const {
  CoveredCell cell;
  return AccessibilityBridge::CoveredCellOf(control_, cell) ? cell.row : -1;
}

QAccessibleInterface* ControlAccessible::table() const {
  CoveredCell cell;
  return AccessibilityBridge::CoveredCellOf(control_, cell)
             ? AccessibilityBridge::InterfaceFor(*cell.grid)
             : nullptr;
}
