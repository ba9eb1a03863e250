#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"

namespace {

bool IsInside(const TControl* control, const TControl* root) {
  for (; control != nullptr; control = control->Parent()) {
    if (control == root) {
      return true;
    }
  }
  return false;
}

// Dirty areas apart by more than this are painted apart.
constexpr int kNearDistance = 16;
constexpr std::size_t kMaxPendingAreas = 4;

bool Near(const TRect& a, const TRect& b) {
  const TRect grown{a.Left - kNearDistance, a.Top - kNearDistance, a.Right + kNearDistance,
                    a.Bottom + kNearDistance};
  return !grown.Intersection(b).IsEmpty();
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

}  // namespace

void TForm::SetClientWidth(int width) {
  SetBounds(Left(), Top(), width + frameWidth_, Height());
}

void TForm::SetClientHeight(int height) {
  SetBounds(Left(), Top(), Width(), height + frameHeight_);
}

void TForm::BoundsChanged(bool resized) {
  const int width = Width() - frameWidth_;
  const int height = Height() - frameHeight_;
  const bool clientResized = resized && (width != clientWidth_ || height != clientHeight_);
  clientWidth_ = width;
  clientHeight_ = height;
  ApplyGeometry();
  if (clientResized) {
    Realign();
    if (!Loading()) {
      Application->Fire(OnResize, this);
    }
  }
}

void TForm::WindowMoved(int left, int top, int frameWidth, int frameHeight) {
  // The window system placed the window, or its frame became known: take
  // its word without moving it back.
  const bool framed = placeOnFrame_ && (frameWidth != frameWidth_ || frameHeight != frameHeight_);
  frameWidth_ = frameWidth;
  frameHeight_ = frameHeight;
  if (framed) {
    // A window manager frames the window only after it is shown: it is
    // placed again, once, with the frame it really got.
    placeOnFrame_ = false;
    SetBounds(Left(), Top(), clientWidth_ + frameWidth, clientHeight_ + frameHeight);
    if (position_ == poDesktopCenter) {
      PlaceOnDesktopCenter();
    }
    return;
  }
  bounds_ = {left, top, left + clientWidth_ + frameWidth, top + clientHeight_ + frameHeight};
}

void TForm::WindowResized(int clientWidth, int clientHeight) {
  SetBounds(Left(), Top(), clientWidth + frameWidth_, clientHeight + frameHeight_);
}

void TForm::Show() {
  if (!shownOnce_) {
    shownOnce_ = true;
    NotifyFirstShown(*this);
    Application->Fire(OnShow, this);
    if (position_ == poDesktopCenter) {
      MeasureFrame();
      PlaceOnDesktopCenter();
    }
    placeOnFrame_ = true;
  }
  ShowWindow();
  Activate();
}

void TForm::NotifyFirstShown(TWinControl& container) {
  // By index: a hook may add controls.
  for (int i = 0; i < container.ControlCount(); ++i) {
    if (TWinControl* child = container.Controls(i)->AsWinControl()) {
      child->FirstShown();
      NotifyFirstShown(*child);
    }
  }
}

void TForm::PlaceOnDesktopCenter() {
  const TRect desktop = Desktop();
  const int left = std::max(0, (desktop.Width() - Width()) / 2);
  const int top = std::max(0, (desktop.Height() - Height()) / 2);
  SetBounds(left, top, Width(), Height());
}

bool TForm::FocusControl(TWinControl* control, TFocusReason reason) {
  if (control == nullptr || control->ParentForm() != this || !control->CanFocus()) {
    return false;
  }
  if (control == focused_) {
    return true;
  }
  TWinControl* old = focused_;
  focused_ = control;
  if (old != nullptr) {
    old->FocusLeft();
    old->Invalidate();
    if (focused_ != control) {
      return false;
    }
  }
  // A click has already put Qt's focus where it belongs; otherwise the host
  // takes it, and a control with a Qt widget of its own takes it on entry.
  if (reason != TFocusReason::Mouse) {
    TakeKeyboardFocus();
  }
  control->FocusEntered(reason);
  control->Invalidate();
  return focused_ == control;
}

void TForm::CollectTabList(const TWinControl& container, std::vector<TWinControl*>& list) {
  for (TWinControl* child : container.TabSortedChildren()) {
    if (child->Visible() && child->Enabled()) {
      if (child->TabStop()) {
        list.push_back(child);
      }
      CollectTabList(*child, list);
    }
  }
}

std::vector<TWinControl*> TForm::TabList() const {
  std::vector<TWinControl*> list;
  if (Visible() && Enabled()) {
    CollectTabList(*this, list);
  }
  return list;
}

namespace {

TWinControl* Step(const std::vector<TWinControl*>& list, const TWinControl* current, bool forward) {
  if (list.empty()) {
    return nullptr;
  }
  const auto found = std::find(list.begin(), list.end(), current);
  if (found == list.end()) {
    return forward ? list.front() : list.back();
  }
  const std::size_t n = list.size();
  const std::size_t at = static_cast<std::size_t>(found - list.begin());
  return list[forward ? (at + 1) % n : (at + n - 1) % n];
}

}  // namespace

void TForm::SelectNext(bool forward) {
  if (TWinControl* next = Step(TabList(), focused_, forward)) {
    FocusControl(next, forward ? TFocusReason::Tab : TFocusReason::Backtab);
  }
}

TWinControl* TForm::NextInParent(const TWinControl* control, bool forward) const {
  const TWinControl* parent = control->Parent();
  if (parent == nullptr || control->ParentForm() != this || !parent->Showing() ||
      !parent->IsEnabledInTree()) {
    return nullptr;
  }
  std::vector<TWinControl*> list;
  CollectTabList(*parent, list);
  return Step(list, control, forward);
}

void TForm::Activate() {
  if (focused_ != nullptr) {
    return;
  }
  const std::vector<TWinControl*> list = TabList();
  if (!list.empty()) {
    FocusControl(list.front(), TFocusReason::Activation);
  }
}

TControl* TForm::ControlAtPoint(const TWinControl& container, int x, int y) {
  TControl* child = container.ControlAt(x, y);
  if (child == nullptr) {
    return nullptr;
  }
  if (const TWinControl* inner = child->AsWinControl()) {
    const int offset = inner->ClientOffset();
    const int cx = x - child->Left() - offset;
    const int cy = y - child->Top() - offset;
    if (inner->ClientRect().Contains(cx, cy)) {
      if (TControl* hit = ControlAtPoint(*inner, cx, cy)) {
        return hit;
      }
    }
  }
  return child;
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl* target = pressed_;
  if (target == nullptr) {
    target = ControlAtPoint(*this, x, y);
    if (target == nullptr || !target->IsEnabledInTree()) {
      return;
    }
    pressed_ = target;
    TWinControl* focusable = target->AsWinControl();
    if (focusable != nullptr && focusable->CanFocus()) {
      FocusControl(focusable, TFocusReason::Mouse);
      if (pressed_ != target) {
        return;
      }
    }
  }
  target->MouseDown(button, shift, x - target->FormLeft(), y - target->FormTop());
}

void TForm::MouseMove(TShiftState shift, int x, int y) {
  TControl* under = ControlAtPoint(*this, x, y);
  hovered_ = under;
  TControl* target = pressed_ != nullptr ? pressed_ : under;
  if (target != nullptr && target->IsEnabledInTree()) {
    target->MouseMove(shift, x - target->FormLeft(), y - target->FormTop());
  }
}

void TForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TControl* target = pressed_;
  if (target == nullptr) {
    return;
  }
  // Released however the call ends; it may have destroyed the control, so
  // compare, don't touch.
  struct Release {
    TControl*& pressed;
    const TControl* target;
    ~Release() {
      if (pressed == target) {
        pressed = nullptr;
      }
    }
  } release{pressed_, target};
  target->MouseUp(button, shift, x - target->FormLeft(), y - target->FormTop());
}

