// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/box_placement.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/imposed_states.h"
#include "platform/qt/x11_window_manager.h"

namespace {

// A title bar cuts the title where the icon and the buttons stand, and
// centres it: KWin's and Qt's own decoration on Wayland cut "divlan" over a
// narrow box. The box is made wide enough for the title in a title bar's
// font beside an icon and three buttons on either side.
void RoomForTitle(QMessageBox& box) {
  QFont font = box.font();
  font.setPixelSize(14);
  constexpr int kIconAndButtons = 2 * 80;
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
    }
  });
  // Some managers give the focus to a clicked window even while a modal box
  // blocks it: the owner refuses the focus until the box goes, and takes it
  // back before the box is unmapped, so that the manager hands it over.
  KeepOwnerFromFocus(true);
  connect(&box, &QMessageBox::buttonClicked, this, [this] { KeepOwnerFromFocus(false); });
}

BoxPlacement::~BoxPlacement() {
  KeepOwnerFromFocus(false);
}

void BoxPlacement::Prepare(QMessageBox& box, QWidget* owner) {
  // A box without a parent is transient for Qt's hidden leader window: the
  // window manager would let it be minimised alone, leaving the blocked
  // owner with nothing visible to answer.
  box.setParent(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
  RoomForTitle(box);
  box.installEventFilter(new BoxPlacement(box, owner));
  new ImposedStates(box);
}

bool BoxPlacement::eventFilter(QObject* watched, QEvent* event) {
  // The window manager has framed the box by the time it activates it; only
  // then is the outer size known, if the manager tells it.
  if (watched == &box_ && event->type() == QEvent::WindowActivate && !placed_) {
    placed_ = true;
    Place();
  }
  if (watched == &box_ && event->type() == QEvent::Close) {
    KeepOwnerFromFocus(false);
  }
  if (watched == &box_ && event->type() == QEvent::WindowActivate && MaximisedMustFit()) {
    // The box answers a maximised configure at the compositor's size: its
    // own size is its least.
    box_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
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
