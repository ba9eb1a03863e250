// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/accessible_types.h"
#include "platform/rect.h"

class QAccessibleInterface;
class QWidget;
class TControl;
class TForm;

// The Qt side of what assistive technology sees of the windowless controls,
// one for the window system. It turns each control's description into an
// interface on first demand, frees it with its control and tells Qt what
// changed, a burst of changes as one. While no assistive technology
// listens it makes nothing and sends nothing.
class AccessibilityBridge {
 public:
  // From the first host on, Qt asks it for the interfaces of form hosts and
  // of fields' line edits.
  AccessibilityBridge();
  ~AccessibilityBridge();
  AccessibilityBridge(const AccessibilityBridge&) = delete;
  AccessibilityBridge& operator=(const AccessibilityBridge&) = delete;

  // A form's host widget, while it exists; made before its fields.
  void AddHost(QWidget& host, const TForm& form);
  void RemoveHost(const QWidget& host);
  QWidget* HostOf(const TControl& control) const;

  // The interface of a control on a form, made on first demand; a field's
  // is Qt's own, of its line edit.
  QAccessibleInterface* InterfaceFor(TControl& control);
  // The control's interface if one was made, else nullptr.
  QAccessibleInterface* Existing(const TControl& control) const;
  // The interface of the control's container, or of the table whose cell
  // it stands for.
  QAccessibleInterface* ParentOf(TControl& control);

  // The children of a control as the tree shows them.
  const std::vector<TControl*>& ShownChildren(const TControl& container);
  // Those children's interfaces: by index, the index of one, and the
  // topmost whose place on the screen holds a point.
  QAccessibleInterface* Child(const TControl& container, int index);
  int IndexOfChild(const TControl& container, const QAccessibleInterface* child);
  QAccessibleInterface* ChildAt(const TControl& container, int x, int y);
  // A rectangle in the control's own coordinates, on the screen.
  QRect ScreenRect(const TControl& control, const TRect& rect) const;

  void FocusChanged(QWidget& host);
  // The focused control of the host's form moved its focus to another of
  // its cells.
  void FocusMovedWithin(QWidget& host);
  void StateChanged(TControl& control);
  // Whether forms tell the bridge their changes: set as soon as something
  // listens or has asked for a control, cleared when a change finds that
  // nothing does any more.
  const bool& Watched() const { return watched_; }
  void ControlGone(TControl& control);
  // News of a form for a screen reader, told once the event loop runs.
  void Announce(QWidget& host, const std::string& text);

 private:
  class ActivationObserver : public QAccessible::ActivationObserver {
   public:
    explicit ActivationObserver(AccessibilityBridge& bridge) : bridge_(bridge) {}
    void accessibilityActiveChanged(bool active) override;

   private:
    AccessibilityBridge& bridge_;
  };

  struct ContainerEntry {
    std::uint64_t generation = 0;
    std::vector<TControl*> shown;
  };

  // What a form tells a screen reader, waiting for the event loop.
  struct News {
    QPointer<QWidget> host;
    QString text;
  };

  void Install();
  // Nothing to do: no one listens and nothing is left from when one did.
  bool Idle() const { return !listening_ && ids_.empty() && containers_.empty(); }
  const ContainerEntry& Entry(const TControl& container);
  bool IsSeenTable(const TControl& control) const;
  bool NoteCellChange(TControl& control);
  // The focus, or its move within the focused control, told at the next flush.
  void TellFocus(QWidget& host, bool within);
  void PostFlush();
  void Flush();
  void SendState(TControl& control);
  void SendTableReset(TControl& table);
  void SendCell(const TAccessibleCellPlace& cell);
  bool SameChildren(const ContainerEntry& entry, const std::vector<TControl*>& children) const;
  void SendReorder(const TControl& container, const std::vector<TControl*>& children);
  void SendFocus();
  QAccessibleInterface* FocusedPart(TControl& focused, bool within);
  void SendNews(const std::vector<News>& news);
  void Forget(const TControl& control);

  ActivationObserver observer_;
  bool installed_ = false;
  bool listening_ = false;
  // Counts changes to the tree; a cached list of children is good while
  // it is the same.
  std::uint64_t generation_ = 1;
  std::unordered_map<const TControl*, QAccessible::Id> ids_;
  std::unordered_map<const TControl*, ContainerEntry> containers_;
  // Tables whose interface was made: controls laid over them may stand for
  // their cells.
  std::vector<const TControl*> tables_;
  std::unordered_map<const TForm*, QWidget*> hosts_;
  // What changed since the last flush, of what assistive technology has seen.
  std::unordered_set<TControl*> changed_;
  // Containers whose children may have changed, with the children that
  // were shown, hidden or put there; nullptr for one that went.
  std::unordered_map<const TControl*, std::vector<TControl*>> reordered_;
  std::unordered_set<TControl*> resetTables_;
  // Controls laid over a table's cell that were shown, hidden, enabled or
  // disabled: changes of the table's cells.
  std::unordered_map<TControl*, TAccessibleCellPlace> cells_;
  // The host of a form whose focus changed; whether only within its
  // focused control.
  QPointer<QWidget> focusHost_;
  bool focusWithin_ = false;
  std::vector<News> news_;
  bool flushPosted_ = false;
  bool watched_ = false;
};
