// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/imposed_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates kImposedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

ImposedStates::ImposedStates(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
}

bool ImposedStates::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange && !asking_) {
    StateChanged();
  } else if (watched == &window_ && event->type() == QEvent::Paint && askAfterPaint_) {
    // Once the paint is done: only then has the window shown itself.
    askAfterPaint_ = false;
    QTimer::singleShot(0, this, [this] { AskToLeave(); });
  }
  return QObject::eventFilter(watched, event);
}

void ImposedStates::StateChanged() {
  const Qt::WindowStates imposed = window_.windowState() & kImposedStates;
  if (imposed == Qt::WindowNoState) {
    leaving_ = Qt::WindowNoState;
  } else if (leaving_ == Qt::WindowNoState) {
    leaving_ = imposed;
    if (MaximisedMustFit()) {
      askAfterPaint_ = true;
    } else {
      AskToLeave();
    }
  }
}

void ImposedStates::AskToLeave() {
  asking_ = true;
  window_.setWindowState(window_.windowState() & ~kImposedStates);
  asking_ = false;
}

bool MaximisedMustFit() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}
