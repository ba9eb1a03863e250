// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include "platform/qt/qt_form_host.h"

#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/font_cache.h"
#include "platform/qt/imposed_states.h"
#include "platform/qt/qt_paint_backend.h"
#include "platform/qt/x11_window_manager.h"

namespace {

// More rectangles than this in one paint are painted as their bounding one.
constexpr int kMaxPaintedRects = 8;

// The hosts that exist: a program has a form or two.
std::vector<QtFormHost*> hosts;

TShiftState ToShift(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) {
    shift |= ssShift;
  }
  if (modifiers.testFlag(Qt::ControlModifier)) {
    shift |= ssCtrl;
  }
  if (modifiers.testFlag(Qt::AltModifier)) {
    shift |= ssAlt;
  }
  return shift;
}

TMouseButton ToButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// The platform key code of a Qt key, or 0 for keys no control reacts to.
TKey ToKey(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    default:
      // Letters and digits share their codes.
      if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return key;
      }
      return 0;
  }
}

TShiftState KeyShift(const QKeyEvent& event) {
  TShiftState shift = ToShift(event.modifiers());
  if (event.key() == Qt::Key_Backtab) {
    shift |= ssShift;
  }
  return shift;
}

// Qt must not see an exception leave an event handler: what the controls'
// own code throws goes to the error box like a handler's.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    if (Application != nullptr) {
      Application->ShowException(error);
    }
  }
}

}  // namespace

QtFormHost* HostWidget(const TForm& form) {
  for (QtFormHost* host : hosts) {
    if (&host->Form() == &form) {
      return host;
    }
  }
  return nullptr;
}

TForm* FormOfWidget(QWidget* widget) {
  auto* host = dynamic_cast<QtFormHost*>(widget);
  return host != nullptr ? &host->Form() : nullptr;
}

QtFormHost::QtFormHost(TForm& form, AccessibilityBridge& accessibility)
    : QWidget(nullptr),
      FormHost(accessibility.Watched()),
      form_(form),
      accessibility_(accessibility) {
  hosts.push_back(this);
  accessibility_.AddHost(*this, form_);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Never by a click on its own: the form decides where the focus goes.
  setFocusPolicy(Qt::TabFocus);
  // Some managers tell the frame only after they have activated the window.
  WatchFrame(*this, [this] { ReportGeometry(); });
}

QtFormHost::~QtFormHost() {
  accessibility_.RemoveHost(*this);
  std::erase(hosts, this);
}
bool QtFormHost::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // type() names the event's class.
      // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast)
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab order is the form's, not Qt's focus chain.
        keyPressEvent(key);
        return true;
      }
      break;
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      // A window manager has framed the window by the time it activates it.
      if (event->type() == QEvent::WindowActivate) {
        ReportGeometry();
      }
      // QWidget would repaint the whole window here, as its palette differs
      // between an active and an inactive window; the controls always paint
      // in the active colours, so only the line edits hear of it.
      for (QObject* child : QObjectList(children())) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget->isVisible() && !widget->isWindow()) {
          QCoreApplication::sendEvent(widget, event);
        }
      }
      if (event->type() == QEvent::WindowActivate && form_.ActiveControl() == nullptr) {
        Guarded([this] { form_.Activate(); });
      }
      return true;
    default:
      break;
  }
  return QWidget::event(event);
}

bool QtFormHost::focusNextPrevChild(bool next) {
  (void)next;
  return false;
}

void QtFormHost::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRegion& region = event->region();
  PaintBeyondForm(painter, region);
  QtPaintBackend backend(painter);
  std::vector<TRect> rects;
  // Apart areas (a board and a button in the top bar) are painted apart,
  // not the whole space between them; a crowd of small ones at once.
  if (region.rectCount() <= kMaxPaintedRects) {
    for (const QRect& rect : region) {
      rects.push_back(ToTRect(rect));
    }
  } else {
    rects.push_back(ToTRect(region.boundingRect()));
  }
  // The painter's own clip is the whole region; one rectangle of it at a
  // time lets the raster engine blit whole rows instead of clipped spans.
  const bool apart = region.rectCount() > 1;
  Guarded([&] {
    for (const TRect& rect : rects) {
      if (apart) {
        painter.setClipRect(ToQRect(rect));
      }
      TCanvas canvas(backend, rect);
      form_.PaintArea(HostKey(), canvas, rect);
    }
  });
  form_.Painted(HostKey(), rects);
}

