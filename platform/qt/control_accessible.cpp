// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/control_accessible.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"

namespace {

// Answers Qt's accessibility queries for a control that has no widget of its own. The control
// supplies its role, name, state and actions, while the bridge supplies its place in the tree, its
// host widget and its position on the screen. Answers are read afresh from these two rather than
// stored, so isValid() must hold before a query that reaches the control. A press is put off to
// the event loop, whereas setting the focus happens within the call. Row, column and table are
// given when the control stands for a table's cell.
QAccessible::Role ToQtRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Window:
      return QAccessible::Window;
    case TAccessibleRole::Pane:
      return QAccessible::Pane;
    case TAccessibleRole::StaticText:
      return QAccessible::StaticText;
    case TAccessibleRole::PushButton:
      return QAccessible::PushButton;
    case TAccessibleRole::EditableText:
      return QAccessible::EditableText;
    case TAccessibleRole::Table:
      return QAccessible::Table;
    case TAccessibleRole::Client:
      break;
  }
  return QAccessible::Client;
}

// An action runs the control's code, which may show a modal box; run inside
// the accessibility call, that box would keep the caller waiting for its
// answer until the box is closed. So the action is done from the event
// loop, once the call has returned, if the control is still there.
void DoLater(QAccessibleInterface* iface, TAccessibleActions action) {
  // The id is kept instead of the pointer, because the interface may be deleted before the timer
  // fires; an id that is no longer registered yields null.
  const QAccessible::Id id = QAccessible::uniqueId(iface);
  QTimer::singleShot(0, [id, action] {
    auto* still = dynamic_cast<ControlAccessible*>(QAccessible::accessibleInterface(id));
    // Being registered is not enough: the interface can outlive its control, and Control() would
    // then refer to a destroyed object.
    if (still != nullptr && still->isValid()) {
      still->Control().DoAccessibleAction(action);
    }
  });
}

}  // namespace

// Both references keep nothing alive. The guard notices the control's end; the bridge has no such
// guard and must outlive this object.
ControlAccessible::ControlAccessible(TControl& control, AccessibilityBridge& bridge)
    : control_(control), bridge_(bridge), guard_(&control) {}

// Null when the control has no host, and also when the host widget has no native window of its
// own.
QWindow* ControlAccessible::window() const {
  const QWidget* host = bridge_.HostOf(control_);
  return host != nullptr ? host->windowHandle() : nullptr;
}

QAccessibleInterface* ControlAccessible::parent() const {
  return bridge_.ParentOf(control_);
}

QAccessibleInterface* ControlAccessible::child(int index) const {
  return bridge_.Child(control_, index);
}

int ControlAccessible::childCount() const {
  return static_cast<int>(bridge_.ShownChildren(control_).size());
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return bridge_.IndexOfChild(control_, child);
}

QAccessibleInterface* ControlAccessible::childAt(int x, int y) const {
  return bridge_.ChildAt(control_, x, y);
}

// The focused control when it is in the tree below this one, as the tree
// is told: a focused cell button is under its table, not its panel.
QAccessibleInterface* ControlAccessible::focusChild() const {
  const TForm* form = control_.ParentForm();
  TControl* focused = form != nullptr ? form->ActiveControl() : nullptr;
  QAccessibleInterface* target = focused != nullptr ? bridge_.InterfaceFor(*focused) : nullptr;
  // Climbs from the focused control until a step leads to this one, then returns the focused
  // control itself, not the child on the way. For a button in a table in a panel, both table and
  // panel answer with the button. If this control is itself focused the climb starts above it, so
  // the answer is null.
  for (QAccessibleInterface* at = target; at != nullptr; at = at->parent()) {
    if (at->parent() == this) {
      return target;
    }
  }
  return nullptr;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return QString::fromStdString(control_.AccessibleName());
    case QAccessible::Description:
      return QString::fromStdString(control_.AccessibleDescription());
    default:
      return {};
  }
}

// Does nothing: name and description belong to the control and are read from it on request.
void ControlAccessible::setText(QAccessible::Text t, const QString& text) {
  (void)t;
  (void)text;
}

QRect ControlAccessible::rect() const {
  // The rectangle passed is in the control's own coordinates, hence the origin at 0, 0.
  return bridge_.ScreenRect(control_, {0, 0, control_.Width(), control_.Height()});
}

QAccessible::Role ControlAccessible::role() const {
  return ToQtRole(control_.AccessibleRole());
}

QAccessible::State ControlAccessible::state() const {
  const TAccessibleState described = control_.AccessibleState();
  // Starts with every flag off; those not copied below stay so.
  QAccessible::State state;
  state.invisible = described.invisible;
  state.disabled = described.disabled;
  state.focusable = described.focusable;
  state.focused = described.focused;
  state.pressed = described.pressed;
  return state;
}

// Null tells Qt that the interface is not supported. The casts matter because the result is an
// untyped pointer: each base class lies at its own address within the object, so a bare "this"
// would be read as the wrong type.
void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && control_.AccessibleActions() != 0) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  if (type == QAccessible::TableCellInterface && control_.StandsForCell()) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

QStringList ControlAccessible::actionNames() const {
  const TAccessibleActions actions = control_.AccessibleActions();
  QStringList names;
  if ((actions & aaPress) != 0) {
    names << pressAction();
  }
  if ((actions & aaSetFocus) != 0) {
    names << setFocusAction();
  }
  return names;
}

// Names other than these two are ignored. A press goes through DoLater(), as it may open a modal
// box.
void ControlAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) {
    DoLater(this, aaPress);
  } else if (actionName == setFocusAction()) {
    control_.DoAccessibleAction(aaSetFocus);
  }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& actionName) const {
  (void)actionName;
  return {};
}

// The cell is read after StandsForCell() has agreed; -1 means that there is no column to tell.
int ControlAccessible::columnIndex() const {
  return control_.StandsForCell() ? control_.AccessibleCell().col : -1;
}

int ControlAccessible::rowIndex() const {
  return control_.StandsForCell() ? control_.AccessibleCell().row : -1;
}

QAccessibleInterface* ControlAccessible::table() const {
  // The table pointer is dereferenced unchecked, so a control that stands for a cell must name its
  // table.
  return control_.StandsForCell() ? bridge_.InterfaceFor(*control_.AccessibleCell().table)
                                  : nullptr;
}
