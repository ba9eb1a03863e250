#include "platform/win_control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/form.h"
#include "platform/place_index.h"
#include "platform/slot_list.h"

namespace {

// With fewer children than this a scan is as quick as any index.
constexpr std::size_t kIndexedChildren = 64;
// More changes than this between two lookups are cheaper as one rebuild.
constexpr int kChangesKeptUp = 256;
// The most buckets a lookup may span and still build the index: a point,
// or a button across a corner of four.
constexpr std::int64_t kBuildingLookupBuckets = 4;

// Where a child is and whether it shows, kept beside it in the list: a scan
// over ten thousand buttons reads these instead of each button.
struct ChildPlace {
  TRect bounds;
  bool visible = false;
};

}  // namespace

struct TWinControl::Children {
  SlotList<TControl, &TControl::indexInParent_, ChildPlace> list;
  // The visible children by place, once there are many. Kept up to date a
  // change at a time while changes are few between lookups (a click hides
  // one button); a burst of them (a new game's ten thousand buttons) drops
  // it, to be built again at the next lookup, once.
  mutable std::unique_ptr<PlaceIndex> index;
  mutable int changesSinceLookup = 0;
  // Above every TabOrder a child has had, so a newcomer goes last.
  int nextTabOrder = 0;
  bool realigning = false;
  // A part of the client area that the form will paint next, in the client
  // coordinates, as known in `pendingGeneration`: a loss shows and hides
  // every button, and all but the first of a row's are inside the rows
  // before it.
  mutable TRect pending;
  mutable std::uint64_t pendingGeneration = 0;

  // The index, built when it is due; nullptr while a scan serves as well.
  PlaceIndex* Index() const {
    changesSinceLookup = 0;
    if (index != nullptr && index->Crowded()) {
      index.reset();
    }
    if (index == nullptr && list.Slots().size() >= kIndexedChildren) {
      const std::vector<TControl*>& slots = list.Slots();
      const std::vector<ChildPlace>& places = list.SlotData();
      std::vector<PlaceIndex::Entry> entries;
      entries.reserve(slots.size());
      for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] != nullptr && places[i].visible) {
          entries.push_back({slots[i], places[i].bounds});
        }
      }
      index = std::make_unique<PlaceIndex>(entries);
    }
    return index.get();
  }

  // The index to keep up to date with one change, or nullptr when there is
  // none or the burst of changes has dropped it.
  PlaceIndex* IndexToUpdate() {
    if (index != nullptr && ++changesSinceLookup > kChangesKeptUp) {
      index.reset();
    }
    return index.get();
  }

  // The index for a lookup over `area`, or nullptr when a scan of the list
  // serves as well: with few children, when the area spans more buckets
  // than there are children to test, or when there is no index and the
  // area is more than a control's: building costs many scans, and pays only
  // over the pointer's many small lookups, so a new board's first paint
  // scans and the first hit test builds.
  PlaceIndex* IndexFor(const TRect& area) const {
    const auto count = static_cast<std::int64_t>(list.Slots().size());
    const std::int64_t buckets = PlaceIndex::BucketsOver(area);
    if (count < static_cast<std::int64_t>(kIndexedChildren) || buckets * 4 >= count ||
        (index == nullptr && buckets > kBuildingLookupBuckets)) {
      return nullptr;
    }
    return Index();
  }
};

// 0 is no generation: a container starts as not known to be pending.
std::uint64_t TWinControl::generation_ = 1;

bool TWinControl::PartPending(const TRect& rect) const {
  const Children& children = *children_;
  return children.pendingGeneration == generation_ && children.pending.Contains(rect);
}

void TWinControl::NotePending(const TForm& form, const TRect& rect) const {
  const TRect area = form.PendingAreaHolding(rect);
  TRect shown = ClientRect();
  if (area.IsEmpty() || IntoFormArea(*this, shown) != &form) {
    return;
  }
  if (area.Contains(shown)) {
    pendingGeneration_ = generation_;
    return;
  }
  const int offset = ClientOffset();
  children_->pending = area.Offset(-FormLeft() - offset, -FormTop() - offset);
  children_->pendingGeneration = generation_;
}

