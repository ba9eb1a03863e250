// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/form_accessible.h"

#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"

// Presents a form's host widget to assistive technology as a window whose children are the shown
// controls followed by one announcement bar. Lookups of controls go to the bridge, while the
// announcement parts are registered with Qt on first demand and kept by id in news_ until the
// destructor. child, childCount and indexOfChild must agree that the bar sits just past the last
// control.
FormAccessible::FormAccessible(QWidget* host, TForm& form, AccessibilityBridge& bridge)
    : QAccessibleWidget(host, QAccessible::Window), form_(form), bridge_(bridge) {}

FormAccessible::~FormAccessible() {
  for (const QAccessible::Id id : news_) {
    if (id != 0) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }
}

QAccessibleInterface* FormAccessible::NewsPart(AnnouncementAccessible::Part part) const {
  QAccessible::Id& id = news_.at(static_cast<std::size_t>(part));
  if (id == 0) {
    // Made on the first asking, which may come from a const call of Qt's.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    auto* self = const_cast<FormAccessible*>(this);
    id = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(*self, part));
  }
  return QAccessible::accessibleInterface(id);
}

void FormAccessible::Announce(const QString& news) {
  // Stored before the event goes out, as a listener may ask for the text while handling it.
  newsText_ = news;
  QAccessibleEvent event(NewsPart(AnnouncementAccessible::Part::Notification),
                         QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

// Counted afresh on each call, so the bar's index moves when controls are shown or hidden.
int FormAccessible::ControlCount() const {
  return static_cast<int>(bridge_.ShownChildren(form_).size());
}

QAccessibleInterface* FormAccessible::child(int index) const {
  // With three shown controls, indexes 0 to 2 go to the bridge and 3 is the bar.
  return index == ControlCount() ? NewsPart(AnnouncementAccessible::Part::Bar)
                                 : bridge_.Child(form_, index);
}

int FormAccessible::childCount() const {
  return ControlCount() + 1;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessible::Id bar = news_.at(static_cast<std::size_t>(AnnouncementAccessible::Part::Bar));
  // The lookup must not create the bar: one with id 0 cannot be the child asked about.
  if (bar != 0 && child == QAccessible::accessibleInterface(bar)) {
    return ControlCount();
  }
  return bridge_.IndexOfChild(form_, child);
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
  return bridge_.ChildAt(form_, x, y);
}

QAccessibleInterface* FormAccessible::focusChild() const {
  TControl* focused = form_.ActiveControl();
  return focused != nullptr ? bridge_.InterfaceFor(*focused) : nullptr;
}
