// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/announcement_accessible.h"

AnnouncementAccessible::AnnouncementAccessible(QAccessibleInterface& window) : window_(window) {}

QWindow* AnnouncementAccessible::window() const {
  return window_.window();
}

QAccessibleInterface* AnnouncementAccessible::child(int index) const {
  (void)index;
  return nullptr;
}

int AnnouncementAccessible::indexOfChild(const QAccessibleInterface* child) const {
  (void)child;
  return -1;
}

QAccessibleInterface* AnnouncementAccessible::childAt(int x, int y) const {
  (void)x;
  (void)y;
  return nullptr;
}

QString AnnouncementAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? news_ : QString();
}

void AnnouncementAccessible::setText(QAccessible::Text t, const QString& text) {
  (void)t;
  (void)text;
}

// Never drawn, so never showing; a flat review of the window passes it by.
QAccessible::State AnnouncementAccessible::state() const {
  QAccessible::State state;
  state.invisible = true;
  return state;
}
