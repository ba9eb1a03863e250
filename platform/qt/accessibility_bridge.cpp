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
#include "platform/qt/form_accessible.h"
#include "platform/qt/grid_accessible.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/qt_line_edit.h"

namespace {

// More changes than this between two turns of the event loop (a new board,
// a board uncovered at once) are told as one change of the table, or of
// the containers, not one by one.
constexpr std::size_t kBurst = 32;

struct ContainerEntry {
  std::uint64_t generation = 0;
  std::vector<TControl*> shown;
  std::vector<TDrawGrid*> grids;
};

struct Bridge {
  bool installed = false;
  bool listening = false;
  // Counts changes to the tree; a cached list of children is good while
  // it is the same.
  std::uint64_t generation = 1;
  std::unordered_map<const TControl*, QAccessible::Id> ids;
  std::unordered_map<const TWinControl*, ContainerEntry> containers;
  // Grids whose interface was made: controls beside them may cover cells.
  std::vector<TDrawGrid*> grids;
  // What changed since the last flush, of what assistive technology has seen.
  std::unordered_set<TControl*> changed;
  std::unordered_set<const TWinControl*> reordered;
  std::unordered_set<TDrawGrid*> tables;
  // Controls laid over a grid's cell that were shown, hidden, enabled or
  // disabled: changes of the table's cells.
  std::unordered_map<TControl*, CoveredCell> cells;
  // The host of a form whose focus changed.
  QPointer<QWidget> focusHost;
  bool flushPosted = false;

  // Nothing to do: no one listens and nothing is left from when one did.
  bool Idle() const { return !listening && ids.empty() && containers.empty(); }
};

Bridge& State() {
  static Bridge bridge;
  return bridge;
}

class ActivationObserver : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override { State().listening = active; }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  (void)className;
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
    if (grid->OnAccessibleCell && CellUnder(*grid, control, cell) &&
        grid->OnAccessibleCell(cell.col, cell.row).cover == &control) {
      return true;
    }
  }
  return false;
}

const ContainerEntry& Entry(const TWinControl& container) {
  Bridge& bridge = State();
  ContainerEntry& entry = bridge.containers[&container];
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

void SendReorder(const TWinControl& container) {
  Bridge& bridge = State();
  const auto found = bridge.containers.find(&container);
  if (found == bridge.containers.end()) {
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
// line edit's focus itself.
void SendFocus() {
  Bridge& bridge = State();
  QWidget* host = bridge.focusHost;
  bridge.focusHost = nullptr;
  const TForm* form = host != nullptr ? FormOfWidget(host) : nullptr;
  TWinControl* focused = form != nullptr ? form->ActiveControl() : nullptr;
  if (focused != nullptr && dynamic_cast<TEdit*>(focused) == nullptr) {
    Send(AccessibilityBridge::InterfaceFor(*focused), QAccessible::Focus);
  }
}

void Flush() {
  Bridge& bridge = State();
  bridge.flushPosted = false;
  std::unordered_set<TControl*> changed;
  std::unordered_set<const TWinControl*> reordered;
  std::unordered_set<TDrawGrid*> tables;
  std::unordered_map<TControl*, CoveredCell> cells;
  changed.swap(bridge.changed);
  reordered.swap(bridge.reordered);
  tables.swap(bridge.tables);
  cells.swap(bridge.cells);
  if (!bridge.listening) {
    return;
  }
  if (changed.size() <= kBurst) {
    for (TControl* control : changed) {
      SendState(*control);
    }
  }
  if (cells.size() > kBurst) {
    for (const auto& [control, cell] : cells) {
      tables.insert(cell.grid);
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
  for (const TWinControl* container : reordered) {
    SendReorder(*container);
  }
  SendFocus();
}

// A control over a cell of a grid that assistive technology has seen
// changes that cell.
bool NoteCellChange(TControl& control) {
  Bridge& bridge = State();
  CoveredCell cell;
  for (TDrawGrid* grid : bridge.grids) {
    if (CellUnder(*grid, control, cell)) {
      bridge.cells[&control] = cell;
      return true;
    }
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
  std::erase(bridge.grids, &control);
  if (auto* grid = dynamic_cast<GridAccessible*>(QAccessible::accessibleInterface(id))) {
    grid->ForgetCells();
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

void AccessibilityBridge::StateChanged(TControl& control) {
  Bridge& bridge = State();
  if (bridge.Idle()) {
    return;
  }
  ++bridge.generation;
  if (!bridge.listening) {
    return;
  }
  if (!NoteCellChange(control) && bridge.ids.contains(&control)) {
    bridge.changed.insert(&control);
  }
  if (const TWinControl* parent = control.Parent(); parent && bridge.containers.contains(parent)) {
    bridge.reordered.insert(parent);
  }
  if (auto* grid = dynamic_cast<TDrawGrid*>(&control); grid && bridge.ids.contains(grid)) {
    bridge.tables.insert(grid);
  }
  PostFlush();
}

void AccessibilityBridge::ControlGone(TControl& control) {
  Bridge& bridge = State();
  if (bridge.Idle()) {
    return;
  }
  ++bridge.generation;
  bridge.changed.erase(&control);
  bridge.cells.erase(&control);
  std::erase_if(bridge.reordered, [&control](const TWinControl* c) { return c == &control; });
  std::erase_if(bridge.containers,
                [&control](const auto& entry) { return entry.first == &control; });
  if (std::erase(bridge.grids, &control) > 0) {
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
  if (const TWinControl* parent = control.Parent();
      parent && bridge.listening && bridge.containers.contains(parent)) {
    bridge.reordered.insert(parent);
    PostFlush();
  }
}
