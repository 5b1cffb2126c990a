/*
 * Answers a screen reader's questions about a line edit and carries its changes into the field. It
 * keeps no copy of the text, selection or cursor: each answer is read from the field when asked.
 * What is read out is the displayed text, so a password field gives its mask characters. Places go
 * through the drawn geometry, and inserting and deleting are both special cases of replaceText.
 */
#include "app/support/field_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include "app/support/drawn_geometry.h"
#include "app/support/field_text.h"

namespace kelvox {

FieldAccessible::FieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* FieldAccessible::Field() const { return static_cast<QLineEdit*>(widget()); }

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters because the result is a void pointer: each base class has its own address
  // within the object, and the caller takes the pointer for exactly the interface it asked for.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State FieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = Field()->isReadOnly();
  state.editable = !Field()->isReadOnly();
  // Any echo mode but the normal one counts as a password, also one that shows nothing at all.
  state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

QRect FieldAccessible::rect() const { return DrawnRect(Field()); }

QString FieldAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Field()->displayText();
  return QAccessibleWidget::text(kind);
}

void FieldAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
  } else if (!Field()->isReadOnly()) {
    Field()->setText(text);
  }
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // Index 0 is the only selection there can be; any other index, or no selection, leaves both
  // offsets at 0.
  if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
  *startOffset = Field()->selectionStart();
  *endOffset = *startOffset + Field()->selectionLength();
}

int FieldAccessible::selectionCount() const { return Field()->hasSelectedText() ? 1 : 0; }

// A line edit has one selection at most: a new one replaces it.
void FieldAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The interface gives an end offset, the field wants a length: 2 to 5 becomes start 2, length 3.
  if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const { return Field()->cursorPosition(); }

void FieldAccessible::setCursorPosition(int position) { Field()->setCursorPosition(position); }

QString FieldAccessible::text(int startOffset, int endOffset) const {
  // Reversed offsets give an empty text; an end beyond the text is cut off by mid().
  if (startOffset > endOffset) return {};
  return Field()->displayText().mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::characterCount() const {
  return static_cast<int>(Field()->displayText().size());
}

// The text is not scrolled while it fits the field, as every value of the
// program's fields does; then its place follows from the field's alignment.
QRect FieldAccessible::characterRect(int offset) const {
  const QString shown = Field()->displayText();
  // The offset just after the last character is refused too, as no character stands there.
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(Field()->font());
  const QRect line = TextLine(Field());
  const int textWidth = metrics.horizontalAdvance(shown);
  // Resolves the alignment for the layout direction, so that left and right below mean the sides
  // on the screen in a right-to-left layout too.
  const Qt::Alignment alignment =
      QStyle::visualAlignment(Field()->layoutDirection(), Field()->alignment());
  int left = line.left();
  if (textWidth < line.width()) {
    // QRect's right() is the last pixel inside, hence the + 1. With a line from 4, 100 wide,
    // right() is 103, and a text 30 wide starts at 74; centred it starts at 4 + 35 = 39.
    if (alignment & Qt::AlignRight) left = line.right() + 1 - textWidth;
    if (alignment & Qt::AlignHCenter) left += (line.width() - textWidth) / 2;
  }
  // The width of the text before the character gives its left edge, and the font's height is
  // centred in the line.
  const QRect character(left + metrics.horizontalAdvance(shown.left(offset)),
                        line.top() + (line.height() - metrics.height()) / 2,
                        metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
  return DrawnScreenRect(Field(), character);
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  // The point comes in screen pixels and must be in the field's own before the field can find the
  // character.
  return Field()->cursorPositionAt(WidgetPointAt(Field(), point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // Moving the cursor is what scrolls the field. The start comes last, so that it is the end in
  // view when the substring is wider than the field; the cursor stays there.
  Field()->setCursorPosition(endIndex);
  Field()->setCursorPosition(startIndex);
}

// The fields show their text in one font and colour: one run, the whole text,
// with no attributes of its own.
QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int count = characterCount();
  // The offset equal to the count is valid here, as the cursor may stand after the last character.
  // Beyond that, -1 marks that there is no run.
  if (offset < 0 || offset > count) {
    *startOffset = *endOffset = -1;
  } else {
    *startOffset = 0;
    *endOffset = count;
  }
  return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

void FieldAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

// Only what the user may type: never into a read-out.
void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  if (Field()->isReadOnly() || startOffset < 0 || startOffset > endOffset) return;
  // Equal offsets insert: "0" at 2 to 2 turns "0.46" into "0.046". An end beyond the text replaces
  // up to its end. The whole text is set anew, which leaves the cursor at the end.
  Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace kelvox
