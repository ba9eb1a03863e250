/*
 * Keeps a control's place in the tree of parents and passes each change of it on to the parent,
 * form, subtree or derived class that depends on it. Repaint requests run from Invalidate or
 * InvalidateRect through InvalidateInParent to InvalidateOnForm, which clips the rectangle on its
 * way up to the form. The walks up the tree follow parent_, so steps that need the old parent or
 * form come before that link changes.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/win_control.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
  // The derived parts are gone by now, so virtual calls made on this control from here reach
  // TControl's own versions.
  DetachFromParent(true);
}

void TControl::DetachFromParent(bool destroyed) {
  if (parent_ == nullptr) {
    return;
  }
  // Has to come first: the repaint request and the search for the form both climb through parent_,
  // which is cleared below.
  Invalidate();
  if (TForm* form = ParentForm()) {
    form->ControlGone(this);
    if (destroyed) {
      form->ControlDestroyed(*this);
    }
  }
  TWinControl* old = parent_;
  old->RemoveControl(this);
  parent_ = nullptr;
  if (align_ != alNone) {
    old->Realign();
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) {
    return;
  }
  DetachFromParent();
  ContainerPlaceChanged();
  if (parent != nullptr) {
    parent->InsertControl(this);
    // ParentRealign, Invalidate and ParentForm below all read this link, so it is set before them.
    parent_ = parent;
    ParentRealign();
    Invalidate();
    if (TForm* form = ParentForm()) {
      form->ControlStateChanged(*this);
    }
  }
  NotifyPlacementInTree();
}

TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_ != nullptr) {
    top = top->parent_;
  }
  return top->AsForm();
}

void TControl::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}

void TControl::SetTop(int top) {
  SetBounds(Left(), top, Width(), Height());
}

void TControl::SetWidth(int width) {
  SetBounds(Left(), Top(), width, Height());
}

void TControl::SetHeight(int height) {
  SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect bounds{left, top, left + width, top + height};
  if (bounds == bounds_) {
    return;
  }
  // Taken before bounds_ is overwritten, as Width() and Height() read it. A pure move leaves it
  // false, and the children are not laid out again.
  const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
  const TRect old = bounds_;
  bounds_ = bounds;
  ContainerPlaceChanged();
  if (parent_ != nullptr) {
    parent_->ChildMoved(this, old);
  }
  // One rectangle over both places: the form merges what it repaints into
  // one anyway.
  if (!InvalidationIdle()) {
    // A move from {0, 0, 10, 10} to {20, 0, 30, 10} asks for {0, 0, 30, 10}.
    InvalidateInParent(old.Union(bounds));
  }
  BoundsChanged(resized);
  if (resized && holdsControls_) {
    static_cast<TWinControl*>(this)->Realign();
  }
  ParentRealign();
  NotifyPlacementInTree();
}

void TControl::ContainerPlaceChanged() const {
  if (holdsControls_) {
    TWinControl::ForgetPendingClientAreas();
  }
}

void TControl::ParentRealign() {
  if (parent_ != nullptr && align_ != alNone) {
    parent_->Realign();
  }
}

bool TControl::Showing() const {
  const TControl* c = this;
  for (; c->parent_ != nullptr; c = c->parent_) {
    if (!c->visible_) {
      return false;
    }
  }
  // The loop stops at the topmost control without testing it, so its flag is read here. A tree
  // whose top is not a form is never showing.
  return c->visible_ && c->AsForm() != nullptr;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) {
    return;
  }
  TForm* form = ParentForm();
  if (!visible) {
    // Requests from a hidden control are dropped, so hiding asks before the flag changes and
    // showing asks after it.
    Invalidate();
  }
  visible_ = visible;
  if (parent_ != nullptr) {
    parent_->ChildVisibilityChanged(this);
  }
  if (visible) {
    Invalidate();
  } else if (form != nullptr) {
    form->ControlGone(this);
  }
  VisibleChanged();
  ParentRealign();
  NotifyPlacementInTree();
  if (form != nullptr) {
    form->ControlStateChanged(*this);
  }
}

bool TControl::IsEnabledInTree() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) {
      return false;
    }
  }
  return true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  TForm* form = ParentForm();
  if (!enabled && form != nullptr) {
    form->ControlGone(this);
  }
  Invalidate();
  // Any control on this one may now answer IsEnabledInTree differently, so the whole subtree is
  // told.
  NotifyTree(&TControl::EnabledChanged);
  if (form != nullptr) {
    form->ControlStateChanged(*this);
  }
}

const std::string TControl::noCaption_;

void TControl::SetCaption(std::string_view caption) {
  if (caption == Caption()) {
    return;
  }
  // From here the text stands on its own, even when empty. Setting the text that Caption() already
  // gives returned above, so a caption that follows the name goes on following it.
  captionIsName_ = false;
  if (caption.empty()) {
    caption_.reset();
  } else if (caption_ != nullptr) {
    caption_->assign(caption);
  } else {
    caption_ = std::make_unique<std::string>(caption);
  }
  CaptionChanged();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) {
    return;
  }
  const bool wasAligned = align_ != alNone;
  align_ = align;
  if (parent_ != nullptr && (wasAligned || align != alNone)) {
    parent_->Realign();
  }
}

void TControl::SetColor(TColor color) {
  if (color == color_) {
    return;
  }
  color_ = color;
  Invalidate();
}

void TControl::Invalidate() {
  if (!InvalidationIdle() && !bounds_.IsEmpty()) {
    InvalidateInParent(bounds_);
  }
}

void TControl::InvalidateRect(const TRect& rect) {
  // Cut to the control first, then shifted into the parent's coordinates: for a 40 by 20 control
  // at (100, 50), {30, 10, 60, 30} becomes {30, 10, 40, 20}, then {130, 60, 140, 70}.
  const TRect r = rect.Intersection({0, 0, Width(), Height()});
  if (!r.IsEmpty()) {
    InvalidateInParent(r.Offset(Left(), Top()));
  }
}

bool TControl::InvalidationIdle() const {
  return parent_ != nullptr && (!visible_ || parent_->ClientAreaPending());
}

void TControl::InvalidateInParent(TRect rect) const {
  if (parent_ == nullptr) {
    if (TForm* form = AsForm(); form != nullptr && visible_) {
      form->InvalidateArea(rect);
    }
    return;
  }
  // For InvalidateRect; the other callers test it already, before they work
  // out the rectangle. Testing it once per path instead changes what the
  // compiler inlines here, and makes a new board slower.
  if (InvalidationIdle()) {
    return;
  }
  InvalidateOnForm(rect);
}

void TControl::InvalidateOnForm(TRect rect) const {
  // Most of a large board's buttons lie beyond the window. A container that
  // is not a form has its client area inside its bounds, so this test turns
  // them away before the clipping, which asks for client sizes through
  // virtual calls.
  if (parent_->parent_ != nullptr &&
      !rect.Intersects({0, 0, parent_->Width(), parent_->Height()})) {
    return;
  }
  // Asked while the rectangle is still in the parent's client coordinates; IntoFormArea then
  // rewrites it in place, so InvalidateArea and NotePending get the form's.
  if (parent_->PartPending(rect)) {
    return;
  }
  if (TForm* form = IntoFormArea(*parent_, rect)) {
    form->InvalidateArea(rect);
    parent_->NotePending(*form, rect);
  }
}

TForm* TControl::IntoFormArea(const TWinControl& container, TRect& rect) {
  // Clip to each parent's client area on the way up; what falls outside the
  // window costs only these tests.
  const TWinControl* parent = &container;
  for (;;) {
    rect = rect.Intersection({0, 0, parent->ClientWidth(), parent->ClientHeight()});
    if (rect.IsEmpty()) {
      return nullptr;
    }
    // In a container at (100, 40) with client offset 2, {10, 10, 30, 30} becomes {12, 12, 32, 32}
    // here and {112, 52, 132, 72} for the next parent.
    const int offset = parent->ClientOffset();
    rect = rect.Offset(offset, offset);
    if (parent->parent_ == nullptr) {
      break;
    }
    if (!parent->visible_) {
      return nullptr;
    }
    // Into the next parent's client area; a form's place is on the desktop.
    rect = rect.Offset(parent->Left(), parent->Top());
    parent = parent->parent_;
  }
  TForm* form = parent->AsForm();
  return form != nullptr && parent->visible_ ? form : nullptr;
}

int TControl::FormLeft() const {
  int x = 0;
  // The top control's own Left is not added, so a form gives 0. A control at 5, in a container at
  // 100 with client offset 2, on a form with offset 0, gives 5 + 2 + 100 + 0 = 107.
  for (const TControl* c = this; c->parent_ != nullptr; c = c->parent_) {
    x += c->Left() + c->parent_->ClientOffset();
  }
  return x;
}

int TControl::FormTop() const {
  int y = 0;
  for (const TControl* c = this; c->parent_ != nullptr; c = c->parent_) {
    y += c->Top() + c->parent_->ClientOffset();
  }
  return y;
}

void TControl::NotifyTree(void (TControl::*changed)()) {
  (this->*changed)();
  if (holdsControls_) {
    NotifyChildren(changed);
  }
}

void TControl::NotifyPlacementInTree() {
  PlacementChanged();
  if (holdsControls_) {
    NotifyChildren(&TControl::PlacementChanged);
  }
}

void TControl::NotifyChildren(void (TControl::*changed)()) {
  // The cast holds only for a container, which is why callers test holdsControls_ first.
  const auto& container = static_cast<const TWinControl&>(*this);
  for (int i = 0; i < container.ControlCount(); ++i) {
    container.Controls(i)->NotifyTree(changed);
  }
}

void TControl::Paint(TCanvas& canvas) {
  (void)canvas;
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  (void)button;
  (void)shift;
  (void)x;
  (void)y;
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  (void)shift;
  (void)x;
  (void)y;
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  (void)button;
  (void)shift;
  (void)x;
  (void)y;
}

void TControl::MouseWheel(TShiftState shift, int delta) {
  (void)shift;
  (void)delta;
}

void TControl::KeyDown(TKey key, TShiftState shift) {
  (void)key;
  (void)shift;
}

void TControl::KeyUp(TKey key, TShiftState shift) {
  (void)key;
  (void)shift;
}

// Decides whether the caption follows the new name. If the stored caption "Button1" equals the old
// name, a rename to "Ok" drops the stored copy and Caption() reads "Ok"; a caption of "Start"
// stays. An empty caption starts to follow only if the old name was empty too.
void TControl::NameChanged(const std::string& oldName) {
  // Not Caption() == oldName: a first naming compares two empty texts, and
  // that comparison calls memcmp for each of a board's buttons.
  if (captionIsName_ || (caption_ != nullptr ? *caption_ == oldName : oldName.empty())) {
    captionIsName_ = true;
    caption_.reset();
    CaptionChanged();
  }
}
