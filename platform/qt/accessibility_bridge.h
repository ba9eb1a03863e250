// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <string>
#include <vector>

#include "platform/rect.h"

class QAccessibleInterface;
class TControl;
class TDrawGrid;
class TForm;
class TWinControl;

// The cell of a grid that a control laid over it stands for.
struct CoveredCell {
  TDrawGrid* grid = nullptr;
  int col = 0;
  int row = 0;
};

// The Qt side of what assistive technology sees of the windowless controls.
// It makes their interfaces on first demand, frees them with their controls
// and tells Qt what changed, a burst of changes as one. While no assistive
// technology listens it makes nothing and sends nothing.
class AccessibilityBridge {
 public:
  // The interface factory for form hosts, and the watch on whether anyone
  // listens. Once is enough; later calls do nothing.
  static void Install();

  // The interface of a control on a form, made on first demand; a field's
  // is Qt's own, of its line edit.
  static QAccessibleInterface* InterfaceFor(TControl& control);
  // The control's interface if one was made, else nullptr.
  static QAccessibleInterface* Existing(const TControl& control);
  // The interface of the control's container, or of the grid whose cell it
  // stands for.
  static QAccessibleInterface* ParentOf(TControl& control);

  // The children of a container as the tree shows them: the showing ones in
  // z-order, without those that stand for a grid's cell.
  static const std::vector<TControl*>& ShownChildren(const TWinControl& container);
  // Those children's interfaces: by index, the index of one, and the
  // topmost whose place on the screen holds a point.
  static QAccessibleInterface* Child(const TWinControl& container, int index);
  static int IndexOfChild(const TWinControl& container, const QAccessibleInterface* child);
  static QAccessibleInterface* ChildAt(const TWinControl& container, int x, int y);
  // Whether a control stands for a cell of a grid beside it.
  static bool CoveredCellOf(const TControl& control, CoveredCell& cell);
  // A rectangle in the control's own coordinates, on the screen.
  static QRect ScreenRect(const TControl& control, const TRect& rect);

  static void FocusChanged(TForm& form);
  static void StateChanged(TControl& control);
  // Whether forms tell the bridge their changes: set as soon as something
  // listens or has asked for a control, cleared when a change finds that
  // nothing does any more.
  static const bool& Watched();
  static void ControlGone(TControl& control);
  // News of a form for a screen reader, told once the event loop runs.
  static void Announce(TForm& form, const std::string& text);
};
