// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "platform/control.h"

// A control that can hold other controls and take the focus.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // Children in z-order: first created at the bottom, newest on top.
  int ControlCount() const;
  TControl* Controls(int index) const;

  // The place among the parent's focusable children; a control put on a
  // parent comes after every sibling it already has.
  int TabOrder() const { return tabOrder_; }
  // Moves the control to that place among its parent's controls, which are
  // then numbered afresh from 0; set it after the parent.
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

  // Takes part in tab order, is showing and enabled through its parents.
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  // Where the client area starts inside the control (a border's width).
  virtual int ClientOffset() const { return 0; }
  int ClientWidth() const override { return Width() - 2 * ClientOffset(); }
  int ClientHeight() const override { return Height() - 2 * ClientOffset(); }

  // The topmost visible child under a point of the client area, or nullptr.
  TControl* ControlAt(int x, int y) const;
  // The visible children whose bounds meet `area` of the client area, in
  // z-order, bottom first, added to `out`.
  void ChildrenMeeting(const TRect& area, std::vector<TControl*>& out) const;

  // Lays out the children aligned alTop and alClient.
  void Realign();

  // Between BeginUpdate and EndUpdate nothing on the control asks to be
  // painted; the last EndUpdate invalidates the whole control once. A burst
  // of changes to many children (making, hiding, dropping them) is then one
  // paint request. Calls nest; UpdateBurst pairs them in a scope.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateDepth_ > 0; }

  TAccessibleState AccessibleState() const override;
  TAccessibleActions AccessibleActions() const override;
  void DoAccessibleAction(TAccessibleActions action) override;
  // The visible children in z-order, but those that stand for a cell.
  void AccessibleChildren(std::vector<TControl*>& out) const override;

  // Called by the form when the control gets or loses the focus.
  virtual void FocusEntered(TFocusReason reason) { (void)reason; }
  virtual void FocusLeft() {}

 protected:
  // Called once, when the form is first shown, for every TWinControl on it,
  // parents before their children, siblings in z-order.
  virtual void FirstShown() {}

 private:
  friend class TControl;
  friend class TForm;
  // A const question whose answer may be changed, as Parent()'s may.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  TWinControl* AsWinControl() const override { return const_cast<TWinControl*>(this); }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The containers among the children, by TabOrder, then by insertion.
  std::vector<TWinControl*> TabSortedChildren() const;
  struct Children;
  std::unique_ptr<Children> children_;
  int tabOrder_ = 0;
  int updateDepth_ = 0;
  bool tabStop_ = false;
};
