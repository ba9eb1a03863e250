// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/peer_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "bench/peer_board.h"
#include "model/board_generation.h"
#include "model/random_source.h"
#include "window/board_geometry.h"

namespace {

// Builds a window with a bar of fields above a board area and plays the game with one push button
// over each cell. Start fills the model's global board, copies it into the board widget and lays
// new buttons on top. A click hides its button and finds the cell from the button's object name. A
// mine opens a modal box, after which every cell is uncovered and Start, disabled since the game
// began, is enabled again.
QFrame* Panel(QWidget* parent, QRect bounds, QFrame::Shadow shadow, int lineWidth) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(lineWidth);
  panel->setGeometry(bounds);
  return panel;
}

QLineEdit* Field(QWidget* parent, int left, const char* text) {
  auto* field = new QLineEdit(QString::fromUtf8(text), parent);
  field->setGeometry(left, 12, 33, 21);
  return field;
}

void Label(QWidget* parent, int left, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->move(left, 16);
}

}  // namespace

PeerWindow::PeerWindow() {
  setWindowTitle(QString::fromUtf8("Дивлан"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(791, 675);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  setFont(font);

  QFrame* bar = Panel(this, {0, 0, 791, 53}, QFrame::Sunken, 2);
  // Child positions count from the bar's outer edge, so its frame of 2 pixels is added to each
  // offset, giving left 191 and top 6.
  QFrame* params = Panel(bar, {2 + 189, 2 + 4, 413, 41}, QFrame::Raised, 1);
  size_ = Field(params, 8, "10");
  Label(params, 44, "X");
  mirror_ = Field(params, 56, "10");
  mirror_->setEnabled(false);
  Label(params, 92, "=");
  mines_ = Field(params, 104, "25");
  start_ = new QPushButton(QString::fromUtf8("Старт!"), params);
  start_->setGeometry(332, 8, 75, 25);
  // The disabled field follows each edit of the size, so StartGame reads as many rows as columns.
  connect(size_, &QLineEdit::textChanged, mirror_, &QLineEdit::setText);
  connect(start_, &QPushButton::clicked, this, &PeerWindow::StartGame);

  area_ = Panel(this, {0, 53, 791, 622}, QFrame::Raised, 1);
  board_ = new PeerBoard(area_);
  board_->setGeometry(290, 206, 10 * CellPitch, 10 * CellPitch);
}

void PeerWindow::StartGame() {
  start_->setEnabled(false);
  board_->SetLost(-1, -1);
  // Must run while cols_ and rows_ still hold the old size; with a smaller new size, the loops
  // would miss some of the old buttons.
  ReleaseCellButtons();
  MineCount = mines_->text().toInt();
  BoardCols = cols_ = size_->text().toInt();
  BoardRows = rows_ = mirror_->text().toInt();
  GenerateBoard();
  board_->TakeBoard(cols_, rows_);
  SizeBoard();
  CreateCellButtons();
}

void PeerWindow::SizeBoard() {
  const int width = cols_ * CellPitch;
  const int height = rows_ * CellPitch;
  // A board larger than the area gets a negative offset and is cut equally on opposite sides: a
  // width of 991 in an area of 791 starts at -100.
  board_->setGeometry((area_->width() - width) / 2, (area_->height() - height) / 2, width, height);
  board_->hide();
  board_->show();
}

void PeerWindow::CreateCellButtons() {
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      // A later child stacks above its earlier siblings, so the buttons cover the board widget,
      // which the constructor made.
      auto* button = new QPushButton(area_);
      button->show();
      button->setGeometry(board_->x() + col * CellPitch, board_->y() + row * CellPitch, CellSize,
                          CellSize);
      // The name carries the cell to CellClicked: column 3, row 7 becomes _3x7.
      button->setObjectName(QStringLiteral("_%1x%2").arg(col).arg(row));
      button->setText(QString());
      connect(button, &QPushButton::clicked, this, &PeerWindow::CellClicked);
      buttons_[col][row] = button;
    }
  }
}

void PeerWindow::ReleaseCellButtons() {
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      delete buttons_[col][row];
      buttons_[col][row] = nullptr;
    }
  }
}

void PeerWindow::CellClicked() {
  auto* button = qobject_cast<QPushButton*>(sender());
  const QString name = button->objectName();
  button->hide();
  // In _12x5 the x is at index 3, so the column is the two characters from index 1 and the row is
  // the rest.
  const int x = static_cast<int>(name.indexOf(QLatin1Char('x'), 1));
  const int col = name.mid(1, x - 1).toInt();
  const int row = name.mid(x + 1).toInt();
  if (board_->Value(col, row) == MineMark) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("divlan"),
                    QString::fromUtf8("Вы проиграли!"));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Runs a nested event loop and returns once the box is closed. The lost cell is set before the
    // buttons are hidden, so the repaint that follows already shows it red.
    box.exec();
    board_->SetLost(col, row);
    RevealAll();
  }
}

void PeerWindow::RevealAll() {
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      QPushButton* button = buttons_[col][row];
      button->show();
      button->hide();
      // The cell's position is lost from the name here, which does no harm once the button is
      // hidden and can no longer be clicked.
      button->setObjectName(QStringLiteral("_%1").arg(RandomBelow(6000000)));
    }
  }
  start_->setEnabled(true);
}
