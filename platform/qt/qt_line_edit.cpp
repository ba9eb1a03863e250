// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_line_edit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QVariant>
#include <limits>

#include "platform/edit.h"
#include "platform/form.h"
#include "platform/qt/font_cache.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/utf8_text.h"

namespace {

Qt::FocusReason ToQtReason(TFocusReason reason) {
  switch (reason) {
    case TFocusReason::Tab:
      return Qt::TabFocusReason;
    case TFocusReason::Backtab:
      return Qt::BacktabFocusReason;
    case TFocusReason::Mouse:
      return Qt::MouseFocusReason;
    case TFocusReason::Activation:
      return Qt::ActiveWindowFocusReason;
    case TFocusReason::Other:
      break;
  }
  return Qt::OtherFocusReason;
}

// How the accessibility bridge finds the line edit of a field, and the
// field and the bridge of a line edit.
constexpr const char* kEditProperty = "divlanEdit";
constexpr const char* kBridgeProperty = "divlanAccessibility";

QVariant EditKey(const TControl& field) {
  // The key gives back the field, to be changed.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  return QVariant::fromValue(static_cast<void*>(const_cast<TControl*>(&field)));
}

// A line edit that knows its field and its bridge before anything can ask
// for its interface, which is made once and kept.
QLineEdit* FieldLineEdit(const TEdit& owner, AccessibilityBridge& accessibility) {
  auto* widget = new QLineEdit;
  widget->setProperty(kEditProperty, EditKey(owner));
  widget->setProperty(kBridgeProperty, QVariant::fromValue(static_cast<void*>(&accessibility)));
  return widget;
}

// Qt lays out a new line edit's empty text in the application's font, before
// the edit has a font of its own. The window never shows that font, and
// loading it is about a sixteenth of the program's start-up, so the face of
// the field's form stands in for it while the line edit is made.
QLineEdit* NewLineEdit(const TEdit& owner, AccessibilityBridge& accessibility) {
  const auto* form = dynamic_cast<const TForm*>(owner.Owner());
  if (form == nullptr) {
    return FieldLineEdit(owner, accessibility);
  }
  const QFont face = FontCache::For(form->Font()).font;
  const QFont standard = QGuiApplication::font();
  QGuiApplication::setFont(face);
  auto* widget = FieldLineEdit(owner, accessibility);
  // As its own: without one, a widget takes the application's font again
  // when it gets a parent, and lays its text out in it after all.
  widget->setFont(face);
  QGuiApplication::setFont(standard);
  return widget;
}

}  // namespace

QLineEdit* LineEditWidget(const TControl& field) {
  const TForm* form = field.ParentForm();
  const QWidget* host = form != nullptr ? HostWidget(*form) : nullptr;
  return host != nullptr ? LineEditWidget(*host, field) : nullptr;
}

QLineEdit* LineEditWidget(const QWidget& host, const TControl& field) {
  const QVariant key = EditKey(field);
  for (QLineEdit* widget : host.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    if (widget->property(kEditProperty) == key) {
      return widget;
    }
  }
  return nullptr;
}

TControl* FieldOfLineEdit(const QLineEdit& lineEdit) {
  return static_cast<TControl*>(lineEdit.property(kEditProperty).value<void*>());
}

AccessibilityBridge* BridgeOfLineEdit(const QLineEdit& lineEdit) {
  return static_cast<AccessibilityBridge*>(lineEdit.property(kBridgeProperty).value<void*>());
}

QtLineEdit::QtLineEdit(TEdit& owner, AccessibilityBridge& accessibility)
    : owner_(owner), widget_(NewLineEdit(owner, accessibility)) {
  widget_->setMaxLength(std::numeric_limits<int>::max());
  widget_->hide();
  widget_->installEventFilter(this);
  connect(widget_, &QLineEdit::textChanged, this, [this] {
    bool destroyed = false;
    destroyedInChange_ = &destroyed;
    owner_.Change();
    if (!destroyed) {
      destroyedInChange_ = nullptr;
    }
  });
}

QtLineEdit::~QtLineEdit() {
  const bool inChange = destroyedInChange_ != nullptr;
  if (inChange) {
    *destroyedInChange_ = true;
  }
  if (widget_ == nullptr) {
    return;
  }
  widget_->removeEventFilter(this);
  disconnect(widget_, nullptr, this, nullptr);
  HandFocusToHost();
  if (inChange) {
    // The line edit is still inside its signal: it goes once it is out,
    // no field's any more.
    widget_->setProperty(kEditProperty, QVariant());
    widget_->hide();
    widget_->deleteLater();
  } else {
    delete widget_;
  }
}

