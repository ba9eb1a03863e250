// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win_control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/form.h"
#include "platform/slot_list.h"

// Keeps a container's children in one z-ordered list and answers hit tests, area queries, tab
// order, layout and accessibility from it. The first InsertControl makes the list, so the walkers
// take a null children_ as no children. Removed children leave null slots, which each walk over
// Slots() must skip; ControlCount and Controls squeeze them out, so neither may be called during
// such a walk. Tab order is a separate numbering, held by the children that are containers
// themselves.
struct TWinControl::Children {
  SlotList<TControl, &TControl::indexInParent_> list;
  // Above every TabOrder a child has had, so a newcomer goes last.
  int nextTabOrder = 0;
  // Set while Realign moves children, so that a call arriving meanwhile returns at once.
  bool realigning = false;
};

// Most containers (every button) never hold a control: the list is made on
// the first one.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Leave while still a TWinControl, so the form can call FocusLeft safely.
  DetachFromParent(true);
  // The children are not deleted here, only orphaned. Their parent_ is cleared directly, not
  // through RemoveControl, so the list stays unchanged while it is walked.
  if (children_ != nullptr) {
    for (TControl* child : children_->list.Slots()) {
      if (child != nullptr) {
        child->parent_ = nullptr;
        child->NotifyTree(&TControl::PlacementChanged);
      }
    }
  }
}

int TWinControl::ControlCount() const {
  return children_ != nullptr ? children_->list.Count() : 0;
}

TControl* TWinControl::Controls(int index) const {
  if (children_ == nullptr) {
    throw std::out_of_range("list index out of bounds");
  }
  return children_->list.At(index);
}

void TWinControl::InsertControl(TControl* control) {
  if (children_ == nullptr) {
    children_ = std::make_unique<Children>();
    flags_.holdsControls = true;
  }
  children_->list.Add(control);
  // Only containers use up a number: a container, a plain control and another container get 0,
  // none and 1.
  if (TWinControl* container = control->AsWinControl()) {
    container->tabOrder_ = children_->nextTabOrder++;
  }
}

// The control must be in this list: Remove trusts the slot number stored in it and searches for
// nothing.
void TWinControl::RemoveControl(TControl* control) {
  children_->list.Remove(control);
}

void TWinControl::BeginUpdate() {
  ++updateDepth_;
}

void TWinControl::EndUpdate() {
  // Nested calls count 1, 2, 1, 0 and invalidate once, at 0. The depth drops before Invalidate, so
  // Updating() is already false by then.
  if (--updateDepth_ == 0) {
    Invalidate();
  }
}

std::vector<TWinControl*> TWinControl::TabSortedChildren() const {
  std::vector<TWinControl*> result;
  if (children_ == nullptr) {
    return result;
  }
  for (TControl* child : children_->list.Slots()) {
    if (child != nullptr) {
      if (TWinControl* container = child->AsWinControl()) {
        result.push_back(container);
      }
    }
  }
  const auto byTabOrder = [](const TWinControl* a, const TWinControl* b) {
    return a->tabOrder_ < b->tabOrder_;
  };
  // Numbers are handed out in insertion order, so the list is usually sorted already and the check
  // spares the sort.
  if (!std::is_sorted(result.begin(), result.end(), byTabOrder)) {
    std::stable_sort(result.begin(), result.end(), byTabOrder);
  }
  return result;
}

void TWinControl::SetTabOrder(int order) {
  if (order == tabOrder_) {
    return;
  }
  // Without siblings the number is merely stored; InsertControl overwrites it when a parent comes.
  if (Parent() == nullptr) {
    tabOrder_ = order;
    return;
  }
  // Move to that place among the siblings and number them all afresh.
  std::vector<TWinControl*> siblings = Parent()->TabSortedChildren();
  // The place counts the others only, so the control is taken out first. With A, B, C, moving A to
  // 2 leaves B, C and puts A at the end: B 0, C 1, A 2. Orders out of range go to the nearer end.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  const int place = std::clamp(order, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, this);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    siblings[i]->tabOrder_ = static_cast<int>(i);
  }
  // The numbers now run without gaps, so the next newcomer carries on right after the last.
  Parent()->children_->nextTabOrder = static_cast<int>(siblings.size());
}

bool TWinControl::CanFocus() const {
  return tabStop_ && Showing() && IsEnabledInTree();
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (TForm* form = ParentForm()) {
    form->FocusControl(this, TFocusReason::Other);
  }
}

TControl* TWinControl::ControlAt(int x, int y) const {
  if (children_ == nullptr) {
    return nullptr;
  }
  const std::vector<TControl*>& slots = children_->list.Slots();
  // Backwards, because the newest child lies on top.
  for (auto child = slots.rbegin(); child != slots.rend(); ++child) {
    if (*child != nullptr && (*child)->Visible() && (*child)->BoundsRect().Contains(x, y)) {
      return *child;
    }
  }
  return nullptr;
}

void TWinControl::ChildrenMeeting(const TRect& area, std::vector<TControl*>& out) const {
  if (children_ == nullptr || area.IsEmpty()) {
    return;
  }
  for (TControl* child : children_->list.Slots()) {
    if (child != nullptr && child->Visible() && child->BoundsRect().Intersects(area)) {
      out.push_back(child);
    }
  }
}

void TWinControl::Realign() {
  if (children_ == nullptr) {
    return;
  }
  Children& children = *children_;
  if (children.realigning) {
    return;
  }
  std::vector<TControl*> tops;
  std::vector<TControl*> clients;
  for (TControl* child : children.list.Slots()) {
    if (child != nullptr && child->Visible()) {
      if (child->Align() == alTop) {
        tops.push_back(child);
      } else if (child->Align() == alClient) {
        clients.push_back(child);
      }
    }
  }
  if (tops.empty() && clients.empty()) {
    return;
  }
  // Current Top values decide the stacking order, and equal ones keep their z-order.
  std::stable_sort(tops.begin(), tops.end(),
                   [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
  children.realigning = true;
  // Clears the flag on an exception as well; left set, it would block every later Realign.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{children.realigning};
  // In a client area 100 wide and 80 high, tops of 20 and 30 land at 0 and 20, and the client gets
  // the 30 left from 50 down.
  TRect free = ClientRect();
  for (TControl* top : tops) {
    top->SetBounds(free.Left, free.Top, std::max(0, free.Width()), top->Height());
    // The height is read after SetBounds, so the next control starts below the height this one
    // really has.
    free.Top += top->Height();
  }
  // Each client gets the same remaining area, so several lie over one another.
  for (TControl* client : clients) {
    client->SetBounds(free.Left, free.Top, std::max(0, free.Width()), std::max(0, free.Height()));
  }
}

TAccessibleState TWinControl::AccessibleState() const {
  TAccessibleState state = TControl::AccessibleState();
  // Follows tabStop_ alone, unlike CanFocus: a hidden or disabled control still reports itself
  // focusable.
  state.focusable = tabStop_;
  state.focused = Focused();
  return state;
}

TAccessibleActions TWinControl::AccessibleActions() const {
  return tabStop_ ? aaSetFocus : 0;
}

void TWinControl::DoAccessibleAction(TAccessibleActions action) {
  if (action == aaSetFocus) {
    SetFocus();
  }
}

void TWinControl::AccessibleChildren(std::vector<TControl*>& out) const {
  if (children_ == nullptr) {
    return;
  }
  for (TControl* child : children_->list.Slots()) {
    if (child != nullptr && child->Visible() && !child->StandsForCell()) {
      out.push_back(child);
    }
  }
}
