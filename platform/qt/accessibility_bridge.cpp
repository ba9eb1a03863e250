// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility_bridge.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/accessible_table.h"
#include "platform/form.h"
#include "platform/qt/control_accessible.h"
#include "platform/qt/field_accessible.h"
#include "platform/qt/form_accessible.h"
#include "platform/qt/grid_accessible.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/qt_line_edit.h"

namespace {

// More changes than this between two turns of the event loop (a grid
// covered by new buttons, or all of them hidden at once) are told as one
// change of the table, or of the containers, not one by one.
constexpr std::size_t kBurst = 32;

// A form's host widget and its fields' line edits get interfaces of ours;
// every other widget, such as a message box, keeps Qt's.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  (void)className;
  if (auto* lineEdit = qobject_cast<QLineEdit*>(object)) {
    TControl* field = FieldOfLineEdit(*lineEdit);
    AccessibilityBridge* bridge = BridgeOfLineEdit(*lineEdit);
    return field != nullptr && bridge != nullptr ? new FieldAccessible(lineEdit, *field, *bridge)
                                                 : nullptr;
  }
  auto* host = dynamic_cast<QtFormHost*>(object);
  return host != nullptr ? new FormAccessible(host, host->Form(), host->Accessibility()) : nullptr;
}

bool IsInside(const TControl* control, const TControl* root) {
  for (; control != nullptr; control = control->Parent()) {
    if (control == root) {
      return true;
    }
  }
  return false;
}

// A box shown over the window has the focus, or is about to take it: the
// window has it no more, even while Qt has yet to move it.
bool BoxUp(const QWidget& host) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != host.window();
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  if (iface != nullptr) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace

void AccessibilityBridge::ActivationObserver::accessibilityActiveChanged(bool active) {
  bridge_.listening_ = active;
  bridge_.watched_ |= active;
}

AccessibilityBridge::AccessibilityBridge() : observer_(*this) {}

AccessibilityBridge::~AccessibilityBridge() {
  if (installed_) {
    QAccessible::removeActivationObserver(&observer_);
    QAccessible::removeFactory(Factory);
  }
}

// Not before the first form: asking Qt whether anyone listens connects it
// to the accessibility bus, which a program may start only after its
// window system.
void AccessibilityBridge::Install() {
  installed_ = true;
  QAccessible::installFactory(Factory);
  QAccessible::installActivationObserver(&observer_);
  listening_ = QAccessible::isActive();
  watched_ |= listening_;
}

void AccessibilityBridge::AddHost(QWidget& host, const TForm& form) {
  if (!installed_) {
    Install();
  }
  hosts_[&form] = &host;
}

void AccessibilityBridge::RemoveHost(const QWidget& host) {
  std::erase_if(hosts_, [&host](const auto& entry) { return entry.second == &host; });
}

QWidget* AccessibilityBridge::HostOf(const TControl& control) const {
  const TForm* form = control.ParentForm();
  const auto found = hosts_.find(form);
  return found != hosts_.end() ? found->second : nullptr;
}

const AccessibilityBridge::ContainerEntry& AccessibilityBridge::Entry(const TControl& container) {
  // Most containers (every button) hold nothing: no entry for them.
  static const ContainerEntry empty;
  const auto found = containers_.find(&container);
  if (found != containers_.end() && found->second.generation == generation_) {
    return found->second;
  }
  std::vector<TControl*> shown;
  container.AccessibleChildren(shown);
  if (shown.empty() && !container.HoldsControls()) {
    if (found != containers_.end()) {
      containers_.erase(found);
    }
    return empty;
  }
  ContainerEntry& entry = found != containers_.end() ? found->second : containers_[&container];
  watched_ = true;
  entry.generation = generation_;
  entry.shown = std::move(shown);
  return entry;
}

