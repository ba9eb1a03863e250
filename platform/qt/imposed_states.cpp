#include "platform/qt/imposed_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates kImposedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

ImposedStates::ImposedStates(QWidget& window, std::function<void()> letGo)
    : QObject(&window), window_(window), letGo_(std::move(letGo)) {
  window.installEventFilter(this);
}

bool ImposedStates::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != handle_) {
    handle_ = window_.windowHandle();
    handle_->installEventFilter(this);
  } else if (watched == handle_ && event->type() == QEvent::WindowStateChange) {
    // The window system's own word: the widget hears of a change only where
    // it differs from what the widget last asked.
    Reported(handle_->windowStates());
  } else if (watched == &window_ && event->type() == QEvent::Paint && askAfterPaint_) {
    // Once the paint is done: only then has the window shown itself.
    askAfterPaint_ = false;
    QTimer::singleShot(0, this, [this] { AskToLeave(); });
  }
  return QObject::eventFilter(watched, event);
}

void ImposedStates::Reported(Qt::WindowStates states) {
  const Qt::WindowStates imposed = states & kImposedStates;
  const Qt::WindowStates letGo = leaving_ & ~imposed;
  leaving_ &= imposed;
  if (letGo != Qt::WindowNoState && letGo_) {
    letGo_();
  }
  if ((imposed & ~leaving_) == Qt::WindowNoState) {
    return;
  }
  leaving_ |= imposed;
  if (MaximisedMustFit()) {
    // A window kept at its size would not paint by itself.
    askAfterPaint_ = true;
    window_.update();
  } else {
    // Once the widget has taken the state on: asked now, it would ask to
    // stay as it still is.
    QTimer::singleShot(0, this, [this] { AskToLeave(); });
  }
}

void ImposedStates::AskToLeave() {
  window_.setWindowState(window_.windowState() & ~kImposedStates);
}

bool MaximisedMustFit() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}