std::string QtLineEdit::Text() const {
  return widget_ != nullptr ? Utf8Text(widget_->text()) : std::string();
}

void QtLineEdit::SetText(const std::string& text) {
  if (widget_ != nullptr) {
    widget_->setText(QString::fromStdString(text));
  }
}

void QtLineEdit::SelectAll() {
  if (widget_ != nullptr) {
    widget_->selectAll();
  }
}

int QtLineEdit::SelStart() const {
  if (widget_ == nullptr) {
    return 0;
  }
  return widget_->hasSelectedText() ? widget_->selectionStart() : widget_->cursorPosition();
}

int QtLineEdit::SelLength() const {
  return widget_ != nullptr ? widget_->selectionLength() : 0;
}

void QtLineEdit::TakeFocus(TFocusReason reason) {
  if (widget_ == nullptr) {
    return;
  }
  entering_ = true;
  widget_->setFocus(ToQtReason(reason));
  entering_ = false;
}

void QtLineEdit::LoseFocus() {
  if (widget_ != nullptr) {
    HandFocusToHost();
  }
}

void QtLineEdit::Sync() {
  if (widget_ == nullptr) {
    return;
  }
  TForm* form = owner_.ParentForm();
  QWidget* host = form != nullptr ? HostWidget(*form) : nullptr;
  const bool showing = host != nullptr && owner_.Showing();
  const bool enabled = owner_.IsEnabledInTree();
  if (!showing || !enabled) {
    // Hidden or disabled, a focused widget would pass Qt's focus along
    // Qt's own chain; the form decides where it goes instead.
    HandFocusToHost();
  }
  if (widget_->parentWidget() != host) {
    widget_->setParent(host);
  }
  if (form != nullptr) {
    widget_->setFont(FontCache::For(form->Font()).font);
  }
  widget_->setGeometry(owner_.FormLeft(), owner_.FormTop(), owner_.Width(), owner_.Height());
  widget_->setEnabled(enabled);
  widget_->setVisible(showing);
}

bool QtLineEdit::HoldsQtFocus() const {
  return widget_->hasFocus() || widget_->window()->focusWidget() == widget_;
}

void QtLineEdit::HandFocusToHost() {
  QWidget* host = widget_->parentWidget();
  if (host != nullptr && HoldsQtFocus()) {
    host->setFocus(Qt::OtherFocusReason);
  }
}

bool QtLineEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) {
    return false;
  }
  switch (event->type()) {
    // type() names the event's class.
    case QEvent::KeyPress:
      return KeyPress(*static_cast<QKeyEvent*>(event));  // NOLINT(*-static-cast-downcast)
    case QEvent::FocusIn:
      FocusIn(static_cast<QFocusEvent*>(event)->reason());  // NOLINT(*-static-cast-downcast)
      break;
    case QEvent::FocusOut:
      return FocusOut(
          static_cast<QFocusEvent*>(event)->reason());  // NOLINT(*-static-cast-downcast)
    default:
      break;
  }
  return false;
}

bool QtLineEdit::KeyPress(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // With Ctrl, Alt or Super, Tab is no tab key here either: it goes on
      // to the form's window, as it does from any other control.
      if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
      }
      // The form's tab order, not Qt's chain of widgets.
      if (TForm* form = owner_.ParentForm()) {
        form->SelectNext(key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier) == 0);
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter in a field presses nothing.
      return true;
    default:
      return false;
  }
}

void QtLineEdit::FocusIn(Qt::FocusReason reason) {
  widget_->setPalette(QPalette());
  TForm* form = owner_.ParentForm();
  if (entering_ || form == nullptr || form->ActiveControl() == &owner_) {
    return;
  }
  if (reason == Qt::MouseFocusReason && form->FocusControl(&owner_, TFocusReason::Mouse)) {
    return;
  }
  // Qt moved its focus here on its own; the form's focus decides.
  HandFocusToHost();
}

// A field keeps its selection when it loses the focus, and only stops
// showing it; a screen reader is not told that it went. QLineEdit drops
// its selection on a focus-out unless the window lost the focus, so it is
// handed that one instead.
bool QtLineEdit::FocusOut(Qt::FocusReason reason) {
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
    return false;
  }
  QPalette hidden = widget_->palette();
  hidden.setColor(QPalette::Highlight, hidden.color(QPalette::Base));
  hidden.setColor(QPalette::HighlightedText, hidden.color(QPalette::Text));
  widget_->setPalette(hidden);
  QFocusEvent windowLeft(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(widget_, &windowLeft);
  return true;
}
