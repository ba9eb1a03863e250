// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/exception.h"

// Raised when a component's name is not an identifier or is taken.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};
