// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/object.h"

#include "platform/object_guard.h"

TObject::~TObject() {
  for (ObjectGuard* guard = guards_; guard != nullptr; guard = guard->next_) {
    // A cleared guard reports the object gone and later skips unlinking itself.
    guard->object_ = nullptr;
  }
}
