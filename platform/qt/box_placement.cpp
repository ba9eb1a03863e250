#include "platform/qt/box_placement.h"

#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "platform/qt/x11_window_manager.h"

BoxPlacement::BoxPlacement(QMessageBox& box) : QObject(&box), box_(box) {}

void BoxPlacement::Prepare(QMessageBox& box, QWidget* owner) {
  // A box without a parent is transient for Qt's hidden leader window: the
  // window manager would let it be minimised alone, leaving the blocked
  // owner with nothing visible to answer.
  box.setParent(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
  MarkAsToolWindow(box);
  box.installEventFilter(new BoxPlacement(box));
}

bool BoxPlacement::eventFilter(QObject* watched, QEvent* event) {
  // The window manager has framed the box by the time it activates it; only
  // then is the outer size known.
  if (watched == &box_ && event->type() == QEvent::WindowActivate && !placed_) {
    placed_ = true;
    CentreOnScreen();
  }
  return QObject::eventFilter(watched, event);
}

void BoxPlacement::CentreOnScreen() {
  const QScreen* screen = box_.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect desk = screen->geometry();
  const QMargins frame = WindowFrame(box_);
  const QSize outer = box_.size().grownBy(frame);
  // The client area is placed: Qt would place the frame by its own, still
  // empty, idea of it.
  const QPoint client(desk.x() + std::max(0, (desk.width() - outer.width()) / 2) + frame.left(),
                      desk.y() + std::max(0, (desk.height() - outer.height()) / 2) + frame.top());
  if (box_.geometry().topLeft() != client) {
    box_.setGeometry(QRect(client, box_.size()));
  }
}
