// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TObject;

// Tells whether an object still exists after code that may have destroyed
// it, such as an event handler: made on the stack around the call, it costs
// nothing for the objects no one guards.
class ObjectGuard {
 public:
  explicit ObjectGuard(TObject* object);
  ~ObjectGuard();
  ObjectGuard(const ObjectGuard&) = delete;
  ObjectGuard& operator=(const ObjectGuard&) = delete;

  bool Alive() const { return object_ != nullptr; }

 private:
  friend class TObject;
  TObject* object_;
  ObjectGuard* next_ = nullptr;
};
