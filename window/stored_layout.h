// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/control_types.h"
#include "platform/draw_grid.h"

class TForm1;

// One control of the window as the stored layout describes it: class,
// parent, place, size, settings and the handler of its event.
struct LayoutRow {
  enum class Class { Panel, Label, Button, Edit, DrawGrid };

  struct Settings {
    std::optional<TAlign> align = std::nullopt;
    std::optional<TBorderStyle> borderStyle = std::nullopt;
    std::optional<std::string> caption = std::nullopt;
    std::optional<std::string> text = std::nullopt;
    // What assistive technology calls a field or the grid.
    std::optional<std::string> accessibleName = std::nullopt;
    std::optional<int> tabOrder = std::nullopt;
    bool enabled = true;
    bool visible = true;
    int colCount = 0;
    int rowCount = 0;
    std::optional<TGridOptions> options = std::nullopt;
  };

  using Handler = void (TForm1::*)(TObject* Sender);
  using DrawCellHandler = void (TForm1::*)(TObject* Sender, int ACol, int ARow, TRect Rect,
                                           TGridDrawState State);

  const char* name = nullptr;
  Class cls = Class::Panel;
  const char* parent = nullptr;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Settings settings;
  // OnResize of a panel, OnClick of a button, OnChange of an edit.
  Handler event = nullptr;
  DrawCellHandler onDrawCell = nullptr;
};

// The window's controls in creation order.
const std::vector<LayoutRow>& Form1Layout();
