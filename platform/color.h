// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// 0x00BBGGRR, or one of the system colours below, which the running style's
// palette resolves when painting.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000U);
constexpr TColor clBtnFace = clSystemColor | 1;
constexpr TColor clWindow = clSystemColor | 2;
constexpr TColor clWindowText = clSystemColor | 3;
constexpr TColor clHighlight = clSystemColor | 4;
constexpr TColor clHighlightText = clSystemColor | 5;
constexpr TColor clBtnText = clSystemColor | 6;
constexpr TColor clGrayText = clSystemColor | 7;
