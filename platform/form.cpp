// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/object_guard.h"

namespace {

bool IsInside(const TControl* control, const TControl* root) {
  for (; control != nullptr; control = control->Parent()) {
    if (control == root) {
      return true;
    }
  }
  return false;
}

// Dirty areas apart by more than this are painted apart: neighbouring
// controls a grid line apart grow one area, while controls far apart stay
// apart, so that the union doesn't pull in the line edits between them,
// which Qt repaints with any area over them.
constexpr int kNearDistance = 4;
constexpr std::size_t kMaxPendingAreas = 4;

bool Near(const TRect& a, const TRect& b) {
  const TRect grown{a.Left - kNearDistance, a.Top - kNearDistance, a.Right + kNearDistance,
                    a.Bottom + kNearDistance};
  return grown.Intersects(b);
}

// Whether the rectangles together cover `area`: what is left of it after
// taking each one away, piece by piece, is nothing.
bool Covered(const TRect& area, const std::vector<TRect>& rects, std::size_t from = 0) {
  for (std::size_t i = from; i < rects.size(); ++i) {
    const TRect& r = rects[i];
    if (!r.Intersects(area)) {
      continue;
    }
    const TRect cut = r.Intersection(area);
    const TRect pieces[] = {{area.Left, area.Top, area.Right, cut.Top},
                            {area.Left, cut.Bottom, area.Right, area.Bottom},
                            {area.Left, cut.Top, cut.Left, cut.Bottom},
                            {cut.Right, cut.Top, area.Right, cut.Bottom}};
    return std::ranges::all_of(pieces, [&](const TRect& piece) {
      return piece.IsEmpty() || Covered(piece, rects, i + 1);
    });
  }
  return area.IsEmpty();
}

}  // namespace

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner), host_(Application->Windows().CreateFormHost(*this)) {}

TForm::TForm(TComponent* AOwner, std::unique_ptr<FormHost> host)
    : TWinControl(AOwner), host_(std::move(host)) {}

TForm::~TForm() {
  // The controls go while the form and its host still work for them.
  destroying_ = true;
  focused_ = nullptr;
  pressed_ = nullptr;
  DestroyComponents();
}

int TForm::TextWidth(const TFont& font, const std::string& text) const {
  return host_->TextWidth(font, text);
}

int TForm::TextHeight(const TFont& font) const {
  return host_->TextHeight(font);
}

void TForm::SetClientWidth(int width) {
  SetBounds(Left(), Top(), width + frame_.width, Height());
}

void TForm::SetClientHeight(int height) {
  SetBounds(Left(), Top(), Width(), height + frame_.height);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) {
    return;
  }
  borderStyle_ = style;
  host_->SetBorderStyle(style);
  ApplyGeometry();
}

void TForm::CaptionChanged() {
  host_->SetTitle(Caption());
}

void TForm::ApplyGeometry() {
  host_->SetGeometry(Left(), Top(), std::max(0, clientWidth_), std::max(0, clientHeight_));
}

