#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <limits>

#include "platform/edit.h"
#include "platform/form.h"
#include "platform/qt/font_cache.h"
#include "platform/qt/form_host.h"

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

}  // namespace

// The Qt line edit of a TEdit, and the watcher that keeps Qt's focus and
// keys in step with the form's. The line edit is a child of the form's host
// widget, which may destroy it first when the form goes; hence the QPointer.
struct TEdit::LineEdit : QObject {
  explicit LineEdit(TEdit& edit) : owner(edit), widget(new QLineEdit) {
    widget->setMaxLength(std::numeric_limits<int>::max());
    widget->hide();
    widget->installEventFilter(this);
    connect(widget, &QLineEdit::textChanged, this, [this] { owner.Change(); });
  }

  ~LineEdit() override {
    if (widget == nullptr) {
      return;
    }
    widget->removeEventFilter(this);
    HandFocusToHost();
    delete widget;
  }

  // Place, visibility, enabled state and font follow the control.
  void Sync() {
    if (widget == nullptr) {
      return;
    }
    TForm* form = owner.ParentForm();
    QWidget* host = form != nullptr ? HostWidget(*form) : nullptr;
    const bool showing = host != nullptr && owner.Showing();
    const bool enabled = owner.IsEnabledInTree();
    if (!showing || !enabled) {
      // Hidden or disabled, a focused widget would pass Qt's focus along
      // Qt's own chain; the form decides where it goes instead.
      HandFocusToHost();
    }
    if (widget->parentWidget() != host) {
      widget->setParent(host);
    }
    if (form != nullptr) {
      widget->setFont(FontCache::For(form->Font()).font);
    }
    widget->setGeometry(owner.FormLeft(), owner.FormTop(), owner.Width(), owner.Height());
    widget->setEnabled(enabled);
    widget->setVisible(showing);
  }

  // True when the line edit has Qt's focus, or gets it back when its window
  // is active again.
  bool HoldsQtFocus() const {
    return widget->hasFocus() || widget->window()->focusWidget() == widget;
  }

  void HandFocusToHost() {
    QWidget* host = widget->parentWidget();
    if (host != nullptr && HoldsQtFocus()) {
      host->setFocus(Qt::OtherFocusReason);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget) {
      return false;
    }
    switch (event->type()) {
      case QEvent::KeyPress:
        return KeyPress(*static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
        FocusIn(static_cast<QFocusEvent*>(event)->reason());
        break;
      default:
        break;
    }
    return false;
  }

  bool KeyPress(const QKeyEvent& key) {
    switch (key.key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        // The form's tab order, not Qt's chain of widgets.
        if (TForm* form = owner.ParentForm()) {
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

  void FocusIn(Qt::FocusReason reason) {
    TForm* form = owner.ParentForm();
    if (entering || form == nullptr || form->ActiveControl() == &owner) {
      return;
    }
    if (reason == Qt::MouseFocusReason && form->FocusControl(&owner, TFocusReason::Mouse)) {
      return;
    }
    // Qt moved its focus here on its own; the form's focus decides.
    HandFocusToHost();
  }

  TEdit& owner;
  QPointer<QLineEdit> widget;
  // Set while the form gives the edit the focus, so that the Qt focus event
  // this causes is not taken for a click.
  bool entering = false;
};

TEdit::TEdit(TComponent* AOwner)
    : TWinControl(AOwner), lineEdit_(std::make_unique<LineEdit>(*this)) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

TEdit::~TEdit() = default;

std::string TEdit::Text() const {
  return lineEdit_->widget != nullptr ? lineEdit_->widget->text().toStdString() : std::string();
}

void TEdit::SetText(const std::string& text) {
  if (lineEdit_->widget != nullptr) {
    lineEdit_->widget->setText(QString::fromStdString(text));
  }
}

void TEdit::SelectAll() {
  if (lineEdit_->widget != nullptr) {
    lineEdit_->widget->selectAll();
  }
}

int TEdit::SelStart() const {
  const QLineEdit* widget = lineEdit_->widget;
  if (widget == nullptr) {
    return 0;
  }
  return widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
}

int TEdit::SelLength() const {
  return lineEdit_->widget != nullptr ? lineEdit_->widget->selectionLength() : 0;
}

void TEdit::FocusLineEdit(TFocusReason reason) {
  if (lineEdit_->widget == nullptr) {
    return;
  }
  lineEdit_->entering = true;
  lineEdit_->widget->setFocus(ToQtReason(reason));
  lineEdit_->entering = false;
}

void TEdit::FocusLeft() {
  if (lineEdit_->widget == nullptr) {
    return;
  }
  // As a native field does: the selection goes, the cursor stays.
  lineEdit_->widget->deselect();
  lineEdit_->HandFocusToHost();
}

void TEdit::EnabledChanged() {
  lineEdit_->Sync();
}

void TEdit::PlacementChanged() {
  lineEdit_->Sync();
}

void TEdit::FirstShown() {
  lineEdit_->Sync();
}
