// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "platform/int_conversion.h"
#include "window/Unit1.h"

namespace {

// Paints one grid cell per call from Board, LostCol and LostRow, in layers where a later one
// covers an earlier one: checkerboard shade, mine letter, loss fill, count.
constexpr TColor LightGrey = 0xF0F0F0;

// Draws a text centred in the cell, measured in the canvas's current font,
// on the current brush colour.
void DrawCentred(TCanvas& canvas, const TRect& rect, const std::string& text) {
  // Half the spare width goes on the left: a text 6 wide in a cell 20 wide starts 7 in.
  const int x = rect.Left + (rect.Width() - canvas.TextWidth(text)) / 2;
  const int y = rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2;
  canvas.TextRect(rect, x, y, text);
}

}  // namespace

void TForm1::DrawGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  TCanvas& canvas = DrawGrid1->Canvas();
  const std::uint8_t value = Board[ACol][ARow];
  if ((ACol + ARow) % 2 == 0) {
    canvas.Brush().SetColor(LightGrey);
    canvas.FillRect(Rect);
  }
  if (value == MineMark) {
    canvas.Font().SetColor(clRed);
    canvas.Font().SetBold(true);
    DrawCentred(canvas, Rect, "B");
  }
  if (ACol == LostCol && ARow == LostRow) {
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(Rect);
  }
  // A count of 0 draws no text, so such a cell keeps only its background.
  if (value >= 1 && value <= 254) {
    canvas.Font().SetColor(clBlue);
    canvas.Font().SetBold(true);
    DrawCentred(canvas, Rect, IntToStr(value));
  }
}
