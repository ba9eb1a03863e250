// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include "model/board_state.h"
#include "model/random_source.h"
#include "platform/application.h"
#include "tests/support/form_driver.h"
#include "tests/support/fresh_game_state.h"
#include "tests/support/message_boxes.h"
#include "window/Unit1.h"
#include "window/board_geometry.h"

// The board's colours as the player sees them.
inline const QColor LightGrey(0xF0, 0xF0, 0xF0);
inline const QColor Red(0xFF, 0x00, 0x00);
inline const QColor Blue(0x00, 0x00, 0xFF);
inline const QColor Silver(0xC0, 0xC0, 0xC0);

// A fresh window over the game state of a fresh process. With the stored
// fields (10, 10, 25) the first board of a run is always the same: its rows
// read "....1B2232", "....224BBB", "11..1B3B42", ...
class Form1Test : public testing::Test {
 protected:
  void SetUp() override {
    ResetToFreshGameState();
    form = new TForm1(Application);
    ShowForm(*form);
  }
  void TearDown() override { delete form; }

  void PressStart() {
    ClickAt(*form, form->Button1->FormLeft() + form->Button1->Width() / 2,
            form->Button1->FormTop() + form->Button1->Height() / 2);
  }
  void StartGame(const char* size, const char* mines) {
    form->Edit1->SetText(size);
    form->Edit3->SetText(mines);
    PressStart();
  }

  // A cell's top-left corner in the window's client area.
  int CellX(int col) const { return form->DrawGrid1->FormLeft() + col * CellPitch; }
  int CellY(int row) const { return form->DrawGrid1->FormTop() + row * CellPitch; }
  void ClickCell(int col, int row) {
    ClickAt(*form, CellX(col) + CellSize / 2, CellY(row) + CellSize / 2);
  }
  // Presses a cell's button with the space bar, for cells off the screen.
  void PressCellKey(int col, int row) {
    ASSERT_TRUE(form->FocusControl(form->CellButtons[col][row], TFocusReason::Other));
    TypeKey(*form, Qt::Key_Space);
  }

  // Clicks a mine and presses OK on the message it shows.
  SeenMessageBox LoseAt(int col, int row, const std::function<void()>& whileOpen = {}) {
    return PressOkOnNextMessageBox([&] { ClickCell(col, row); }, whileOpen);
  }

  // How many pixels of the cell are within a small distance of the colour.
  int PixelsOf(const QImage& image, int col, int row, QColor colour) const {
    return InkOf(image, col, row, colour).pixels;
  }
  struct Ink {
    int pixels = 0;
    QRect box;  // in the cell's own coordinates
  };
  Ink InkOf(const QImage& image, int col, int row, QColor colour) const {
    Ink ink;
    for (int y = 0; y < CellSize; ++y) {
      for (int x = 0; x < CellSize; ++x) {
        const QColor p = PixelAt(image, CellX(col) + x, CellY(row) + y);
        const int distance = std::abs(p.red() - colour.red()) +
                             std::abs(p.green() - colour.green()) +
                             std::abs(p.blue() - colour.blue());
        if (distance <= 60) {
          ++ink.pixels;
          ink.box |= QRect(x, y, 1, 1);
        }
      }
    }
    return ink;
  }
  // Whether every pixel of the cell is exactly the colour.
  bool Plain(const QImage& image, int col, int row, QColor colour) const {
    for (int y = 0; y < CellSize; ++y) {
      for (int x = 0; x < CellSize; ++x) {
        if (PixelAt(image, CellX(col) + x, CellY(row) + y) != colour) {
          return false;
        }
      }
    }
    return true;
  }
  // The cell's background, read next to its corner, away from any text.
  QColor BackgroundOf(const QImage& image, int col, int row) const {
    return PixelAt(image, CellX(col) + 1, CellY(row) + 1);
  }

  // The system's colours for window backgrounds and for selected items.
  static QColor WindowColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
  }
  static QColor SelectionColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  }

  TForm1* form = nullptr;
};
