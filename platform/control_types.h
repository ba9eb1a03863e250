// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/notify_event.h"

enum TAlign { alNone, alTop, alClient };
enum TBorderStyle { bsNone, bsSingle };
enum TFormBorderStyle { bsSizeable, bsToolWindow };
enum TPosition { poDesigned, poDesktopCenter };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Why a control gets the focus: an edit selects all of its text unless the
// focus came from a mouse click.
enum class TFocusReason { Tab, Backtab, Mouse, Activation, Other };

// Modifier keys held with a key or a mouse event.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssCtrl = 2;
constexpr TShiftState ssAlt = 4;

// Key codes the controls react to.
using TKey = int;
constexpr TKey VK_TAB = 0x09;
constexpr TKey VK_RETURN = 0x0D;
constexpr TKey VK_ESCAPE = 0x1B;
constexpr TKey VK_SPACE = 0x20;
constexpr TKey VK_PRIOR = 0x21;
constexpr TKey VK_NEXT = 0x22;
constexpr TKey VK_END = 0x23;
constexpr TKey VK_HOME = 0x24;
constexpr TKey VK_LEFT = 0x25;
constexpr TKey VK_UP = 0x26;
constexpr TKey VK_RIGHT = 0x27;
constexpr TKey VK_DOWN = 0x28;