void AccessibilityBridge::SendState(TControl& control) {
  QAccessibleInterface* iface = Existing(control);
  if (iface == nullptr) {
    return;
  }
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(iface, changed);
  QAccessible::updateAccessibility(&event);
  Send(iface, control.Showing() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void AccessibilityBridge::SendTableReset(TControl& table) {
  if (QAccessibleInterface* iface = Existing(table)) {
    QAccessibleTableModelChangeEvent event(iface, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
}

// A cell now shows what was covered, or is covered anew: a new child of the
// table.
void AccessibilityBridge::SendCell(const TAccessibleCellPlace& cell) {
  if (QAccessibleInterface* table = Existing(*cell.table)) {
    Send(table->tableInterface()->cellAt(cell.row, cell.col), QAccessible::ObjectCreated);
  }
}

// Whether each of `children` is as much in the list as it was: a grid
// hidden and shown again at once is no change. Cheaper than making the
// list again, which a grid covered by buttons makes long.
bool AccessibilityBridge::SameChildren(const ContainerEntry& entry,
                                       const std::vector<TControl*>& children) const {
  return std::ranges::all_of(children, [&entry](const TControl* child) {
    if (child == nullptr) {
      return false;
    }
    const bool was = std::find(entry.shown.begin(), entry.shown.end(), child) != entry.shown.end();
    return was == (child->Visible() && !child->StandsForCell());
  });
}

void AccessibilityBridge::SendReorder(const TControl& container,
                                      const std::vector<TControl*>& children) {
  const auto found = containers_.find(&container);
  if (found == containers_.end() || SameChildren(found->second, children)) {
    return;
  }
  const std::vector<TControl*> before = found->second.shown;
  if (Entry(container).shown == before) {
    return;
  }
  if (container.Parent() == nullptr) {
    if (QWidget* host = HostOf(container)) {
      Send(QAccessible::queryAccessibleInterface(host), QAccessible::ObjectReorder);
    }
  } else {
    Send(Existing(container), QAccessible::ObjectReorder);
  }
}

// Told once the event loop runs, after Qt has told of its own widgets'
// focus: the form's focused control has the focus in truth. Qt tells of a
// line edit's focus itself. With no control focused the window itself has
// the focus, unless a box has it: a screen reader told nothing would go on
// speaking of the control that had it, even once it is hidden.
void AccessibilityBridge::SendFocus() {
  QWidget* host = focusHost_;
  focusHost_ = nullptr;
  const bool within = std::exchange(focusWithin_, false);
  auto* formHost = dynamic_cast<QtFormHost*>(host);
  if (formHost == nullptr) {
    return;
  }
  TControl* focused = formHost->Form().ActiveControl();
  if (focused == nullptr) {
    if (host->hasFocus() && !BoxUp(*host)) {
      Send(QAccessible::queryAccessibleInterface(host), QAccessible::Focus);
    }
  } else if (focused->AccessibleRole() != TAccessibleRole::EditableText) {
    Send(FocusedPart(*focused, within), QAccessible::Focus);
  }
}

// A table that moved its current cell is told as focused on that cell:
// Qt 6.4 carries neither an active descendant nor a selection change to
// AT-SPI, and a screen reader follows the focus onto the cell.
QAccessibleInterface* AccessibilityBridge::FocusedPart(TControl& focused, bool within) {
  QAccessibleInterface* iface = InterfaceFor(focused);
  const TAccessibleTable* table = focused.AccessibleTable();
  if (!within || table == nullptr || iface == nullptr || iface->tableInterface() == nullptr) {
    return iface;
  }
  return iface->tableInterface()->cellAt(table->TableCurrentRow(), table->TableCurrentColumn());
}

// After the focus, so that a screen reader speaks the news last and does
// not cut it short with the focus.
void AccessibilityBridge::SendNews(const std::vector<News>& news) {
  for (const News& each : news) {
    QWidget* host = each.host;
    if (auto* window = dynamic_cast<FormAccessible*>(
            host != nullptr ? QAccessible::queryAccessibleInterface(host) : nullptr)) {
      window->Announce(each.text);
    }
  }
}

void AccessibilityBridge::Flush() {
  flushPosted_ = false;
  std::unordered_set<TControl*> changed;
  std::unordered_map<const TControl*, std::vector<TControl*>> reordered;
  std::unordered_set<TControl*> tables;
  std::unordered_map<TControl*, TAccessibleCellPlace> cells;
  std::vector<News> news;
  changed.swap(changed_);
  reordered.swap(reordered_);
  tables.swap(resetTables_);
  cells.swap(cells_);
  news.swap(news_);
  if (!listening_) {
    return;
  }
  if (changed.size() <= kBurst) {
    for (TControl* control : changed) {
      SendState(*control);
    }
  }
  for (TControl* table : tables) {
    SendTableReset(*table);
  }
  for (const auto& [control, cell] : cells) {
    if (!tables.contains(cell.table)) {
      SendState(*control);
      SendCell(cell);
    }
  }
  for (const auto& [container, children] : reordered) {
    SendReorder(*container, children);
  }
  SendFocus();
  SendNews(news);
}

bool AccessibilityBridge::IsSeenTable(const TControl& control) const {
  return std::find(tables_.begin(), tables_.end(), &control) != tables_.end();
}

// A control over a cell of a table that assistive technology has seen
// changes that cell. Past a burst the table is told as a whole, and the
// cells are no longer noted one by one.
bool AccessibilityBridge::NoteCellChange(TControl& control) {
  const TAccessibleCellPlace& cell = control.AccessibleCell();
  if (cell.table == nullptr || !IsSeenTable(*cell.table)) {
    return false;
  }
  if (resetTables_.contains(cell.table)) {
    return true;
  }
  if (cells_.size() < kBurst) {
    cells_[&control] = cell;
    return true;
  }
  resetTables_.insert(cell.table);
  std::erase_if(cells_, [&cell](const auto& entry) { return entry.second.table == cell.table; });
  return true;
}

void AccessibilityBridge::PostFlush() {
  if (!flushPosted_) {
    flushPosted_ = true;
    QTimer::singleShot(0, [this] { Flush(); });
  }
}

void AccessibilityBridge::Forget(const TControl& control) {
  const auto found = ids_.find(&control);
  if (found == ids_.end()) {
    return;
  }
  const QAccessible::Id id = found->second;
  ids_.erase(found);
  if (IsSeenTable(control)) {
    std::erase(tables_, &control);
    dynamic_cast<GridAccessible&>(*QAccessible::accessibleInterface(id)).ForgetCells();
  }
  QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibilityBridge::InterfaceFor(TControl& control) {
  if (control.AccessibleRole() == TAccessibleRole::EditableText) {
    QLineEdit* lineEdit = LineEditWidget(control);
    return lineEdit != nullptr ? QAccessible::queryAccessibleInterface(lineEdit) : nullptr;
  }
  if (control.Parent() == nullptr) {
    QWidget* host = HostOf(control);
    return host != nullptr ? QAccessible::queryAccessibleInterface(host) : nullptr;
  }
  if (QAccessibleInterface* made = Existing(control)) {
    return made;
  }
  // A control at the place of one that went without a word.
  Forget(control);
  QAccessibleInterface* iface = nullptr;
  if (control.AccessibleTable() != nullptr) {
    iface = new GridAccessible(control, *this);
    tables_.push_back(&control);
  } else {
    iface = new ControlAccessible(control, *this);
  }
  ids_.emplace(&control, QAccessible::registerAccessibleInterface(iface));
  watched_ = true;
  return iface;
}

QAccessibleInterface* AccessibilityBridge::Existing(const TControl& control) const {
  const auto found = ids_.find(&control);
  if (found == ids_.end()) {
    return nullptr;
  }
  QAccessibleInterface* iface = QAccessible::accessibleInterface(found->second);
  return iface != nullptr && iface->isValid() ? iface : nullptr;
}

QAccessibleInterface* AccessibilityBridge::ParentOf(TControl& control) {
  if (control.StandsForCell()) {
    return InterfaceFor(*control.AccessibleCell().table);
  }
  TControl* parent = control.Parent();
  return parent != nullptr ? InterfaceFor(*parent) : nullptr;
}

const std::vector<TControl*>& AccessibilityBridge::ShownChildren(const TControl& container) {
  return Entry(container).shown;
}

QAccessibleInterface* AccessibilityBridge::Child(const TControl& container, int index) {
  const std::vector<TControl*>& shown = ShownChildren(container);
  if (index < 0 || index >= static_cast<int>(shown.size())) {
    return nullptr;
  }
  return InterfaceFor(*shown[index]);
}

int AccessibilityBridge::IndexOfChild(const TControl& container,
                                      const QAccessibleInterface* child) {
  const std::vector<TControl*>& shown = ShownChildren(container);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (InterfaceFor(*shown[i]) == child) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QAccessibleInterface* AccessibilityBridge::ChildAt(const TControl& container, int x, int y) {
  const std::vector<TControl*>& shown = ShownChildren(container);
  for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
    QAccessibleInterface* at = InterfaceFor(**each);
    if (at != nullptr && at->rect().contains(x, y)) {
      return at;
    }
  }
  return nullptr;
}

QRect AccessibilityBridge::ScreenRect(const TControl& control, const TRect& rect) const {
  const QWidget* host = HostOf(control);
  if (host == nullptr) {
    return {};
  }
  const QPoint origin = host->mapToGlobal(QPoint(control.FormLeft(), control.FormTop()));
  return {origin.x() + rect.Left, origin.y() + rect.Top, rect.Width(), rect.Height()};
}

void AccessibilityBridge::FocusChanged(QWidget& host) {
  TellFocus(host, false);
}

void AccessibilityBridge::FocusMovedWithin(QWidget& host) {
  TellFocus(host, true);
}

void AccessibilityBridge::TellFocus(QWidget& host, bool within) {
  if (!listening_) {
    return;
  }
  focusHost_ = &host;
  focusWithin_ = within;
  PostFlush();
}

void AccessibilityBridge::StateChanged(TControl& control) {
  if (Idle()) {
    watched_ = false;
    return;
  }
  ++generation_;
  if (!listening_) {
    return;
  }
  // A control over a cell is told as that cell, never among its container's
  // children: covering a grid or uncovering it is no change of the panel.
  if (!NoteCellChange(control)) {
    if (ids_.contains(&control)) {
      changed_.insert(&control);
    }
    if (const TControl* parent = control.Parent();
        parent != nullptr && containers_.contains(parent)) {
      reordered_[parent].push_back(&control);
    }
  }
  if (IsSeenTable(control)) {
    resetTables_.insert(&control);
  }
  PostFlush();
}

void AccessibilityBridge::Announce(QWidget& host, const std::string& text) {
  if (!listening_) {
    return;
  }
  news_.push_back({&host, QString::fromStdString(text)});
  PostFlush();
}

void AccessibilityBridge::ControlGone(TControl& control) {
  if (Idle()) {
    watched_ = false;
    return;
  }
  ++generation_;
  if (!changed_.empty()) {
    changed_.erase(&control);
  }
  if (!cells_.empty()) {
    cells_.erase(&control);
  }
  if (containers_.erase(&control) > 0) {
    std::erase_if(reordered_, [&control](const auto& entry) { return entry.first == &control; });
  }
  if (IsSeenTable(control)) {
    resetTables_.erase(&control);
    std::erase_if(cells_, [&control](const auto& entry) { return entry.second.table == &control; });
  }
  Forget(control);
  // A container's children leave the form with it.
  if (control.HoldsControls()) {
    std::vector<const TControl*> inside;
    for (const auto& [each, id] : ids_) {
      if (IsInside(each, &control)) {
        inside.push_back(each);
      }
    }
    for (const TControl* each : inside) {
      Forget(*each);
    }
  }
  const TControl* parent = control.Parent();
  if (parent == nullptr || !listening_ || !containers_.contains(parent) ||
      control.AccessibleCell().table != nullptr) {
    return;
  }
  reordered_[parent].push_back(nullptr);
  PostFlush();
}