void TForm::BoundsChanged(bool resized) {
  const int width = Width() - frame_.width;
  const int height = Height() - frame_.height;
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

void TForm::WindowMoved(Passkey<FormHost> key, int left, int top, FrameExtent frame) {
  (void)key;
  // The window system placed the window, or its frame became known: take
  // its word without moving it back.
  const bool framed =
      placeOnFrame_ && (frame.width != frame_.width || frame.height != frame_.height);
  frame_ = frame;
  if (framed) {
    // A window manager frames the window only after it is shown: it is
    // placed again, once, with the frame it really got.
    placeOnFrame_ = false;
    SetBounds(Left(), Top(), clientWidth_ + frame.width, clientHeight_ + frame.height);
    if (position_ == poDesktopCenter) {
      PlaceOnDesktopCenter();
    }
    return;
  }
  bounds_ = {left, top, left + clientWidth_ + frame.width, top + clientHeight_ + frame.height};
}

void TForm::WindowResized(Passkey<FormHost> key, int clientWidth, int clientHeight) {
  (void)key;
  SetBounds(Left(), Top(), clientWidth + frame_.width, clientHeight + frame_.height);
}

void TForm::Show() {
  if (!shownOnce_) {
    shownOnce_ = true;
    NotifyFirstShown(*this);
    Application->Fire(OnShow, this);
    if (position_ == poDesktopCenter) {
      PlaceOnDesktopCenter();
    }
    placeOnFrame_ = true;
  }
  SetVisible(true);
  host_->Show();
  Activate();
}

void TForm::VisibleChanged() {
  if (!Visible()) {
    host_->Hide();
  }
}

void TForm::Close() {
  host_->Close();
}

void TForm::Announce(const std::string& text) {
  host_->Announce(text);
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
  // Centred with the outer size the window will have once framed.
  frame_ = host_->Frame();
  bounds_.Right = bounds_.Left + clientWidth_ + frame_.width;
  bounds_.Bottom = bounds_.Top + clientHeight_ + frame_.height;
  const TRect desktop = host_->Desktop();
  const int left = std::max(0, (desktop.Width() - Width()) / 2);
  const int top = std::max(0, (desktop.Height() - Height()) / 2);
  SetBounds(left, top, Width(), Height());
}

void TForm::SetFocused(TWinControl* control) {
  focused_ = control;
  if (!destroying_) {
    host_->FocusChanged(control);
  }
}

bool TForm::FocusControl(TWinControl* control, TFocusReason reason) {
  if (control == nullptr || control->ParentForm() != this || !control->CanFocus()) {
    return false;
  }
  if (control == focused_) {
    return true;
  }
  ObjectGuard target(control);
  if (TWinControl* old = focused_) {
    ObjectGuard leaving(old);
    SetFocused(nullptr);
    old->FocusLeft();
    if (leaving.Alive()) {
      old->Invalidate();
    }
    // What ran on leaving may have destroyed, hidden or focused elsewhere.
    if (!target.Alive() || focused_ != nullptr || !control->CanFocus()) {
      return false;
    }
  }
  SetFocused(control);
  // A click has already put Qt's focus where it belongs; otherwise the host
  // takes it, and a control with a Qt widget of its own takes it on entry.
  if (reason != TFocusReason::Mouse) {
    host_->TakeKeyboardFocus();
  }
  control->FocusEntered(reason);
  if (!target.Alive()) {
    return false;
  }
  control->Invalidate();
  return focused_ == control;
}

bool TForm::CollectTabList(const TWinControl& container, std::vector<TWinControl*>& list,
                           bool firstOnly) {
  for (TWinControl* child : container.TabSortedChildren()) {
    if (child->Visible() && child->Enabled()) {
      if (child->TabStop()) {
        list.push_back(child);
        if (firstOnly) {
          return true;
        }
      }
      if (CollectTabList(*child, list, firstOnly) && firstOnly) {
        return true;
      }
    }
  }
  return false;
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
  if (focused_ != nullptr || !Visible() || !Enabled()) {
    return;
  }
  // Only the first: a container may hold many controls after it in tab
  // order.
  std::vector<TWinControl*> first;
  if (CollectTabList(*this, first, true)) {
    FocusControl(first.front(), TFocusReason::Activation);
  }
}

void TForm::RunModal(const std::function<void()>& box) {
  host_->RunModal(box);
  Activate();
}

TControl* TForm::ControlAtPoint(int x, int y) const {
  const TWinControl* container = this;
  TControl* hit = nullptr;
  for (;;) {
    TControl* child = container->ControlAt(x, y);
    if (child == nullptr) {
      return hit;
    }
    hit = child;
    const TWinControl* inner = child->AsWinControl();
    if (inner == nullptr) {
      return hit;
    }
    const int offset = inner->ClientOffset();
    x -= child->Left() + offset;
    y -= child->Top() + offset;
    if (!inner->ClientRect().Contains(x, y)) {
      return hit;
    }
    container = inner;
  }
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl* target = pressed_;
  if (target == nullptr) {
    target = ControlAtPoint(x, y);
    if (target == nullptr || !target->IsEnabledInTree()) {
      return;
    }
    if (button == mbLeft) {
      pressed_ = target;
      TWinControl* focusable = target->AsWinControl();
      if (focusable != nullptr && focusable->CanFocus()) {
        FocusControl(focusable, TFocusReason::Mouse);
        // The focus change may have hidden or destroyed it.
        if (pressed_ != target) {
          return;
        }
      }
    }
  }
  target->MouseDown(button, shift, x - target->FormLeft(), y - target->FormTop());
}

void TForm::MouseMove(TShiftState shift, int x, int y) {
  TControl* target = pressed_ != nullptr ? pressed_ : ControlAtPoint(x, y);
  if (target != nullptr && target->IsEnabledInTree()) {
    target->MouseMove(shift, x - target->FormLeft(), y - target->FormTop());
  }
}

void TForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TControl* target = pressed_;
  if (button != mbLeft) {
    // Only the left button captures; the others' releases go where they land.
    if (target == nullptr) {
      target = ControlAtPoint(x, y);
    }
    if (target != nullptr && target->IsEnabledInTree()) {
      target->MouseUp(button, shift, x - target->FormLeft(), y - target->FormTop());
    }
    return;
  }
  if (target == nullptr) {
    return;
  }
  // Released before the call: what the control runs on release may press
  // again, or destroy it (and so clear the capture through ControlGone).
  pressed_ = nullptr;
  target->MouseUp(button, shift, x - target->FormLeft(), y - target->FormTop());
}

