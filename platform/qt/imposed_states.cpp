// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/imposed_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates kImposedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

ImposedStates::ImposedStates(QWidget& window, std::function<QSize()> ownSize)
    : QObject(&window), window_(window), ownSize_(std::move(ownSize)) {
  window.installEventFilter(this);
}

bool ImposedStates::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != handle_) {
    handle_ = window_.windowHandle();
    handle_->installEventFilter(this);
    // Before the window system answers: Qt's decoration asks for a state
    // through the native window alone.
    connect(handle_, &QWindow::windowStateChanged, this, [this] { KeepSize(ownSize_()); });
  } else if (watched == handle_ && event->type() == QEvent::WindowStateChange) {
    // The window system's own word: the widget hears of a change only where
    // it differs from what the widget last asked.
    Reported(handle_->windowStates());
  } else if (watched == &window_ && event->type() == QEvent::Move && !Imposed() &&
             window_.size() == ownSize_()) {
    ownPlace_ = window_.geometry().topLeft();
  } else if (watched == &window_ && event->type() == QEvent::Paint && askAfterPaint_) {
    // Once the paint is done: only then has the window shown itself.
    askAfterPaint_ = false;
    QTimer::singleShot(0, this, [this] { AskToLeave(); });
  }
  return QObject::eventFilter(watched, event);
}

void ImposedStates::Reported(Qt::WindowStates states) {
  const Qt::WindowStates imposed = states & kImposedStates;
  const bool newlyImposed = (imposed & ~leaving_) != Qt::WindowNoState;
  // On Wayland the size is the client's own to give; an X11 manager may
  // leave the state's size after it has let the state go.
  if (!MaximisedMustFit() && imposed == Qt::WindowNoState && leaving_ != Qt::WindowNoState) {
    sizeAfterRelease_ = true;
  }
  leaving_ = imposed;
  KeepSize(ownSize_());
  if (MaximisedMustFit()) {
    // A compositor takes a configure as answered at the next commit; a
    // window kept at its size would not paint, and so not commit, by itself.
    window_.update();
  }
  if (!newlyImposed) {
    return;
  }
  if (MaximisedMustFit()) {
    askAfterPaint_ = true;
  } else {
    // Once the widget has taken the state on: asked now, it would ask to
    // stay as it still is.
    QTimer::singleShot(0, this, [this] { AskToLeave(); });
  }
}

void ImposedStates::KeepSize(const QSize& size) {
  // Its size limits equal: a tiling compositor floats such a window, and
  // the others offer no maximise. On Wayland a maximised window must be at
  // the size the compositor configures, or it ends the client; from the
  // request (Qt's own decoration offers it all the same) until the
  // compositor has let the state go, the window's own size is its least.
  if (MaximisedMustFit() && States().testFlag(Qt::WindowMaximized)) {
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (window_.minimumSize() != size || window_.maximumSize() != unlimited) {
      window_.setMinimumSize(size);
      window_.setMaximumSize(unlimited);
    }
  } else if (window_.minimumSize() != size || window_.maximumSize() != size) {
    window_.setFixedSize(size);
  } else if (sizeAfterRelease_ && !Imposed() && window_.size() != size) {
    // The limits alone don't bring the size back where a manager leaves
    // the state's size after it has let the state go (sway's XWayland,
    // asked again soon after). The place too, which a manager restoring it
    // at once takes as asked (xfwm4); asked once: a manager that holds a
    // size of its own would refuse it again and again.
    sizeAfterRelease_ = false;
    window_.setGeometry(QRect(ownPlace_.value_or(window_.geometry().topLeft()), size));
  }
}

Qt::WindowStates ImposedStates::States() const {
  const QWindow* handle = window_.windowHandle();
  return window_.windowState() | leaving_ |
         (handle != nullptr ? handle->windowStates() : Qt::WindowNoState);
}

bool ImposedStates::Imposed() const {
  return (States() & kImposedStates) != Qt::WindowNoState;
}

void ImposedStates::AskToLeave() {
  window_.setWindowState(window_.windowState() & ~kImposedStates);
}

bool MaximisedMustFit() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}
