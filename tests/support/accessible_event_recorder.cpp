// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/accessible_event_recorder.h"

#include <QAccessibleInterface>
#include <QMetaEnum>
#include <algorithm>
#include <cassert>

namespace {

// Records the accessibility events that Qt sends. Qt takes a plain function as its update handler,
// so the static Handle finds the living recorder through this pointer. It stores each event and
// passes it on to the handler that was installed before; Count and Describe work on the stored
// events.
AccessibleEventRecorder* recording = nullptr;

}  // namespace

AccessibleEventRecorder::AccessibleEventRecorder()
    : previous_(QAccessible::installUpdateHandler(&AccessibleEventRecorder::Handle)) {
  assert(recording == nullptr);
  recording = this;
}

AccessibleEventRecorder::~AccessibleEventRecorder() {
  // Put back before the pointer is cleared, since Handle uses the pointer without checking it.
  QAccessible::installUpdateHandler(previous_);
  recording = nullptr;
}

void AccessibleEventRecorder::Handle(QAccessibleEvent* event) {
  Event seen{event->type(), event->accessibleInterface(), {}, {}, {}};
  // The name is read now, as the object may be gone later; Count only compares the pointer.
  if (seen.iface != nullptr && seen.iface->isValid()) {
    seen.name = seen.iface->text(QAccessible::Name);
  }
  if (event->type() == QAccessible::StateChanged) {
    // The event's type tells which subclass it is, which makes the cast valid.
    seen.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  } else if (event->type() == QAccessible::TableModelChanged) {
    seen.modelChange = static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType();
  }
  recording->events_.push_back(seen);
  if (recording->previous_ != nullptr) {
    recording->previous_(event);
  }
}

int AccessibleEventRecorder::Count(QAccessible::Event type,
                                   const QAccessibleInterface* iface) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& each) {
    return each.type == type && each.iface == iface;
  }));
}

std::string AccessibleEventRecorder::Describe() const {
  const QMetaEnum types = QMetaEnum::fromType<QAccessible::Event>();
  std::string lines;
  for (const Event& each : events_) {
    const char* type = types.valueToKey(each.type);
    // A value the enum has no name for is written as its number.
    lines += type != nullptr ? type : std::to_string(each.type);
    lines += " '" + each.name.toStdString() + "'\n";
  }
  return lines;
}