void TForm::MouseWheel(TShiftState shift, int delta) {
  if (focused_ != nullptr) {
    focused_->MouseWheel(shift, delta);
  }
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

void TForm::PaintArea(Passkey<FormHost> key, TCanvas& canvas, const TRect& dirty) {
  (void)key;
  const TRect clip = dirty.Intersection(ClientRect());
  if (clip.IsEmpty()) {
    return;
  }
  PaintControl(canvas, *this, 0, 0, clip);
}

void TForm::Paint(TCanvas& canvas) {
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());
}

void TForm::PaintControl(TCanvas& canvas, TControl& control, int left, int top, const TRect& clip) {
  std::vector<TControl*> children;
  std::size_t first = 0;
  bool covered = false;
  TRect inner;
  int originLeft = 0;
  int originTop = 0;
  if (const TWinControl* container = control.AsWinControl()) {
    const int offset = container->ClientOffset();
    originLeft = left + offset;
    originTop = top + offset;
    inner = container->ClientRect().Offset(originLeft, originTop).Intersection(clip);
    if (!inner.IsEmpty()) {
      container->ChildrenMeeting(inner.Offset(-originLeft, -originTop), children);
    }
    // What lies under the topmost opaque child that covers the area can't
    // be seen: neither the children below it nor, when it covers all that
    // is painted, the container's own background.
    for (std::size_t i = children.size(); i-- > 0;) {
      if (children[i]->Opaque() &&
          children[i]->BoundsRect().Offset(originLeft, originTop).Contains(inner)) {
        first = i;
        covered = inner == clip;
        break;
      }
    }
  }
  if (!covered) {
    canvas.Place(left, top, clip);
    canvas.Brush() = TBrush();
    canvas.Font() = font_;
    control.Paint(canvas);
  }
  for (std::size_t i = first; i < children.size(); ++i) {
    TControl& child = *children[i];
    const TRect bounds = child.BoundsRect().Offset(originLeft, originTop);
    PaintControl(canvas, child, bounds.Left, bounds.Top, bounds.Intersection(inner));
  }
}

void TForm::InvalidateArea(Passkey<TControl> key, const TRect& rect) {
  (void)key;
  if (destroying_) {
    return;
  }
  const TRect r = rect.Intersection({0, 0, clientWidth_, clientHeight_});
  if (r.IsEmpty()) {
    return;
  }
  // Neighbouring rectangles grow one area; a far one (a control in another
  // corner) starts its own, so that neither area pulls the space between
  // them into the paint.
  for (TRect& area : pending_) {
    if (area.Contains(r)) {
      return;
    }
    if (Near(area, r)) {
      area = area.Union(r);
      host_->RequestPaint(area);
      return;
    }
  }
  if (pending_.size() < kMaxPendingAreas) {
    pending_.push_back(r);
    host_->RequestPaint(r);
    return;
  }
  TRect all = r;
  for (const TRect& area : pending_) {
    all = all.Union(area);
  }
  pending_.assign(1, all);
  host_->RequestPaint(all);
}

void TForm::Painted(Passkey<FormHost> key, const std::vector<TRect>& rects) {
  (void)key;
  std::erase_if(pending_, [&rects](const TRect& area) { return Covered(area, rects); });
}

void TForm::ForgetGoneControl(TControl* control) {
  if (pressed_ != nullptr && IsInside(pressed_, control)) {
    TControl* old = pressed_;
    pressed_ = nullptr;
    old->CaptureLost();
  }
  if (focused_ != nullptr && IsInside(focused_, control)) {
    TWinControl* old = focused_;
    ObjectGuard leaving(old);
    SetFocused(nullptr);
    old->FocusLeft();
    if (leaving.Alive()) {
      old->Invalidate();
    }
    if (!destroying_) {
      host_->TakeKeyboardFocus();
    }
  }
}
