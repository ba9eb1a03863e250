// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/announcement_accessible.h"

#include "platform/qt/form_accessible.h"

// Answers Qt's accessibility queries for a chain of single-child parts hanging below a form's
// window interface. A part stores just that window and its own place in the chain, and asks the
// window for its neighbours and the news text at each call, so it holds no copy that could go
// stale. Upwards the chain ends at the window itself, downwards at the text.
AnnouncementAccessible::AnnouncementAccessible(FormAccessible& window, Part part)
    : window_(window), part_(part) {}

QWindow* AnnouncementAccessible::window() const {
  return window_.window();
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
  switch (part_) {
    case Part::Bar:
      return &window_;
    case Part::Notification:
      return window_.NewsPart(Part::Bar);
    case Part::Text:
      return window_.NewsPart(Part::Notification);
  }
  return nullptr;
}

// Has to mirror parent(): Bar leads down to Notification, whose parent() leads back to Bar.
QAccessibleInterface* AnnouncementAccessible::child(int index) const {
  if (index != 0) {
    return nullptr;
  }
  switch (part_) {
    case Part::Bar:
      return window_.NewsPart(Part::Notification);
    case Part::Notification:
      return window_.NewsPart(Part::Text);
    case Part::Text:
      return nullptr;
  }
  return nullptr;
}

int AnnouncementAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // The null check matters for Text, whose child(0) is nullptr: without it, a null argument would
  // be found at index 0.
  return child != nullptr && child == this->child(0) ? 0 : -1;
}

QAccessibleInterface* AnnouncementAccessible::childAt(int x, int y) const {
  (void)x;
  (void)y;
  return nullptr;
}

QString AnnouncementAccessible::text(QAccessible::Text t) const {
  return part_ == Part::Text && t == QAccessible::Name ? window_.NewsText() : QString();
}

void AnnouncementAccessible::setText(QAccessible::Text t, const QString& text) {
  (void)t;
  (void)text;
}

QAccessible::Role AnnouncementAccessible::role() const {
  switch (part_) {
    case Part::Bar:
      return QAccessible::StatusBar;
    case Part::Notification:
      return QAccessible::Notification;
    case Part::Text:
      return QAccessible::StaticText;
  }
  return QAccessible::NoRole;
}

// Never drawn, so never showing; a flat review of the window passes it by.
QAccessible::State AnnouncementAccessible::state() const {
  QAccessible::State state;
  state.invisible = true;
  return state;
}
