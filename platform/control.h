// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accessible_types.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/control_types.h"
#include "platform/rect.h"

class TAccessibleTable;
class TCanvas;
class TForm;
class TWinControl;

// A windowless control: bounds in its parent's client area, visibility,
// enabled state and a paint routine. Its form paints it and routes input to
// it; it has no window of its own.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  // Leaves its parent; the form forgets it as focused or pressed.
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // Puts the control on top of the new parent's children.
  void SetParent(TWinControl* parent);
  // The form this control is on (itself for a form), or nullptr.
  TForm* ParentForm() const;

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);
  // In the parent's client area.
  const TRect& BoundsRect() const { return bounds_; }

  virtual int ClientWidth() const { return Width(); }
  virtual int ClientHeight() const { return Height(); }
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

  bool Visible() const { return flags_.visible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so is every parent up to the form.
  bool Showing() const;

  bool Enabled() const { return flags_.enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and so is every parent.
  bool IsEnabledInTree() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Marks the whole control, or a rectangle in its own coordinates, to be
  // painted when the event loop runs; never paints at once.
  void Invalidate();
  void InvalidateRect(const TRect& rect);

  // The control's top-left corner in its form's client area.
  int FormLeft() const;
  int FormTop() const;

  // Input and painting, called by the form. Coordinates are the control's own.
  virtual void Paint(TCanvas& canvas);
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseWheel(TShiftState shift, int delta);
  virtual void KeyDown(TKey key, TShiftState shift);
  virtual void KeyUp(TKey key, TShiftState shift);
  // The form took the mouse capture away (hidden, disabled, destroyed).
  virtual void CaptureLost() {}
  // Paints every pixel of its bounds, so that nothing under it need be.
  virtual bool Opaque() const { return false; }

  // What assistive technology is told of the control, in the platform's
  // own terms: the window system turns it into its own without knowing
  // the control's class.
  virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::Client; }
  // A control that stands for a cell is told by the cell's name and
  // description; others have none unless their class says so.
  virtual std::string AccessibleName() const;
  std::string AccessibleDescription() const;
  virtual TAccessibleState AccessibleState() const;
  virtual TAccessibleActions AccessibleActions() const { return 0; }
  // Does one of AccessibleActions. A press may run a handler that shows a
  // modal box: the window system calls it from its event loop, not inside
  // the call of assistive technology that asked for it.
  virtual void DoAccessibleAction(TAccessibleActions action) { (void)action; }
  // The controls the tree lists under this one, added to `out`.
  virtual void AccessibleChildren(std::vector<TControl*>& out) const { (void)out; }
  // The rows, columns and cells of a table control, or nullptr.
  virtual const TAccessibleTable* AccessibleTable() const { return nullptr; }
  // Laid over a cell of a table control, the control stands for that cell
  // while it is visible: assistive technology finds it there, not among its
  // parent's children. Set once, before the control gets a parent.
  void SetAccessibleCell(const TAccessibleCellPlace& place) { cell_ = place; }
  // The cell it is laid over, visible or not; no table for none.
  const TAccessibleCellPlace& AccessibleCell() const { return cell_; }
  bool StandsForCell() const { return cell_.table != nullptr && flags_.visible; }
  // Whether a control was ever put on this one: whether there may be a tree
  // under it.
  bool HoldsControls() const { return flags_.holdsControls; }

 protected:
  // For a constructor: the bounds the control starts with, before it has a
  // parent or anything on it, so that there is no one to tell.
  void SetInitialBounds(int left, int top, int width, int height) {
    bounds_ = {left, top, left + width, top + height};
  }
  void NameChanged(const std::string& oldName) override;
  virtual void CaptionChanged() {}
  virtual void VisibleChanged() {}
  // Whether the control is enabled through its parents may have changed:
  // called for it and every control on it.
  virtual void EnabledChanged() {}
  virtual void BoundsChanged(bool resized) { (void)resized; }
  // Where the control or a parent of it moved, was shown or hidden.
  virtual void PlacementChanged() {}
  // The focus moved inside this control, to another of its cells (a
  // table's current cell): told to assistive technology while the control
  // has the focus.
  void FocusMovedWithin();

 private:
  friend class TWinControl;
  friend class TForm;
  // The control as a container or a form, or nullptr.
  virtual TWinControl* AsWinControl() const { return nullptr; }
  virtual TForm* AsForm() const { return nullptr; }
  // A change notice (PlacementChanged, EnabledChanged) for the control and
  // everything on it.
  void NotifyTree(void (TControl::*changed)());
  // The notice for everything on this control, which must hold controls.
  void NotifyChildren(void (TControl::*changed)());
  // Leaves the parent, which the form then forgets as focused or pressed;
  // `destroyed` when the control is going for good.
  void DetachFromParent(bool destroyed = false);
  // Invalidates a rectangle given in the parent's client coordinates.
  void InvalidateInParent(TRect rect) const;
  void ParentRealign();
  struct Flags {
    bool visible : 1 = true;
    bool enabled : 1 = true;
    // A container that has held a control, so that there is a tree under it
    // to tell, lay out or forget.
    bool holdsControls : 1 = false;
  };
  static_assert(sizeof(Flags) == 1, "the flags share one byte");

  TWinControl* parent_ = nullptr;
  TRect bounds_;
  std::string caption_;
  std::uint32_t indexInParent_ = 0;
  TAlign align_ = alNone;
  TColor color_ = clBtnFace;
  Flags flags_;
  TAccessibleCellPlace cell_;
};
