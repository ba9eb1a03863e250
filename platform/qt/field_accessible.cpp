// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/field_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "platform/control.h"
#include "platform/qt/accessibility_bridge.h"

namespace {

// What AT-SPI passes for "where the caret is".
constexpr int kCaretOffset = -2;

}  // namespace

// The base class answers for the line edit as a widget, and the field adds its name and its place
// in the tree. The guard is needed because widget and field can end at different times: what comes
// from the field is asked for after checking it, while the text methods need just the line edit.
FieldAccessible::FieldAccessible(QLineEdit* lineEdit, TControl& field, AccessibilityBridge& bridge)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText),
      field_(field),
      bridge_(bridge),
      guard_(&field) {}

// Gives null once the widget is gone. The callers here use the result unchecked, so they need a
// living line edit.
QLineEdit* FieldAccessible::LineEdit() const {
  return qobject_cast<QLineEdit*>(widget());
}

// Other values, negative ones included, pass through unchanged.
int FieldAccessible::Offset(int offset) const {
  return offset == kCaretOffset ? LineEdit()->cursorPosition() : offset;
}

// A line edit that outlives its field for a moment, on its way out, falls
// back to its widget's parent.
QAccessibleInterface* FieldAccessible::parent() const {
  return guard_.Alive() ? bridge_.ParentOf(field_) : QAccessibleWidget::parent();
}

QString FieldAccessible::text(QAccessible::Text t) const {
  // The value is what was typed, the name is what the field is called. Other kinds of text, and
  // the name once the field has gone, come from the base class.
  if (t == QAccessible::Value) {
    return LineEdit()->text();
  }
  if (t == QAccessible::Name && guard_.Alive()) {
    return QString::fromStdString(field_.AccessibleName());
  }
  return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t == QAccessible::Value) {
    // Emits textChanged if the text differs, so listeners learn of it as they do of typing.
    LineEdit()->setText(text);
  } else {
    QAccessibleWidget::setText(t, text);
  }
}

QAccessible::State FieldAccessible::state() const {
  // Keeps what the base class knows of the widget, such as focus and enabled state, and adds the
  // flags for text.
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !LineEdit()->isReadOnly();
  state.readOnly = LineEdit()->isReadOnly();
  state.selectableText = true;
  return state;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  // The end is exclusive: "ell" selected in "hello" gives 1 and 4. Without a selection, or for an
  // index other than 0, both offsets stay 0.
  if (selectionIndex == 0 && LineEdit()->hasSelectedText()) {
    *startOffset = LineEdit()->selectionStart();
    *endOffset = LineEdit()->selectionEnd();
  }
}

int FieldAccessible::selectionCount() const {
  return LineEdit()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection at most: a new one replaces it.
void FieldAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    LineEdit()->deselect();
  }
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    // Qt wants a length, not an end: 2 and 5 become start 2, length 3. Reversed offsets give a
    // negative length, which selects backwards and leaves the cursor at the lower end.
    LineEdit()->setSelection(startOffset, endOffset - startOffset);
  }
}

int FieldAccessible::cursorPosition() const {
  return LineEdit()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position) {
  // Moving the cursor this way also drops any selection.
  LineEdit()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
  // Needed because mid() takes a length of -1 as "to the end": offsets 3 and 2 would otherwise
  // return the rest of the text. In order, 1 and 3 of "hello" give "el".
  if (startOffset > endOffset) {
    return {};
  }
  return LineEdit()->text().mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundaryType, startOffset,
                                                    endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundaryType, startOffset,
                                                   endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textAtOffset(Offset(offset), boundaryType, startOffset,
                                                endOffset);
}

int FieldAccessible::characterCount() const {
  // Counts UTF-16 units, as the offsets do, so a character outside the basic plane counts as two.
  return static_cast<int>(LineEdit()->text().size());
}

// Measured in the field's font from the start of its text; a field's text
// is short and never scrolls out of it.
QRect FieldAccessible::characterRect(int offset) const {
  const QString text = LineEdit()->text();
  // The offset just past the last character is refused too, as no character stands there; the
  // caret at the end of the text thus gets an empty rectangle.
  if (offset < 0 || offset >= text.size()) {
    return {};
  }
  const QFontMetrics metrics(LineEdit()->font());
  const QRect area = LineEdit()->contentsRect() - LineEdit()->textMargins();
  // The width of all text before the character is its distance from the left edge; at offset 0
  // this is nothing.
  const int left = area.left() + metrics.horizontalAdvance(text.left(offset));
  // Centres the line vertically: in an area 21 pixels high, a font 15 high starts 3 below the top.
  const int top = area.top() + (area.height() - metrics.height()) / 2;
  const QRect rect(left, top, metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
  // So far the rectangle is relative to the line edit; callers expect screen coordinates.
  return rect.translated(LineEdit()->mapToGlobal(QPoint(0, 0)));
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  // The screen point is first made relative to the widget. The result is a cursor position between
  // characters, so it can equal the text's length.
  return LineEdit()->cursorPositionAt(LineEdit()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // A line edit scrolls to keep its cursor in view. The start is set last, so the cursor ends up
  // there.
  LineEdit()->setCursorPosition(endIndex);
  LineEdit()->setCursorPosition(startIndex);
}

// A line edit's text is all in one style: one run without attributes.
QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  (void)offset;
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

// The end is exclusive: 1 and 3 turn "hello" into "hlo". Setting the whole text also moves the
// cursor to the end and clears the undo history, as it does in the two methods below.
void FieldAccessible::deleteText(int startOffset, int endOffset) {
  LineEdit()->setText(LineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text) {
  // An offset equal to the length appends; one beyond it makes QString fill the gap with spaces.
  LineEdit()->setText(LineEdit()->text().insert(offset, text));
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // One setText() means listeners hear of a single change, not of a deletion and then an
  // insertion. Replacing 1 to 3 of "hello" with "a" gives "halo".
  LineEdit()->setText(LineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}
