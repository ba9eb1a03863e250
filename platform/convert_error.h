// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/exception.h"

// Raised when text is not a value of the wanted type.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
