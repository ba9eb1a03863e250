// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include <algorithm>

#include "platform/accessible_table.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/win_control.h"

// Keeps a windowless control's place in a tree of parents and turns changes to it into repaint
// requests, new layouts and notices. Repaint requests climb from the control through its
// containers to the form, converted and clipped at each level, while change notices go down
// through NotifyTree. The form is found by following parent_ to the top, so whatever needs it has
// to run before parent_ is cleared. The setters return early when the value stays the same, which
// also ends a layout pass that sets bounds a control already has.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
  DetachFromParent(true);
}

void TControl::DetachFromParent(bool destroyed) {
  if (parent_ == nullptr) {
    return;
  }
  // Comes first because both the repaint request and ParentForm below follow parent_, which is
  // still set here. Once it is cleared, the old place would stay painted and the form would keep
  // referring to the control.
  Invalidate();
  if (TForm* form = ParentForm()) {
    form->ControlGone(Passkey<TControl>{}, this);
    if (destroyed) {
      form->ControlDestroyed(Passkey<TControl>{}, *this);
    }
  }
  TWinControl* old = parent_;
  old->RemoveControl(this);
  parent_ = nullptr;
  // The siblings are laid out only after the control has left the list, so they can take the space
  // it had. A control with alNone took none.
  if (align_ != alNone) {
    old->Realign();
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) {
    return;
  }
  // A control has at most one parent, so it leaves the old one completely, with the form told,
  // before it is inserted into the next.
  DetachFromParent();
  if (parent != nullptr) {
    parent->InsertControl(this);
    parent_ = parent;
    ParentRealign();
    Invalidate();
    if (TForm* form = ParentForm()) {
      form->ControlStateChanged(Passkey<TControl>{}, *this);
    }
  }
  // Sent for a null parent too, since leaving a form changes the placement of the whole subtree.
  NotifyTree(&TControl::PlacementChanged);
}

void TControl::FocusMovedWithin() {
  if (TForm* form = ParentForm()) {
    form->ControlFocusMovedWithin(Passkey<TControl>{}, *this);
  }
}

TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_ != nullptr) {
    top = top->parent_;
  }
  // AsForm gives nullptr for a plain control, so a tree whose top is not a form has no form.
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
  // Compared before bounds_ is overwritten, because Width and Height read it. A pure move leaves
  // this false and the children are not laid out again.
  const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
  const TRect old = bounds_;
  bounds_ = bounds;
  // One rectangle over both places: the form merges what it repaints into
  // one anyway.
  InvalidateInParent(old.Union(bounds));
  BoundsChanged(resized);
  // Children are laid out after BoundsChanged, so an override there runs before they move. The
  // flag also guards the AsWinControl call, which gives nullptr for a control that is no
  // container.
  if (resized && flags_.holdsControls) {
    AsWinControl()->Realign();
  }
  ParentRealign();
  NotifyTree(&TControl::PlacementChanged);
}

void TControl::ParentRealign() {
  if (parent_ != nullptr && align_ != alNone) {
    parent_->Realign();
  }
}

bool TControl::Showing() const {
  const TControl* c = this;
  for (; c->parent_ != nullptr; c = c->parent_) {
    if (!c->flags_.visible) {
      return false;
    }
  }
  // The loop stops at the control without a parent, whose own flag is still unchecked. It must
  // also be a form: a visible tree that is on no form does not count as showing.
  return c->flags_.visible && c->AsForm() != nullptr;
}

void TControl::SetVisible(bool visible) {
  // clang-tidy 14 takes a bool bit-field for an int.
  // NOLINTNEXTLINE(readability-implicit-bool-conversion)
  if (visible == flags_.visible) {
    return;
  }
  TForm* form = ParentForm();
  if (!visible) {
    // InvalidateInParent ignores a hidden control, so the area has to be marked while the flag is
    // still true; when showing, it is marked after the flag is set.
    Invalidate();
  }
  flags_.visible = visible;
  if (visible) {
    Invalidate();
  } else if (form != nullptr) {
    form->ControlGone(Passkey<TControl>{}, this);
  }
  VisibleChanged();
  ParentRealign();
  NotifyTree(&TControl::PlacementChanged);
  if (form != nullptr) {
    form->ControlStateChanged(Passkey<TControl>{}, *this);
  }
}

bool TControl::IsEnabledInTree() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    if (!c->flags_.enabled) {
      return false;
    }
  }
  return true;
}