void QtFormHost::PaintBeyondForm(QPainter& painter, const QRegion& region) {
  // A fixed window that a compositor holds maximised or fullscreen is wider
  // than its form for a while.
  const QRegion beyond = region.subtracted(QRect(0, 0, form_.ClientWidth(), form_.ClientHeight()));
  for (const QRect& rect : beyond) {
    painter.fillRect(rect, palette().window());
  }
}

void QtFormHost::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] {
    const TWinControl* before = form_.ActiveControl();
    form_.MouseDown(ToButton(event->button()), ToShift(event->modifiers()), at.x(), at.y());
    if (form_.ActiveControl() != before && form_.ActiveControl() != nullptr) {
      setFocus(Qt::MouseFocusReason);
    }
  });
}

void QtFormHost::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] { form_.MouseMove(ToShift(event->modifiers()), at.x(), at.y()); });
}

void QtFormHost::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] {
    form_.MouseUp(ToButton(event->button()), ToShift(event->modifiers()), at.x(), at.y());
  });
}

void QtFormHost::wheelEvent(QWheelEvent* event) {
  Guarded([&] { form_.MouseWheel(ToShift(event->modifiers()), event->angleDelta().y()); });
}

void QtFormHost::keyPressEvent(QKeyEvent* event) {
  const TKey key = ToKey(event->key());
  // Chords of the Super key are the desktop's (Super+Tab switches windows):
  // no control takes them.
  if (key == 0 || (event->modifiers() & Qt::MetaModifier) != 0) {
    event->ignore();
    return;
  }
  Guarded([&] { form_.KeyDown(key, KeyShift(*event)); });
}

void QtFormHost::keyReleaseEvent(QKeyEvent* event) {
  const TKey key = ToKey(event->key());
  if (key == 0 || event->isAutoRepeat()) {
    event->ignore();
    return;
  }
  Guarded([&] { form_.KeyUp(key, KeyShift(*event)); });
}

// QWidget repaints the whole window whenever it gains or loses Qt's focus,
// which a message box or a line edit takes; the form repaints the controls
// whose focus changes itself.
void QtFormHost::focusInEvent(QFocusEvent* event) {
  (void)event;
  // Qt has just told assistive technology that this window has the focus;
  // the form's focused control has it in truth.
  accessibility_.FocusChanged(*this);
}

void QtFormHost::FocusChanged(TWinControl* focused) {
  (void)focused;
  accessibility_.FocusChanged(*this);
}

void QtFormHost::FocusMovedWithin(TControl& control) {
  (void)control;
  accessibility_.FocusMovedWithin(*this);
}

void QtFormHost::StateChanged(TControl& control) {
  accessibility_.StateChanged(control);
}

void QtFormHost::ControlDestroyed(TControl& control) {
  accessibility_.ControlGone(control);
}

void QtFormHost::Announce(const std::string& text) {
  accessibility_.Announce(*this, text);
}

void QtFormHost::focusOutEvent(QFocusEvent* event) {
  (void)event;
}

void QtFormHost::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application != nullptr && Application->MainForm() == &form_) {
    QCoreApplication::quit();
  }
}

void QtFormHost::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportGeometry();
}

void QtFormHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A fixed window keeps its size: what the window system imposes on it is
  // not the form's new size.
  const QSize client(form_.ClientWidth(), form_.ClientHeight());
  if (FixedSize()) {
    imposed_->KeepSize(client);
  } else if (size() != client) {
    Guarded([this] { form_.WindowResized(HostKey(), width(), height()); });
  }
  ReportGeometry();
}

void QtFormHost::ReportGeometry() {
  // A hidden window's frame is not where it will be shown.
  if (!isVisible()) {
    return;
  }
  // The manager's own word on the frame: Qt's frame geometry lags behind it
  // while the window is being framed.
  frame_ = WindowFrame(*this);
  const QRect client = geometry();
  form_.WindowMoved(HostKey(), client.x() - frame_.left(), client.y() - frame_.top(),
                    {frame_.left() + frame_.right(), frame_.top() + frame_.bottom()});
}

void QtFormHost::RequestPaint(const TRect& area) {
  update(ToQRect(area));
}

