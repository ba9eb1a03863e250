// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/box_closer.h"
#include "tests/window/form1_fixture.h"

namespace {

constexpr int Games = 1000;

// AddressSanitizer holds freed memory back for a while, so resident memory
// says nothing about leaks there; LeakSanitizer does that job.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeasured = false;
#elif defined(__has_feature)
constexpr bool MemoryIsMeasured = !__has_feature(address_sanitizer);
#else
constexpr bool MemoryIsMeasured = true;
#endif

// Resident memory of this process in KiB.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct GameSetting {
  int size;
  int mines;
};

// The extremes first, then sizes spread evenly and mine counts spread over
// every order of magnitude up to the largest the field takes.
std::vector<GameSetting> Settings() {
  std::vector<GameSetting> settings = {{1, 1},   {1, INT_MAX}, {102, INT_MAX},
                                       {102, 1}, {2, INT_MAX}, {101, 2}};
  std::mt19937 random(12);
  std::uniform_int_distribution<int> size(1, 102);
  std::uniform_real_distribution<double> magnitude(0.0, std::log(static_cast<double>(INT_MAX)));
  while (settings.size() < Games) {
    // Clamped before the conversion: e to the largest power may round past it.
    const double mines = std::clamp(std::exp(magnitude(random)), 1.0, double{INT_MAX});
    settings.push_back({size(random), static_cast<int>(mines)});
  }
  return settings;
}

class LongPlayTest : public Form1Test {
 protected:
  // A person clicks the cells they can see; one out of sight they reach with
  // Tab and press with Space.
  void Uncover(int col, int row) {
    TButton* button = form->CellButtons[col][row];
    const int x = CellX(col) + 10;
    const int y = CellY(row) + 10;
    const TPanel& area = *form->Panel3;
    if (x >= area.FormLeft() && x < area.FormLeft() + area.Width() && y >= area.FormTop() &&
        y < area.FormTop() + area.Height()) {
      ClickAt(*form, x, y);
    } else {
      ASSERT_TRUE(form->FocusControl(button, TFocusReason::Tab));
      TypeKey(*form, Qt::Key_Space);
    }
    ASSERT_FALSE(button->Visible()) << "cell " << col << ", " << row;
  }

  // Every cell's button is live and named after its cell.
  void ExpectCellNames(int size) {
    for (int row = 0; row < size; ++row) {
      for (int col = 0; col < size; ++col) {
        const std::string name = "_" + std::to_string(col) + "x" + std::to_string(row);
        TButton* button = form->CellButtons[col][row];
        ASSERT_EQ(button->Name(), name);
        ASSERT_EQ(form->FindComponent(name), button);
      }
    }
  }

  // Clicks the cells in a shuffled order until one is a mine.
  void PlayToALoss(const GameSetting& game, std::mt19937& random) {
    StartGame(std::to_string(game.size).c_str(), std::to_string(game.mines).c_str());
    ASSERT_EQ(BoardCols, game.size);
    ASSERT_EQ(MineCount, game.mines);
    ASSERT_FALSE(form->Button1->Enabled());
    ASSERT_EQ(form->ComponentCount(), 10 + game.size * game.size);
    ASSERT_TRUE(closer.TakeSeen().empty()) << "a box at Start";
    ExpectCellNames(game.size);

    std::vector<int> cells(game.size * game.size);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    for (const int cell : cells) {
      const int col = cell % game.size;
      const int row = cell / game.size;
      const bool mine = Board[col][row] == MineMark;
      Uncover(col, row);
      if (mine) {
        const std::vector<SeenMessageBox> boxes = closer.TakeSeen();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes.front().text, "Вы проиграли!");
        ASSERT_EQ(LostCol, col);
        ASSERT_EQ(LostRow, row);
        ASSERT_TRUE(form->Button1->Enabled()) << "after a loss";
        return;
      }
      ASSERT_FALSE(form->Button1->Enabled());
      ASSERT_TRUE(closer.TakeSeen().empty()) << "a box without a loss";
    }
    FAIL() << "no mine on a board of " << game.size << " with " << game.mines << " mines";
  }

  BoxCloser closer;
};

TEST_F(LongPlayTest, AThousandGamesEachPlayedToALoss) {
  const std::vector<GameSetting> settings = Settings();
  std::mt19937 random(2024);
  const long atStart = ResidentKiB();
  long afterWarmUp = 0;
  long peak = 0;
  for (int game = 0; game < Games; ++game) {
    ASSERT_NO_FATAL_FAILURE(PlayToALoss(settings[game], random)) << "game " << game;
    peak = std::max(peak, ResidentKiB());
    if (game == 99) {
      afterWarmUp = ResidentKiB();
    }
  }
  const long atEnd = ResidentKiB();
  EXPECT_EQ(closer.StayedOpen(), 0);
  std::cout << "long play: resident memory at start " << atStart / 1024 << " MiB, after 100 games "
            << afterWarmUp / 1024 << " MiB, after " << Games << " games " << atEnd / 1024
            << " MiB, peak " << peak / 1024 << " MiB\n";
  RecordProperty("resident_kib_at_start", std::to_string(atStart));
  RecordProperty("resident_kib_after_100_games", std::to_string(afterWarmUp));
  RecordProperty("resident_kib_at_end", std::to_string(atEnd));
  if (MemoryIsMeasured) {
    // Flat after the first hundred games: no game leaves anything behind.
    EXPECT_LT(atEnd - afterWarmUp, 16 * 1024);
  }
}

}  // namespace