void TControl::SetEnabled(bool enabled) {
  // clang-tidy 14 takes a bool bit-field for an int.
  // NOLINTNEXTLINE(readability-implicit-bool-conversion)
  if (enabled == flags_.enabled) {
    return;
  }
  flags_.enabled = enabled;
  TForm* form = ParentForm();
  if (!enabled && form != nullptr) {
    // The flag is already false here, so a form that asks the control while forgetting it sees it
    // as disabled.
    form->ControlGone(Passkey<TControl>{}, this);
  }
  Invalidate();
  // The whole subtree is told because IsEnabledInTree of each descendant depends on this flag,
  // though their own flags stay as they were.
  NotifyTree(&TControl::EnabledChanged);
  if (form != nullptr) {
    form->ControlStateChanged(Passkey<TControl>{}, *this);
  }
}

void TControl::SetCaption(std::string_view caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  // No repaint is requested here; a class that shows its caption has to do that in its
  // CaptionChanged.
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
  InvalidateRect({0, 0, Width(), Height()});
}

void TControl::InvalidateRect(const TRect& rect) {
  const TRect r = rect.Intersection({0, 0, Width(), Height()});
  if (r.IsEmpty()) {
    return;
  }
  // With a parent, the rectangle moves into the parent's client coordinates. A form is the top of
  // its tree and hands it over directly, so it checks its own visible flag here. Any other control
  // without a parent has nothing to repaint.
  if (parent_ != nullptr) {
    InvalidateInParent(r.Offset(Left(), Top()));
  } else if (TForm* form = AsForm(); form != nullptr && flags_.visible) {
    form->InvalidateArea(Passkey<TControl>{}, r);
  }
}

void TControl::InvalidateInParent(TRect rect) const {
  if (!flags_.visible) {
    return;
  }
  // Up to the form, clipped to each container's client area on the way; a
  // hidden or updating container ends the walk.
  const TWinControl* container = parent_;
  for (;;) {
    if (container == nullptr || !container->Visible() || container->Updating()) {
      return;
    }
    // For example, {10, 10, 30, 30} in a container with a 20 by 20 client area is cut to {10, 10,
    // 20, 20}. A client offset of 2 makes it {12, 12, 22, 22}, and a container at (5, 5) makes it
    // {17, 17, 27, 27} in the next parent's client area.
    rect = rect.Intersection(container->ClientRect());
    if (rect.IsEmpty()) {
      return;
    }
    const int offset = container->ClientOffset();
    rect = rect.Offset(offset, offset);
    // Stops before adding Left and Top: the top container's position lies outside its own
    // coordinates, which are what the form expects.
    if (container->Parent() == nullptr) {
      break;
    }
    rect = rect.Offset(container->Left(), container->Top());
    container = container->Parent();
  }
  if (TForm* form = container->AsForm()) {
    form->InvalidateArea(Passkey<TControl>{}, rect);
  }
}

int TControl::FormLeft() const {
  int x = 0;
  // Ends at the control without a parent, so the form's own position is left out but its client
  // offset is counted. For the form itself the result is 0.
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

// Parents are told before their children. The call through the member pointer is virtual, so
// overrides of the notice run.
void TControl::NotifyTree(void (TControl::*changed)()) {
  (this->*changed)();
  if (flags_.holdsControls) {
    NotifyChildren(changed);
  }
}

void TControl::NotifyChildren(void (TControl::*changed)()) {
  // AsWinControl is dereferenced unchecked; callers must have seen holdsControls set.
  const TWinControl& container = *AsWinControl();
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

void TControl::NameChanged(const std::string& oldName) {
  // The caption follows the name for as long as the two are equal. A new control with both empty
  // that is named "Button1" gets that caption; one captioned "OK" keeps it through a rename.
  if (caption_ == oldName) {
    caption_ = Name();
    CaptionChanged();
  }
}

std::string TControl::AccessibleName() const {
  // StandsForCell rules out a null table and a hidden control. The control set as the table must
  // return a non-null AccessibleTable, which is used unchecked.
  return StandsForCell() ? cell_.table->AccessibleTable()->TableCell(cell_.col, cell_.row).name
                         : std::string();
}

std::string TControl::AccessibleDescription() const {
  return StandsForCell()
             ? cell_.table->AccessibleTable()->TableCell(cell_.col, cell_.row).description
             : std::string();
}

TAccessibleState TControl::AccessibleState() const {
  TAccessibleState state;
  // Uses Showing rather than the control's own flag, so a control on a hidden parent is reported
  // invisible too.
  state.invisible = !Showing();
  state.disabled = !IsEnabledInTree();
  return state;
}
