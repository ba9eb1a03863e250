// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/box_placement.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/imposed_states.h"
#include "platform/qt/x11_window_manager.h"

namespace {

bool OnWayland() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}

// A title bar cuts the title where the icon and the buttons stand, and
// centres it: KWin's and Qt's own decoration on Wayland cut "divlan" over a
// narrow box, and Breeze on KWin drops the close box last. The box is made
// wide enough for the title in a title bar's font beside room for an icon
// and three of Breeze's buttons on either side.
void RoomForTitle(QMessageBox& box) {
  QFont font = box.font();
  font.setPixelSize(14);
  constexpr int kIconAndButtons = 2 * 112;
  // The buttons' row, not the text: a text with a width of its own set
  // would no longer wrap, and a long one would be cut.
  auto* buttons = box.findChild<QDialogButtonBox*>(QStringLiteral("qt_msgbox_buttonbox"));
  if (buttons != nullptr) {
    buttons->setMinimumWidth(QFontMetrics(font).horizontalAdvance(box.windowTitle()) +
                             kIconAndButtons);
  }
}

}  // namespace

BoxPlacement::BoxPlacement(QMessageBox& box, QWidget* owner)
    : QObject(&box), box_(box), owner_(owner) {
  WatchFrame(box, [this] {
    if (placed_) {
      Place();
      // Framed anew once shown: a window manager started in the meantime,
      // which gives the keyboard to no one by itself.
      box_.activateWindow();
    }
  });
  // Some managers give the focus to a clicked window even while a modal box
  // blocks it: the owner refuses the focus until the box goes, and takes it
  // back before the box is unmapped, so that the manager hands it over.
  KeepOwnerFromFocus(true);
  connect(&box, &QMessageBox::buttonClicked, this, [this] { KeepOwnerFromFocus(false); });
  if (owner != nullptr) {
    owner->installEventFilter(this);
    // A manager that makes the blocked owner its active window may also
    // raise it over the box and refuse the box's own request for the
    // keyboard (sway's XWayland).
    WatchActivation(*owner, *this, [this] { ShowAnew(); });
  }
}

BoxPlacement::~BoxPlacement() {
  KeepOwnerFromFocus(false);
}

BoxPlacement& BoxPlacement::Prepare(QMessageBox& box, QWidget* owner) {
  // A box without a parent is transient for Qt's hidden leader window: the
  // window manager would let it be minimised alone, leaving the blocked
  // owner with nothing visible to answer.
  box.setParent(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
  RoomForTitle(box);
  auto* placement = new BoxPlacement(box, owner);
  box.installEventFilter(placement);
  // The box's own size is the one it has before any state: the one its
  // layout fixed.
  new ImposedStates(box, [&box, own = QSize()]() mutable {
    if (!own.isValid()) {
      own = box.size();
    }
    return own;
  });
  return *placement;
}

void BoxPlacement::Exec() {
  do {
    shownAnew_ = false;
    box_.exec();
  } while (shownAnew_);
}

bool BoxPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::WindowActivate && box_.isVisible()) {
    QTimer::singleShot(0, &box_, [this] { OwnerHasKeyboard(); });
    return QObject::eventFilter(watched, event);
  }
  if (watched == &box_ && event->type() == QEvent::WindowActivate) {
    hadKeyboard_ = true;
    // The window manager has framed the box by the time it activates it;
    // only then is the outer size known, if the manager tells it.
    if (!placed_) {
      placed_ = true;
      Place();
    }
  }
  if (watched == &box_ && event->type() == QEvent::Close) {
    KeepOwnerFromFocus(false);
  }
  return QObject::eventFilter(watched, event);
}

void BoxPlacement::Place() {
  if (placedByFrame_) {
    return;
  }
  const QMargins frame = WindowFrame(box_);
  placedByFrame_ = !frame.isNull();
  CentreOnScreen(frame);
}

void BoxPlacement::OwnerHasKeyboard() {
  if (!box_.isVisible() || box_.isActiveWindow()) {
    return;
  }
  // A Wayland compositor gives a clicked window the keyboard, and raises it
  // over the box, whatever the client says of the box; some refuse the
  // box's request to have them back (sway marks it urgent instead).
  if (OnWayland() && hadKeyboard_) {
    ShowAnew();
    return;
  }
  box_.activateWindow();
}

// A window just mapped is put on top and given the keyboard, where a
// request for them may be refused: the box is hidden and its modal loop
// run again, which shows it, placed anew (KWin's XWayland places a window
// mapped again by its own rule). Once only until it has the keyboard
// again, so that a compositor that gives it none is not asked forever.
void BoxPlacement::ShowAnew() {
  if (!box_.isVisible() || !hadKeyboard_) {
    return;
  }
  hadKeyboard_ = false;
  placed_ = false;
  placedByFrame_ = false;
  shownAnew_ = true;
  box_.hide();
}

void BoxPlacement::KeepOwnerFromFocus(bool keep) {
  QWindow* window = owner_ != nullptr ? owner_->windowHandle() : nullptr;
  if (window != nullptr && window->flags().testFlag(Qt::WindowDoesNotAcceptFocus) != keep) {
    window->setFlag(Qt::WindowDoesNotAcceptFocus, keep);
  }
}

void BoxPlacement::CentreOnScreen(const QMargins& frame) {
  const QScreen* screen = box_.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect desk = screen->geometry();
  const QSize outer = box_.size().grownBy(frame);
  // The client area is placed: Qt would place the frame by its own, still
  // empty, idea of it.
  const QPoint client(desk.x() + std::max(0, (desk.width() - outer.width()) / 2) + frame.left(),
                      desk.y() + std::max(0, (desk.height() - outer.height()) / 2) + frame.top());
  if (box_.geometry().topLeft() != client) {
    box_.setGeometry(QRect(client, box_.size()));
  }
}
