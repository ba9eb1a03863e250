// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/object_guard.h"

#include "platform/object.h"

ObjectGuard::ObjectGuard(TObject* object) : object_(object) {
  if (object_ != nullptr) {
    next_ = object_->guards_;
    object_->guards_ = this;
  }
}

ObjectGuard::~ObjectGuard() {
  if (object_ == nullptr) {
    return;
  }
  // Guards nest on the stack, so this one is nearly always the first.
  ObjectGuard** link = &object_->guards_;
  while (*link != this) {
    link = &(*link)->next_;
  }
  *link = next_;
}
