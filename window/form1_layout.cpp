// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"
#include "window/form_layout.h"
#include "window/stored_layout.h"

// Holds the window's starting look as data: one record for the form itself and an ordered table
// for the controls on it. TForm1::LoadStoredLayout applies the record first and then creates one
// control per table row. Both are function-local statics, built on the first call and handed out
// by const reference, so callers share one copy.
const FormLayout& Form1FormLayout() {
  static const FormLayout form = {
      .left = 235,
      .top = 125,
      .clientWidth = 791,
      .clientHeight = 675,
      .borderStyle = bsToolWindow,
      .caption = "Дивлан",
      .color = clBtnFace,
      .fontName = "MS Sans Serif",
      .fontHeight = -11,
      .fontColor = clWindowText,
      .position = poDesktopCenter,
      .onResize = &TForm1::FormResize,
      .onShow = &TForm1::FormShow,
  };
  return form;
}

// Row order matters: a parent is looked up by name among the controls created so far, so Panel1
// stands before Panel2, and Panel2 before the labels, button and edits inside it. The stored sizes
// fit together: Panel3 starts at 53, the height of Panel1, and its 622 fill the client height of
// 675.
const std::vector<LayoutRow>& Form1Layout() {
  using C = LayoutRow::Class;
  // The grid has no fixed cells, border or scroll bars of its own.
  static const std::vector<LayoutRow> rows = {
      {"Panel1",
       C::Panel,
       "Form1",
       0,
       0,
       791,
       53,
       {.align = alTop, .borderStyle = bsSingle, .tabOrder = 0},
       &TForm1::Panel1Resize},
      {"Panel2", C::Panel, "Panel1", 4, 4, 413, 41, {.tabOrder = 0}},
      {"Label1", C::Label, "Panel2", 44, 16, 7, 13, {.caption = "X"}},
      {"Label2", C::Label, "Panel2", 92, 16, 6, 13, {.caption = "="}},
      {"Button1",
       C::Button,
       "Panel2",
       332,
       8,
       75,
       25,
       {.caption = "Старт!", .tabOrder = 0},
       &TForm1::Button1Click},
      {"Edit1",
       C::Edit,
       "Panel2",
       8,
       12,
       33,
       21,
       {.text = "10", .accessibleName = "Число столбцов", .tabOrder = 1},
       &TForm1::Edit1Change},
      {"Edit2",
       C::Edit,
       "Panel2",
       56,
       12,
       33,
       21,
       {.text = "10", .accessibleName = "Число строк", .tabOrder = 2, .enabled = false}},
      {"Edit3",
       C::Edit,
       "Panel2",
       104,
       12,
       33,
       21,
       {.text = "25", .accessibleName = "Число мин", .tabOrder = 3}},
      {"Panel3", C::Panel, "Form1", 0, 53, 791, 622, {.align = alClient, .tabOrder = 1}},
      {"DrawGrid1",
       C::DrawGrid,
       "Panel3",
       100,
       60,
       429,
       213,
       {.accessibleName = "Игровое поле",
        .tabOrder = 0,
        .visible = false,
        .colCount = 10,
        .rowCount = 10,
        .options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine},
       nullptr,
       &TForm1::DrawGrid1DrawCell},
  };
  return rows;
}