void QtFormHost::SetGeometry(int left, int top, int clientWidth, int clientHeight) {
  const QSize size(clientWidth, clientHeight);
  if (FixedSize()) {
    imposed_->KeepSize(size);
  } else {
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (minimumSize() != QSize(0, 0) || maximumSize() != unlimited) {
      setMinimumSize(0, 0);
      setMaximumSize(unlimited);
    }
    resize(size);
  }
  // The client area is placed, not the frame: Qt would place the frame by
  // its own, possibly stale, idea of it.
  const QPoint client(left + frame_.left(), top + frame_.top());
  if (geometry().topLeft() != client) {
    setGeometry(QRect(client, this->size()));
  }
}

void QtFormHost::SetBorderStyle(TFormBorderStyle style) {
  const bool wasVisible = isVisible();
  if (style == bsToolWindow) {
    // A normal top-level window with a title and a close box only, of a
    // size fixed by the form.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    if (imposed_ == nullptr) {
      imposed_ = new ImposedStates(
          *this, [this] { return QSize(form_.ClientWidth(), form_.ClientHeight()); });
    }
  } else {
    setWindowFlags(Qt::Window);
    delete imposed_;
    imposed_ = nullptr;
  }
  if (wasVisible) {
    QWidget::show();
  }
}

void QtFormHost::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
  SetOldToolsTitle(*this);
}

void QtFormHost::Show() {
  QWidget::show();
  SetOldToolsTitle(*this);
  activateWindow();
  WatchScreen();
}

void QtFormHost::WatchScreen() {
  // A Wayland client can't place its windows.
  QWindow* window = windowHandle();
  if (window == nullptr || MaximisedMustFit()) {
    return;
  }
  connect(window, &QWindow::screenChanged, this, &QtFormHost::KeepOnScreen, Qt::UniqueConnection);
  if (window->screen() != nullptr) {
    connect(window->screen(), &QScreen::availableGeometryChanged, this, &QtFormHost::KeepOnScreen,
            Qt::UniqueConnection);
  }
}

void QtFormHost::KeepOnScreen() {
  WatchScreen();
  const QScreen* screen = windowHandle() != nullptr ? windowHandle()->screen() : nullptr;
  if (screen == nullptr || !isVisible()) {
    return;
  }
  // The frame whole in the work area where it fits; where it doesn't, its
  // top right corner, where the close box is. An output switched off leaves
  // its screen's geometry as it was: the manager's work area shrinks.
  const QRect desk = screen->availableGeometry();
  const QRect outer = geometry().marginsAdded(frame_);
  const int left = outer.width() <= desk.width()
                       ? std::clamp(outer.left(), desk.left(), desk.right() + 1 - outer.width())
                       : desk.right() + 1 - outer.width();
  const int top = outer.height() <= desk.height()
                      ? std::clamp(outer.top(), desk.top(), desk.bottom() + 1 - outer.height())
                      : desk.top();
  if (left != outer.left() || top != outer.top()) {
    setGeometry(QRect(QPoint(left + frame_.left(), top + frame_.top()), size()));
  }
}

void QtFormHost::Hide() {
  QWidget::hide();
}

void QtFormHost::Close() {
  QWidget::close();
}

void QtFormHost::TakeKeyboardFocus() {
  if (!hasFocus()) {
    setFocus(Qt::OtherFocusReason);
  }
}

FrameExtent QtFormHost::Frame() {
  // Shown, the frame is the one last reported; before, the native window is
  // made, and with it what the window system says it will put around it.
  if (!isVisible()) {
    (void)winId();
    frame_ = WindowFrame(*this);
  }
  return {frame_.left() + frame_.right(), frame_.top() + frame_.bottom()};
}

TRect QtFormHost::Desktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? ToTRect(screen->virtualGeometry()) : TRect{};
}

void QtFormHost::RunModal(const std::function<void()>& box) {
  box();
  if (isVisible()) {
    activateWindow();
    // Where the window system answers at once, its activation is taken now,
    // before the caller goes on: the focus the form then gives and Qt's own
    // focus-in repaint a field once, where apart they would paint it twice.
    // Input waits for the caller's event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

int QtFormHost::TextWidth(const TFont& font, const std::string& text) {
  return FontCache::For(font).Layout(text).width;
}

int QtFormHost::TextHeight(const TFont& font) {
  return FontCache::For(font).lineHeight;
}
