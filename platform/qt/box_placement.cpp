#include "platform/qt/box_placement.h"

#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "platform/qt/tool_window_type.h"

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
  const QRect frame = box_.frameGeometry();
  const QPoint centred(desk.x() + std::max(0, (desk.width() - frame.width()) / 2),
                       desk.y() + std::max(0, (desk.height() - frame.height()) / 2));
  if (frame.topLeft() != centred) {
    box_.move(centred);
  }
}