// Most containers (every button) never hold a control: the list is made on
// the first one.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Leave while still a TWinControl, so the form can call FocusLeft safely.
  DetachFromParent(true);
  if (children_ != nullptr) {
    for (TControl* child : children_->list.Slots()) {
      if (child != nullptr) {
        child->parent_ = nullptr;
        child->NotifyPlacementInTree();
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
    holdsControls_ = true;
  }
  Children& children = *children_;
  children.list.Add(control, {control->BoundsRect(), control->Visible()});
  if (TWinControl* container = control->AsWinControl()) {
    container->tabOrder_ = children.nextTabOrder++;
  }
  if (PlaceIndex* index = children.IndexToUpdate(); index != nullptr && control->Visible()) {
    index->Insert(control, control->BoundsRect());
  }
}

void TWinControl::RemoveControl(TControl* control) {
  if (PlaceIndex* index = children_->IndexToUpdate(); index != nullptr && control->Visible()) {
    index->Remove(control, control->BoundsRect());
  }
  children_->list.Remove(control);
}

void TWinControl::ChildVisibilityChanged(TControl* child) {
  children_->list.DataOf(child).visible = child->Visible();
  PlaceIndex* index = children_->IndexToUpdate();
  if (index == nullptr) {
    return;
  }
  if (child->Visible()) {
    index->Insert(child, child->BoundsRect());
  } else {
    index->Remove(child, child->BoundsRect());
  }
}

void TWinControl::ChildMoved(TControl* child, const TRect& old) {
  children_->list.DataOf(child).bounds = child->BoundsRect();
  if (PlaceIndex* index = children_->IndexToUpdate(); index != nullptr && child->Visible()) {
    index->Remove(child, old);
    index->Insert(child, child->BoundsRect());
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
  if (!std::is_sorted(result.begin(), result.end(), byTabOrder)) {
    std::stable_sort(result.begin(), result.end(), byTabOrder);
  }
  return result;
}

void TWinControl::SetTabOrder(int order) {
  if (order == tabOrder_) {
    return;
  }
  if (Parent() == nullptr) {
    tabOrder_ = order;
    return;
  }
  // Move to that place among the siblings and number them all afresh.
  std::vector<TWinControl*> siblings = Parent()->TabSortedChildren();
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  const int place = std::clamp(order, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, this);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    siblings[i]->tabOrder_ = static_cast<int>(i);
  }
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
  if (const PlaceIndex* index = children_->IndexFor({x, y, x + 1, y + 1})) {
    std::vector<TControl*> near;
    index->Collect({x, y, x + 1, y + 1}, near);
    TControl* top = nullptr;
    for (TControl* child : near) {
      if (child->BoundsRect().Contains(x, y) &&
          (top == nullptr || child->indexInParent_ > top->indexInParent_)) {
        top = child;
      }
    }
    return top;
  }
  const std::vector<TControl*>& slots = children_->list.Slots();
  const std::vector<ChildPlace>& places = children_->list.SlotData();
  for (std::size_t i = slots.size(); i-- > 0;) {
    if (slots[i] != nullptr && places[i].visible && places[i].bounds.Contains(x, y)) {
      return slots[i];
    }
  }
  return nullptr;
}

void TWinControl::ChildrenMeeting(const TRect& area, std::vector<TControl*>& out) const {
  if (children_ == nullptr || area.IsEmpty()) {
    return;
  }
  const PlaceIndex* index = children_->IndexFor(area);
  if (index == nullptr) {
    const std::vector<TControl*>& slots = children_->list.Slots();
    const std::vector<ChildPlace>& places = children_->list.SlotData();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] != nullptr && places[i].visible && places[i].bounds.Intersects(area)) {
        out.push_back(slots[i]);
      }
    }
    return;
  }
  const std::size_t start = out.size();
  index->Collect(area, out);
  const auto kept =
      std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                     [&area](const TControl* c) { return !c->BoundsRect().Intersects(area); });
  out.erase(kept, out.end());
  const auto byZ = [](const TControl* a, const TControl* b) {
    return a->indexInParent_ < b->indexInParent_;
  };
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), byZ);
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
  std::stable_sort(tops.begin(), tops.end(),
                   [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
  children.realigning = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{children.realigning};
  TRect free = ClientRect();
  for (TControl* top : tops) {
    top->SetBounds(free.Left, free.Top, std::max(0, free.Width()), top->Height());
    free.Top += top->Height();
  }
  for (TControl* client : clients) {
    client->SetBounds(free.Left, free.Top, std::max(0, free.Width()), std::max(0, free.Height()));
  }
}
