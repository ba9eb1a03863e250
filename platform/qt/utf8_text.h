// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QString;

// The text in UTF-8. A lone surrogate (pasted from another program, say)
// has no UTF-8 form and becomes the replacement character, as Qt itself
// would draw it, instead of the question mark Qt's own conversion gives.
std::string Utf8Text(const QString& text);
