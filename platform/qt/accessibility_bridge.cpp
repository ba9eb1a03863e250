// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility_bridge.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/draw_grid.h"
#include "platform/edit.h"
#include "platform/form.h"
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

struct ContainerEntry {
  std::uint64_t generation = 0;
  std::vector<TControl*> shown;
  std::vector<TDrawGrid*> grids;
};

// What a form tells a screen reader, waiting for the event loop.
struct News {
  QPointer<QWidget> host;
  QString text;
};

struct Bridge {
  bool installed = false;
  bool listening = false;
  // Counts changes to the tree; a cached list of children is good while
  // it is the same.
  std::uint64_t generation = 1;
  std::unordered_map<const TControl*, QAccessible::Id> ids;
  // Keyed by the container as a control, so that a control that goes finds
  // its entry without a cast.
  std::unordered_map<const TControl*, ContainerEntry> containers;
  // Grids whose interface was made: controls beside them may cover cells.
  std::vector<TDrawGrid*> grids;
  // What changed since the last flush, of what assistive technology has seen.
  std::unordered_set<TControl*> changed;
  // Containers whose children may have changed, with the children that
  // were shown, hidden or put there; nullptr for one that went.
  std::unordered_map<const TWinControl*, std::vector<TControl*>> reordered;
  std::unordered_set<TDrawGrid*> tables;
  // Controls laid over a grid's cell that were shown, hidden, enabled or
  // disabled: changes of the table's cells.
  std::unordered_map<TControl*, CoveredCell> cells;
  // The host of a form whose focus changed.
  QPointer<QWidget> focusHost;
  std::vector<News> news;
  bool flushPosted = false;
  bool watched = false;

  // Nothing to do: no one listens and nothing is left from when one did.
  bool Idle() const { return !listening && ids.empty() && containers.empty(); }
};

Bridge& State() {
  static Bridge bridge;
  return bridge;
}

class ActivationObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    Bridge& bridge = State();
    bridge.listening = active;
    bridge.watched |= active;
  }
};

// A form's host widget and its fields' line edits get interfaces of ours;
// every other widget, such as a message box, keeps Qt's.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  (void)className;
  if (auto* lineEdit = qobject_cast<QLineEdit*>(object)) {
    TEdit* edit = EditOfLineEdit(*lineEdit);
    return edit != nullptr ? new FieldAccessible(lineEdit, *edit) : nullptr;
  }
  auto* widget = qobject_cast<QWidget*>(object);
  TForm* form = widget != nullptr ? FormOfWidget(widget) : nullptr;
  return form != nullptr ? new FormAccessible(widget, *form) : nullptr;
}

bool IsInside(const TControl* control, const TControl* root) {
  for (; control != nullptr; control = control->Parent()) {
    if (control == root) {
      return true;
    }
  }
  return false;
}

// The cell of `grid` under the middle of `control`, a sibling of the grid.
bool CellUnder(const TDrawGrid& grid, const TControl& control, CoveredCell& cell) {
  if (&grid == &control || grid.Parent() != control.Parent()) {
    return false;
  }
  const TRect& bounds = control.BoundsRect();
  const int x = (bounds.Left + bounds.Right) / 2 - grid.Left();
  const int y = (bounds.Top + bounds.Bottom) / 2 - grid.Top();
  int col = 0;
  int row = 0;
  if (!grid.MouseToCell(x, y, col, row)) {
    return false;
  }
  cell = {const_cast<TDrawGrid*>(&grid), col, row};
  return true;
}

bool Covers(const std::vector<TDrawGrid*>& grids, const TControl& control, CoveredCell& cell) {
  for (TDrawGrid* grid : grids) {
    if (grid->OnAccessibleCover && CellUnder(*grid, control, cell) &&
        grid->OnAccessibleCover(cell.col, cell.row) == &control) {
      return true;
    }
  }
  return false;
}

const ContainerEntry& Entry(const TWinControl& container) {
  // Most containers (every button) hold nothing: no entry for them.
  static const ContainerEntry empty;
  Bridge& bridge = State();
  if (container.ControlCount() == 0) {
    bridge.containers.erase(&container);
    return empty;
  }
  ContainerEntry& entry = bridge.containers[&container];
  bridge.watched = true;
  if (entry.generation == bridge.generation) {
    return entry;
  }
  entry.generation = bridge.generation;
  entry.shown.clear();
  entry.grids.clear();
  const int count = container.ControlCount();
  for (int i = 0; i < count; ++i) {
    if (auto* grid = dynamic_cast<TDrawGrid*>(container.Controls(i))) {
      entry.grids.push_back(grid);
    }
  }
  CoveredCell cell;
  for (int i = 0; i < count; ++i) {
    TControl* child = container.Controls(i);
    if (child->Visible() && !Covers(entry.grids, *child, cell)) {
      entry.shown.push_back(child);
    }
  }
  return entry;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  if (iface != nullptr) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
  }
}

