// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ObjectGuard;

// The root of the class tree: what an event's Sender is.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

 private:
  friend class ObjectGuard;
  // The guards watching this object, newest first; none for almost all.
  ObjectGuard* guards_ = nullptr;
};
