// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>
#include <string>
#include <vector>

class QAccessibleInterface;

// While it lives, keeps every accessibility event the program sends, as a
// screen reader would receive them, in their order; then puts back the
// handler it stood in for. One at a time.
class AccessibleEventRecorder {
 public:
  struct Event {
    QAccessible::Event type;
    // The object the event is about, as Qt resolves it; null for none.
    QAccessibleInterface* iface;
    // Its name when the event was sent, for messages.
    QString name;
    // The states a state change names.
    QAccessible::State changed;
    QAccessibleTableModelChangeEvent::ModelChangeType modelChange;
  };

  AccessibleEventRecorder();
  ~AccessibleEventRecorder();
  AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
  AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

  const std::vector<Event>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // How many events of the type were about the interface.
  int Count(QAccessible::Event type, const QAccessibleInterface* iface) const;
  // The events kept, one a line, for a failure's message.
  std::string Describe() const;

 private:
  static void Handle(QAccessibleEvent* event);

  QAccessible::UpdateHandler previous_;
  std::vector<Event> events_;
};