void SendState(TControl& control) {
  QAccessibleInterface* iface = AccessibilityBridge::Existing(control);
  if (iface == nullptr) {
    return;
  }
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(iface, changed);
  QAccessible::updateAccessibility(&event);
  Send(iface, control.Showing() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void SendTableReset(TDrawGrid& grid) {
  if (QAccessibleInterface* iface = AccessibilityBridge::Existing(grid)) {
    QAccessibleTableModelChangeEvent event(iface, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
}

// A cell now shows what was covered, or is covered anew: a new child of the
// table.
void SendCell(const CoveredCell& cell) {
  if (QAccessibleInterface* table = AccessibilityBridge::Existing(*cell.grid)) {
    Send(table->tableInterface()->cellAt(cell.row, cell.col), QAccessible::ObjectCreated);
  }
}

// Whether each of `children` is as much in the list as it was: a grid
// hidden and shown again at once is no change. Cheaper than making the
// list again, which a grid covered by buttons makes long.
bool SameChildren(const ContainerEntry& entry, const std::vector<TControl*>& children) {
  CoveredCell cell;
  for (const TControl* child : children) {
    if (child == nullptr) {
      return false;
    }
    const bool was = std::find(entry.shown.begin(), entry.shown.end(), child) != entry.shown.end();
    if (was != (child->Visible() && !Covers(entry.grids, *child, cell))) {
      return false;
    }
  }
  return true;
}

void SendReorder(const TWinControl& container, const std::vector<TControl*>& children) {
  Bridge& bridge = State();
  const auto found = bridge.containers.find(&container);
  if (found == bridge.containers.end() || SameChildren(found->second, children)) {
    return;
  }
  const std::vector<TControl*> before = found->second.shown;
  if (Entry(container).shown == before) {
    return;
  }
  const TForm* form = container.ParentForm();
  if (form == &container) {
    if (QWidget* host = HostWidget(*form)) {
      Send(QAccessible::queryAccessibleInterface(host), QAccessible::ObjectReorder);
    }
  } else {
    Send(AccessibilityBridge::Existing(container), QAccessible::ObjectReorder);
  }
}

// Told once the event loop runs, after Qt has told of its own widgets'
// focus: the form's focused control has the focus in truth. Qt tells of a
// line edit's focus itself. With no control focused the window itself has
// the focus, unless a box has it: a screen reader told nothing would go on
// speaking of the control that had it, even once it is hidden.
void SendFocus() {
  Bridge& bridge = State();
  QWidget* host = bridge.focusHost;
  bridge.focusHost = nullptr;
  const TForm* form = host != nullptr ? FormOfWidget(host) : nullptr;
  if (form == nullptr) {
    return;
  }
  TWinControl* focused = form->ActiveControl();
  if (focused == nullptr) {
    if (host->hasFocus()) {
      Send(QAccessible::queryAccessibleInterface(host), QAccessible::Focus);
    }
  } else if (dynamic_cast<TEdit*>(focused) == nullptr) {
    Send(AccessibilityBridge::InterfaceFor(*focused), QAccessible::Focus);
  }
}

// After the focus, so that a screen reader speaks the news last and does
// not cut it short with the focus.
void SendNews(const std::vector<News>& news) {
  for (const News& each : news) {
    QWidget* host = each.host;
    if (auto* window = dynamic_cast<FormAccessible*>(
            host != nullptr ? QAccessible::queryAccessibleInterface(host) : nullptr)) {
      window->Announce(each.text);
    }
  }
}

void Flush() {
  Bridge& bridge = State();
  bridge.flushPosted = false;
  std::unordered_set<TControl*> changed;
  std::unordered_map<const TWinControl*, std::vector<TControl*>> reordered;
  std::unordered_set<TDrawGrid*> tables;
  std::unordered_map<TControl*, CoveredCell> cells;
  std::vector<News> news;
  changed.swap(bridge.changed);
  reordered.swap(bridge.reordered);
  tables.swap(bridge.tables);
  cells.swap(bridge.cells);
  news.swap(bridge.news);
  if (!bridge.listening) {
    return;
  }
  if (changed.size() <= kBurst) {
    for (TControl* control : changed) {
      SendState(*control);
    }
  }
  for (TDrawGrid* grid : tables) {
    SendTableReset(*grid);
  }
  for (const auto& [control, cell] : cells) {
    if (!tables.contains(cell.grid)) {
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

bool IsSeenGrid(const TControl& control) {
  const std::vector<TDrawGrid*>& grids = State().grids;
  return std::find(grids.begin(), grids.end(), &control) != grids.end();
}

// A control over a cell of a grid that assistive technology has seen
// changes that cell. Past a burst the grid's table is told as a whole, and
// the cells are no longer noted one by one.
bool NoteCellChange(TControl& control) {
  Bridge& bridge = State();
  CoveredCell cell;
  for (TDrawGrid* grid : bridge.grids) {
    if (!CellUnder(*grid, control, cell)) {
      continue;
    }
    if (bridge.tables.contains(grid)) {
      return true;
    }
    if (bridge.cells.size() < kBurst) {
      bridge.cells[&control] = cell;
      return true;
    }
    bridge.tables.insert(grid);
    std::erase_if(bridge.cells, [grid](const auto& entry) { return entry.second.grid == grid; });
    return true;
  }
  return false;
}

void PostFlush() {
  Bridge& bridge = State();
  if (!bridge.flushPosted) {
    bridge.flushPosted = true;
    QTimer::singleShot(0, Flush);
  }
}

void Forget(const TControl& control) {
  Bridge& bridge = State();
  const auto found = bridge.ids.find(&control);
  if (found == bridge.ids.end()) {
    return;
  }
  const QAccessible::Id id = found->second;
  bridge.ids.erase(found);
  if (IsSeenGrid(control)) {
    std::erase(bridge.grids, &control);
    static_cast<GridAccessible*>(QAccessible::accessibleInterface(id))->ForgetCells();
  }
  QAccessible::deleteAccessibleInterface(id);
}

}  // namespace

void AccessibilityBridge::Install() {
  Bridge& bridge = State();
  if (bridge.installed) {
    return;
  }
  bridge.installed = true;
  QAccessible::installFactory(Factory);
  static ActivationObserver observer;
  QAccessible::installActivationObserver(&observer);
  bridge.listening = QAccessible::isActive();
  bridge.watched |= bridge.listening;
}

QAccessibleInterface* AccessibilityBridge::InterfaceFor(TControl& control) {
  if (auto* edit = dynamic_cast<TEdit*>(&control)) {
    QLineEdit* lineEdit = LineEditWidget(*edit);
    return lineEdit != nullptr ? QAccessible::queryAccessibleInterface(lineEdit) : nullptr;
  }
  if (auto* form = dynamic_cast<TForm*>(&control)) {
    QWidget* host = HostWidget(*form);
    return host != nullptr ? QAccessible::queryAccessibleInterface(host) : nullptr;
  }
  Bridge& bridge = State();
  if (QAccessibleInterface* made = Existing(control)) {
    return made;
  }
  // A control at the place of one that went without a word.
  Forget(control);
  QAccessibleInterface* iface = nullptr;
  if (auto* grid = dynamic_cast<TDrawGrid*>(&control)) {
    iface = new GridAccessible(*grid);
    bridge.grids.push_back(grid);
  } else {
    iface = new ControlAccessible(control);
  }
  bridge.ids.emplace(&control, QAccessible::registerAccessibleInterface(iface));
  bridge.watched = true;
  return iface;
}

QAccessibleInterface* AccessibilityBridge::Existing(const TControl& control) {
  const Bridge& bridge = State();
  const auto found = bridge.ids.find(&control);
  if (found == bridge.ids.end()) {
    return nullptr;
  }
  QAccessibleInterface* iface = QAccessible::accessibleInterface(found->second);
  return iface != nullptr && iface->isValid() ? iface : nullptr;
}

QAccessibleInterface* AccessibilityBridge::ParentOf(TControl& control) {
  CoveredCell cell;
  if (CoveredCellOf(control, cell)) {
    return InterfaceFor(*cell.grid);
  }
  TWinControl* parent = control.Parent();
  return parent != nullptr ? InterfaceFor(*parent) : nullptr;
}

const std::vector<TControl*>& AccessibilityBridge::ShownChildren(const TWinControl& container) {
  return Entry(container).shown;
}

QAccessibleInterface* AccessibilityBridge::Child(const TWinControl& container, int index) {
  const std::vector<TControl*>& shown = ShownChildren(container);
  if (index < 0 || index >= static_cast<int>(shown.size())) {
    return nullptr;
  }
  return InterfaceFor(*shown[index]);
}

int AccessibilityBridge::IndexOfChild(const TWinControl& container,
                                      const QAccessibleInterface* child) {
  const std::vector<TControl*>& shown = ShownChildren(container);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (InterfaceFor(*shown[i]) == child) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QAccessibleInterface* AccessibilityBridge::ChildAt(const TWinControl& container, int x, int y) {
  const std::vector<TControl*>& shown = ShownChildren(container);
  for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
    QAccessibleInterface* at = InterfaceFor(**each);
    if (at != nullptr && at->rect().contains(x, y)) {
      return at;
    }
  }
  return nullptr;
}

bool AccessibilityBridge::CoveredCellOf(const TControl& control, CoveredCell& cell) {
  const TWinControl* parent = control.Parent();
  return parent != nullptr && Covers(Entry(*parent).grids, control, cell);
}

QRect AccessibilityBridge::ScreenRect(const TControl& control, const TRect& rect) {
  const TForm* form = control.ParentForm();
  QWidget* host = form != nullptr ? HostWidget(*form) : nullptr;
  if (host == nullptr) {
    return {};
  }
  const QPoint origin = host->mapToGlobal(QPoint(control.FormLeft(), control.FormTop()));
  return {origin.x() + rect.Left, origin.y() + rect.Top, rect.Width(), rect.Height()};
}

void AccessibilityBridge::FocusChanged(TForm& form) {
  Bridge& bridge = State();
  if (!bridge.listening) {
    return;
  }
  bridge.focusHost = HostWidget(form);
  PostFlush();
}

const bool& AccessibilityBridge::Watched() {
  return State().watched;
}

void AccessibilityBridge::StateChanged(TControl& control) {
  Bridge& bridge = State();
  if (bridge.Idle()) {
    bridge.watched = false;
    return;
  }
  ++bridge.generation;
  if (!bridge.listening) {
    return;
  }
  // A control over a cell is told as that cell, never among its container's
  // children: covering a grid or uncovering it is no change of the panel.
  if (!NoteCellChange(control)) {
    if (bridge.ids.contains(&control)) {
      bridge.changed.insert(&control);
    }
    if (const TWinControl* parent = control.Parent();
        parent && bridge.containers.contains(parent)) {
      bridge.reordered[parent].push_back(&control);
    }
  }
  if (IsSeenGrid(control)) {
    bridge.tables.insert(static_cast<TDrawGrid*>(&control));
  }
  PostFlush();
}

void AccessibilityBridge::Announce(TForm& form, const std::string& text) {
  Bridge& bridge = State();
  if (!bridge.listening) {
    return;
  }
  bridge.news.push_back({HostWidget(form), QString::fromStdString(text)});
  PostFlush();
}

void AccessibilityBridge::ControlGone(TControl& control) {
  Bridge& bridge = State();
  if (bridge.Idle()) {
    bridge.watched = false;
    return;
  }
  ++bridge.generation;
  if (!bridge.changed.empty()) {
    bridge.changed.erase(&control);
  }
  if (!bridge.cells.empty()) {
    bridge.cells.erase(&control);
  }
  if (bridge.containers.erase(&control) > 0) {
    std::erase_if(bridge.reordered,
                  [&control](const auto& entry) { return entry.first == &control; });
  }
  if (IsSeenGrid(control)) {
    std::erase_if(bridge.tables, [&control](const TDrawGrid* grid) { return grid == &control; });
    std::erase_if(bridge.cells,
                  [&control](const auto& entry) { return entry.second.grid == &control; });
  }
  Forget(control);
  // A container's children leave the form with it.
  if (auto* container = dynamic_cast<TWinControl*>(&control);
      container && container->ControlCount() > 0) {
    std::vector<const TControl*> inside;
    for (const auto& [each, id] : bridge.ids) {
      if (IsInside(each, &control)) {
        inside.push_back(each);
      }
    }
    for (const TControl* each : inside) {
      Forget(*each);
    }
  }
  const TWinControl* parent = control.Parent();
  if (parent == nullptr || !bridge.listening || !bridge.containers.contains(parent)) {
    return;
  }
  CoveredCell cell;
  for (TDrawGrid* grid : bridge.grids) {
    if (CellUnder(*grid, control, cell)) {
      return;
    }
  }
  bridge.reordered[parent].push_back(nullptr);
  PostFlush();
}
