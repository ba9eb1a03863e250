// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes in the three fields, then Start, then clicks on any cells, a few
// rounds in one window, played on the offscreen platform with every message
// box closed as a person would: Start either begins a game with exactly the
// values the fields hold, or shows the right message with nothing changed
// and Start still usable, or, during a game, does nothing.
//
// Input: rounds of a flags byte (bit 0: the second size field gets its own
// text instead of the first one's; bits 1-2: how boxes are closed), each
// field as a length byte and that many bytes (the first size field, the
// second when it has its own, the mine field), a click count, and the clicks
// as (column, row) byte pairs, each a signed number, so also off the board.
#include <QMessageBox>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/board_state.h"
#include "model/random_source.h"
#include "platform/application.h"
#include "platform/qt/qt_window_system.h"
#include "tests/fuzz/accepted_integer.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/box_closer.h"
#include "tests/support/form_driver.h"
#include "tests/support/fresh_game_state.h"
#include "window/Unit1.h"
#include "window/cell_name.h"

namespace {

constexpr std::size_t MaxFieldBytes = 32;
constexpr int MaxClicks = 24;
constexpr int MaxRounds = 4;

const std::string SizeRange = "Размер поля должен быть от 1 до 102.";
const std::string MineRange = "Число мин должно быть не меньше 1.";
const std::string LossMessage = "Вы проиграли!";

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
  std::string Field() {
    const std::size_t wanted = Byte() % (MaxFieldBytes + 1);
    const std::size_t length = std::min(wanted, size_ - at_);
    std::string text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// What Start must do with the fields' texts, read in the order mines,
// columns, rows: an empty message for a game.
struct Outcome {
  std::string message;
  int mines = 0;
  int cols = 0;
  int rows = 0;
};

std::optional<std::string> Refusal(const std::string& text, int& value, int low, int high,
                                   const std::string& range) {
  const std::optional<int> read = AcceptedInteger(text);
  if (!read) {
    return "'" + text + "' is not a valid integer value.";
  }
  if (*read < low || *read > high) {
    return range;
  }
  value = *read;
  return std::nullopt;
}

Outcome Expect(const std::string& mines, const std::string& cols, const std::string& rows) {
  Outcome outcome;
  std::optional<std::string> refusal =
      Refusal(mines, outcome.mines, 1, std::numeric_limits<int>::max(), MineRange);
  if (!refusal) {
    refusal = Refusal(cols, outcome.cols, 1, BoardCapacity, SizeRange);
  }
  if (!refusal) {
    refusal = Refusal(rows, outcome.rows, 1, BoardCapacity, SizeRange);
  }
  outcome.message = refusal.value_or("");
  return outcome;
}

// What the game must look like; the fuzzed run keeps it next to the form.
struct Model {
  bool playing = false;
  bool lost = false;
  int cols = 0;
  int rows = 0;
  std::vector<bool> uncovered;
};

// A message too wide for the screen (tabs stretch even a short field) is
// shown with parts of it cut out, each cut marked by an ellipsis: what is
// left are pieces of the message, in order, from its first to its last
// character.
bool ShortenedFrom(const std::string& shown, const std::string& full) {
  const std::string ellipsis = "…";
  std::size_t from = 0;
  std::size_t at = 0;
  bool first = true;
  while (true) {
    const std::size_t cut = shown.find(ellipsis, from);
    const std::string piece = shown.substr(from, cut == std::string::npos ? cut : cut - from);
    if (cut == std::string::npos) {
      return !first && full.size() - at >= piece.size() &&
             full.compare(full.size() - piece.size(), piece.size(), piece) == 0;
    }
    const std::size_t found =
        first ? (full.starts_with(piece) ? 0 : std::string::npos) : full.find(piece, at);
    if (found == std::string::npos) {
      return false;
    }
    at = found + piece.size();
    from = cut + ellipsis.size();
    first = false;
  }
}

void RequireOneBox(const std::vector<SeenMessageBox>& boxes, const std::string& text,
                   QMessageBox::Icon icon) {
  if (boxes.size() != 1) {
    Fail(std::to_string(boxes.size()) + " boxes instead of one saying '" + text + "'");
  }
  if (boxes.front().text != text && !ShortenedFrom(boxes.front().text, text)) {
    Fail("the box said '" + boxes.front().text + "', not '" + text + "'");
  }
  Require(boxes.front().caption == Application->Title(), "the box has another caption");
  Require(boxes.front().icon == icon, "the box has another icon");
}

void RequireCells(const TForm1& form, const Model& model) {
  Require(form.Button1->Enabled() == !model.playing, "Start is in the wrong state");
  Require(model.lost || (LostCol == -1 && LostRow == -1), "a lost cell without a loss");
  for (int row = 0; row < model.rows; ++row) {
    for (int col = 0; col < model.cols; ++col) {
      const TButton* button = form.CellButtons[col][row];
      Require(button != nullptr, "a cell without its button");
      const bool covered = !model.lost && !model.uncovered[col * model.rows + row];
      if (button->Visible() != covered) {
        Fail("button " + CellName(col, row) + (covered ? " is hidden" : " is shown"));
      }
      if (model.lost) {
        Require(button->Name().find('x') == std::string::npos, "a lost game kept a cell name");
      } else {
        if (button->Name() != CellName(col, row)) {
          Fail("the live button of " + CellName(col, row) + " is named " + button->Name());
        }
      }
    }
  }
}

void RequireBoardInside(int cols, int rows) {
  for (int col = 0; col < BoardCapacity; ++col) {
    for (int row = 0; row < BoardCapacity; ++row) {
      Require((col < cols && row < rows) || Board[col][row] == 0,
              "a cell off the board was written");
    }
  }
}

// What a Start that is refused or can't be pressed must leave as it was.
struct GameState {
  int cols;
  int rows;
  int mines;
  int lostCol;
  int lostRow;
  std::uint32_t random;
  int components;
  int gridCols;
  int gridRows;
  bool operator==(const GameState&) const = default;
};

class Play {
 public:
  Play() {
    ResetToFreshGameState();
    form_ = new TForm1(Application);
    ShowForm(*form_);
  }
  ~Play() { delete form_; }

  void Start(BoxCloser::Way way, const std::string& cols, const std::optional<std::string>& rows,
             const std::string& mines) {
    closer_.emplace(way);
    const std::string oldCols = form_->Edit1->Text();
    const std::string oldRows = form_->Edit2->Text();
    form_->Edit1->SetText(cols);
    const bool colsChanged = form_->Edit1->Text() != oldCols;
    Require(form_->Edit2->Text() == (colsChanged ? form_->Edit1->Text() : oldRows),
            "the second size field doesn't follow the first");
    if (rows) {
      form_->Edit2->SetText(*rows);
    }
    form_->Edit3->SetText(mines);
    const std::string texts[] = {form_->Edit1->Text(), form_->Edit2->Text(), form_->Edit3->Text()};
    const Outcome outcome = Expect(texts[2], texts[0], texts[1]);
    const GameState before = Snapshot();

    ClickControl(*form_->Button1);

    const std::vector<SeenMessageBox> boxes = TakeBoxes();
    Require(form_->Edit1->Text() == texts[0] && form_->Edit2->Text() == texts[1] &&
                form_->Edit3->Text() == texts[2],
            "Start changed a field");
    if (model_.playing) {
      Require(boxes.empty() && Snapshot() == before, "Start was pressed during a game");
      return;
    }
    if (!outcome.message.empty()) {
      RequireOneBox(boxes, outcome.message, QMessageBox::Critical);
      Require(form_->Button1->Enabled(), "Start is left disabled after a refusal");
      Require(Snapshot() == before, "a refused Start changed the game");
      RequireCells(*form_, model_);
      return;
    }
    if (!boxes.empty()) {
      Fail("a box came up for a good Start: " + boxes.front().text);
    }
    Require(MineCount == outcome.mines && BoardCols == outcome.cols && BoardRows == outcome.rows,
            "the game doesn't hold the fields' values");
    Require(form_->DrawGrid1->ColCount() == outcome.cols &&
                form_->DrawGrid1->RowCount() == outcome.rows,
            "the grid doesn't match the board");
    Require(form_->ComponentCount() == 10 + outcome.cols * outcome.rows, "not one button per cell");
    RequireBoardInside(outcome.cols, outcome.rows);
    model_ = {true, false, outcome.cols, outcome.rows,
              std::vector<bool>(static_cast<std::size_t>(outcome.cols * outcome.rows))};
    RequireCells(*form_, model_);
  }

  void ClickCell(int col, int row) {
    const bool onBoard = col >= 0 && row >= 0 && col < model_.cols && row < model_.rows;
    TButton* button = onBoard ? form_->CellButtons[col][row] : nullptr;
    const bool covered = button != nullptr && button->Visible();
    const int x = form_->DrawGrid1->FormLeft() + col * 21 + 10;
    const int y = form_->DrawGrid1->FormTop() + row * 21 + 10;
    if (InBoardArea(x, y)) {
      ClickAt(*form_, x, y);
    } else if (covered && form_->FocusControl(button, TFocusReason::Other)) {
      // Out of sight: a person reaches it with Tab and presses Space.
      TypeKey(*form_, Qt::Key_Space);
    } else {
      return;
    }
    const std::vector<SeenMessageBox> boxes = TakeBoxes();
    if (covered) {
      model_.uncovered[col * model_.rows + row] = true;
    }
    if (covered && Board[col][row] == MineMark) {
      RequireOneBox(boxes, LossMessage, QMessageBox::NoIcon);
      Require(LostCol == col && LostRow == row, "the loss was recorded at another cell");
      model_.playing = false;
      model_.lost = true;
    } else {
      if (!boxes.empty()) {
        Fail("a box came up without a loss: " + boxes.front().text);
      }
    }
    RequireCells(*form_, model_);
  }

 private:
  bool InBoardArea(int x, int y) const {
    const TPanel& area = *form_->Panel3;
    return x >= area.FormLeft() && x < area.FormLeft() + area.Width() && y >= area.FormTop() &&
           y < area.FormTop() + area.Height();
  }
  void ClickControl(const TControl& control) {
    ClickAt(*form_, control.FormLeft() + control.Width() / 2,
            control.FormTop() + control.Height() / 2);
  }

  GameState Snapshot() const {
    return {BoardCols,
            BoardRows,
            MineCount,
            LostCol,
            LostRow,
            RandomState,
            form_->ComponentCount(),
            form_->DrawGrid1->ColCount(),
            form_->DrawGrid1->RowCount()};
  }

  std::vector<SeenMessageBox> TakeBoxes() {
    Require(closer_->StayedOpen() == 0, "a box stayed open");
    return closer_->TakeSeen();
  }

  std::optional<BoxCloser> closer_;
  TForm1* form_ = nullptr;
  Model model_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt gets only the program's name; the fuzzer's flags are not its own.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argc > 0 ? (*argv)[0] : nullptr), nullptr};
  new TApplication(std::make_unique<QtWindowSystem>(qtArgc, qtArgv), qtArgc, qtArgv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  Play play;
  for (int round = 0; round < MaxRounds && !input.Empty(); ++round) {
    const std::uint8_t flags = input.Byte();
    const auto way = static_cast<BoxCloser::Way>((flags >> 1) & 3);
    const std::string cols = input.Field();
    const std::optional<std::string> rows =
        flags & 1 ? std::optional<std::string>(input.Field()) : std::nullopt;
    const std::string mines = input.Field();
    play.Start(way, cols, rows, mines);
    const int clicks = input.Byte() % (MaxClicks + 1);
    for (int click = 0; click < clicks && !input.Empty(); ++click) {
      const int col = static_cast<std::int8_t>(input.Byte());
      const int row = static_cast<std::int8_t>(input.Byte());
      play.ClickCell(col, row);
    }
  }
  return 0;
}
