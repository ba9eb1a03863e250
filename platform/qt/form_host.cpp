#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "platform/application.h"
#include "platform/qt/canvas_impl.h"
#include "platform/qt/form_host.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/x11_window_manager.h"

namespace {

// More rectangles than this in one paint are painted as their bounding one.
constexpr int kMaxPaintedRects = 8;

TRect ToTRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TShiftState ToShift(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) {
    shift |= ssShift;
  }
  if (modifiers & Qt::ControlModifier) {
    shift |= ssCtrl;
  }
  if (modifiers & Qt::AltModifier) {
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

// Paints the showing children of `parent` that meet `clip`, in z-order.
// (originX, originY) is the parent's client origin and `clip` lies within its
// client area, both in form coordinates.
void PaintChildren(QPainter& painter, const TForm& form, const TWinControl& parent, int originX,
                   int originY, const TRect& clip) {
  const int count = parent.ControlCount();
  for (int i = 0; i < count; ++i) {
    TControl* child = parent.Controls(i);
    if (!child->Visible()) {
      continue;
    }
    const TRect bounds = child->BoundsRect().Offset(originX, originY);
    const TRect visible = bounds.Intersection(clip);
    if (visible.IsEmpty()) {
      continue;
    }
    painter.save();
    painter.setClipRect(ToQRect(visible));
    painter.translate(bounds.Left, bounds.Top);
    TCanvas::Impl impl{painter};
    TCanvas canvas(impl);
    canvas.Font() = form.Font();
    child->Paint(canvas);
    painter.restore();
    if (const TWinControl* container = dynamic_cast<const TWinControl*>(child)) {
      const int offset = container->ClientOffset();
      const TRect client =
          container->ClientRect().Offset(bounds.Left + offset, bounds.Top + offset);
      const TRect inner = client.Intersection(visible);
      if (!inner.IsEmpty()) {
        PaintChildren(painter, form, *container, client.Left, client.Top, inner);
      }
    }
  }
}

}  // namespace

FormWidget::FormWidget(TForm& form) : QWidget(nullptr), form_(form) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Never by a click on its own: the form decides where the focus goes.
  setFocusPolicy(Qt::TabFocus);
}

bool FormWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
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

bool FormWidget::focusNextPrevChild(bool next) {
  (void)next;
  return false;
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  TCanvas::Impl impl{painter};
  TCanvas canvas(impl);
  const QRegion& region = event->region();
  Guarded([&] {
    // Apart areas (a board and a button in the top bar) are painted apart,
    // not the whole space between them; a crowd of small ones at once.
    if (region.rectCount() <= kMaxPaintedRects) {
      for (const QRect& rect : region) {
        form_.PaintArea(canvas, ToTRect(rect));
      }
    } else {
      form_.PaintArea(canvas, ToTRect(region.boundingRect()));
    }
  });
  TForm::Host::Painted(form_, region);
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] {
    const TWinControl* before = form_.ActiveControl();
    form_.MouseDown(ToButton(event->button()), ToShift(event->modifiers()), at.x(), at.y());
    if (form_.ActiveControl() != before && form_.ActiveControl() != nullptr) {
      setFocus(Qt::MouseFocusReason);
    }
  });
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] { form_.MouseMove(ToShift(event->modifiers()), at.x(), at.y()); });
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] {
    form_.MouseUp(ToButton(event->button()), ToShift(event->modifiers()), at.x(), at.y());
  });
}

void FormWidget::wheelEvent(QWheelEvent* event) {
  Guarded([&] { form_.MouseWheel(ToShift(event->modifiers()), event->angleDelta().y()); });
}

void FormWidget::leaveEvent(QEvent* event) {
  (void)event;
  form_.MouseLeave();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  const TKey key = ToKey(event->key());
  if (key == 0) {
    event->ignore();
    return;
  }
  Guarded([&] { form_.KeyDown(key, KeyShift(*event)); });
}

void FormWidget::keyReleaseEvent(QKeyEvent* event) {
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
void FormWidget::focusInEvent(QFocusEvent* event) {
  (void)event;
}

void FormWidget::focusOutEvent(QFocusEvent* event) {
  (void)event;
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application != nullptr && Application->MainForm() == &form_) {
    QCoreApplication::quit();
  }
}

void FormWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportGeometry();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (width() != form_.ClientWidth() || height() != form_.ClientHeight()) {
    Guarded([this] { TForm::Host::Resized(form_, width(), height()); });
  }
  ReportGeometry();
}

void FormWidget::ReportGeometry() {
  // A hidden window's frame is not where it will be shown.
  if (!isVisible()) {
    return;
  }
  // The manager's own word on the frame: Qt's frame geometry lags behind it
  // while the window is being framed.
  const QMargins frame = WindowFrame(*this);
  form_.HostImpl().frame = frame;
  const QRect client = geometry();
  TForm::Host::Moved(form_, client.x() - frame.left(), client.y() - frame.top(),
                     frame.left() + frame.right(), frame.top() + frame.bottom());
}

TForm* FormOfWidget(QWidget* widget) {
  auto* host = dynamic_cast<FormWidget*>(widget);
  return host != nullptr ? &host->Form() : nullptr;
}

QWidget* HostWidget(const TForm& form) {
  return &form.HostImpl().widget;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), host_(std::make_unique<Host>(*this)) {}

TForm::~TForm() {
  // The controls go while the form and its host still work for them.
  destroying_ = true;
  focused_ = nullptr;
  pressed_ = nullptr;
  hovered_ = nullptr;
  DestroyComponents();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) {
    return;
  }
  borderStyle_ = style;
  QWidget& widget = host_->widget;
  const bool wasVisible = widget.isVisible();
  if (style == bsToolWindow) {
    // A normal top-level window with a title and a close box only.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
  } else {
    widget.setWindowFlags(Qt::Window);
  }
  ApplyGeometry();
  if (wasVisible) {
    widget.show();
  }
}

void TForm::CaptionChanged() {
  host_->widget.setWindowTitle(QString::fromStdString(Caption()));
}

void TForm::Close() {
  host_->widget.close();
}

void TForm::RequestPaint(const TRect& rect) {
  host_->widget.update(ToQRect(rect));
}

void TForm::ApplyGeometry() {
  QWidget& widget = host_->widget;
  const QSize size(std::max(0, clientWidth_), std::max(0, clientHeight_));
  if (borderStyle_ == bsToolWindow) {
    if (widget.minimumSize() != size || widget.maximumSize() != size) {
      widget.setFixedSize(size);
    }
  } else {
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (widget.minimumSize() != QSize(0, 0) || widget.maximumSize() != unlimited) {
      widget.setMinimumSize(0, 0);
      widget.setMaximumSize(unlimited);
    }
    widget.resize(size);
  }
  // The client area is placed, not the frame: Qt would place the frame by
  // its own, possibly stale, idea of it.
  const QPoint client(Left() + host_->frame.left(), Top() + host_->frame.top());
  if (widget.geometry().topLeft() != client) {
    widget.setGeometry(QRect(client, widget.size()));
  }
}

void TForm::ShowWindow() {
  QWidget& widget = host_->widget;
  if (borderStyle_ == bsToolWindow) {
    MarkAsToolWindow(widget);
  }
  widget.show();
  widget.activateWindow();
}

void TForm::MeasureFrame() {
  QWidget& widget = host_->widget;
  if (widget.isVisible()) {
    return;
  }
  (void)widget.winId();
  const QMargins margins = WindowFrame(widget);
  host_->frame = margins;
  frameWidth_ = margins.left() + margins.right();
  frameHeight_ = margins.top() + margins.bottom();
  bounds_.Right = bounds_.Left + clientWidth_ + frameWidth_;
  bounds_.Bottom = bounds_.Top + clientHeight_ + frameHeight_;
}

void TForm::TakeKeyboardFocus() {
  QWidget& widget = host_->widget;
  if (!widget.hasFocus()) {
    widget.setFocus(Qt::OtherFocusReason);
  }
}

TRect TForm::Desktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? ToTRect(screen->virtualGeometry()) : TRect{};
}

void TForm::PaintArea(TCanvas& canvas, const TRect& dirty) {
  const TRect clip = dirty.Intersection(ClientRect());
  if (clip.IsEmpty()) {
    return;
  }
  QPainter& painter = canvas.Internals().painter;
  painter.fillRect(ToQRect(clip), ToQColor(Color()));
  PaintChildren(painter, *this, *this, 0, 0, clip);
}