void TForm::MouseWheel(TShiftState shift, int delta) {
  if (focused_ != nullptr) {
    focused_->MouseWheel(shift, delta);
  }
}

void TForm::MouseLeave() {
  hovered_ = nullptr;
}

void TForm::KeyDown(TKey key, TShiftState shift) {
  if (key == VK_TAB && (shift & (ssCtrl | ssAlt)) == 0) {
    SelectNext((shift & ssShift) == 0);
    return;
  }
  if (focused_ != nullptr) {
    focused_->KeyDown(key, shift);
  }
}

void TForm::KeyUp(TKey key, TShiftState shift) {
  if (key == VK_TAB) {
    return;
  }
  if (focused_ != nullptr) {
    focused_->KeyUp(key, shift);
  }
}

void TForm::InvalidateArea(const TRect& rect) {
  if (destroying_) {
    return;
  }
  const TRect r = rect.Intersection({0, 0, clientWidth_, clientHeight_});
  if (r.IsEmpty()) {
    return;
  }
  // Neighbouring rectangles (the cells of a board) grow one area; a far one
  // (a button in another corner) starts its own, so that neither area pulls
  // the space between them into the paint.
  for (TRect& area : pending_) {
    if (area.Intersection(r) == r) {
      return;
    }
    if (Near(area, r)) {
      area = Union(area, r);
      RequestPaint(area);
      return;
    }
  }
  if (pending_.size() < kMaxPendingAreas) {
    pending_.push_back(r);
    RequestPaint(r);
    return;
  }
  TRect all = r;
  for (const TRect& area : pending_) {
    all = Union(all, area);
  }
  pending_.assign(1, all);
  RequestPaint(all);
}

void TForm::ControlGone(TControl* control) {
  if (pressed_ != nullptr && IsInside(pressed_, control)) {
    pressed_ = nullptr;
  }
  if (hovered_ != nullptr && IsInside(hovered_, control)) {
    hovered_ = nullptr;
  }
  if (focused_ != nullptr && IsInside(focused_, control)) {
    TWinControl* old = focused_;
    focused_ = nullptr;
    old->FocusLeft();
    old->Invalidate();
    if (!destroying_) {
      TakeKeyboardFocus();
    }
  }
}
