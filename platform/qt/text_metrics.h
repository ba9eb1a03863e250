#pragma once

#include <string>

#include "platform/font.h"

// Text measured in a font outside of painting, for controls that size
// themselves to their text. Declared without Qt so that plain control logic
// can use it.
int TextWidthInFont(const TFont& font, const std::string& text);
int TextHeightInFont(const TFont& font);
