/*
 * Lets a screen reader read, select and move through a QPlainTextEdit by character offset. Offsets
 * run from 0 to the length of the text, and no copy of the text is kept here: the queries go to
 * the live document and the box's cursor. Offsets that become a cursor are clamped first, while
 * lookups around a single offset refuse one outside the text. Reading by line or word finds a pair
 * of boundaries, then cuts the text between them.
 */
#include "app/support/text_box_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "app/support/drawn_geometry.h"

namespace kelvox {

namespace {

class TextBox : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextBox(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast comes before the conversion to void*: with two base classes the text interface lies
    // at its own address, and the caller turns the bare pointer straight back into that type.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Box()->isReadOnly();
    state.editable = !Box()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }
  QRect rect() const override { return DrawnRect(Box()); }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->toPlainText();
    return QAccessibleWidget::text(kind);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Box()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
  }
  int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    // textCursor() returns a copy, so the change shows only once the cursor is set back.
    QTextCursor cursor = Box()->textCursor();
    cursor.clearSelection();
    Box()->setTextCursor(cursor);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = CursorAt(startOffset);
    cursor.setPosition(Within(endOffset), QTextCursor::KeepAnchor);
    Box()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return Box()->textCursor().position(); }
  void setCursorPosition(int position) override { Box()->setTextCursor(CursorAt(position)); }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    QTextCursor cursor = CursorAt(startOffset);
    cursor.setPosition(Within(endOffset), QTextCursor::KeepAnchor);
    // Qt joins paragraphs with U+2029. One character replaces one, so offsets into the result
    // still match the document.
    return cursor.selectedText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
  }
  // Qt counts the closing paragraph separator too: for "abc" it gives 4, here 3, and an empty box
  // gives 0.
  int characterCount() const override { return Box()->document()->characterCount() - 1; }
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    const QRect caret = Box()->cursorRect(CursorAt(offset));
    const QChar character = Box()->document()->characterAt(offset);
    // The caret's rectangle gives the place and height but not the character's width, which the
    // font supplies.
    const QRect place(caret.left(), caret.top(),
                      QFontMetrics(Box()->font()).horizontalAdvance(character), caret.height());
    return DrawnScreenRect(Box()->viewport(), place);
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inViewport = WidgetPointAt(Box()->viewport(), point);
    if (!Box()->viewport()->rect().contains(inViewport)) return -1;
    return Box()->cursorForPosition(inViewport).position();
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The end is shown first and the start last, so the start is in view at the close even when
    // the range is taller than the box. The caret is left at startIndex.
    QTextCursor cursor = CursorAt(endIndex);
    Box()->setTextCursor(cursor);
    Box()->ensureCursorVisible();
    cursor.setPosition(Within(startIndex));
    Box()->setTextCursor(cursor);
    Box()->ensureCursorVisible();
  }
  // The box shows its text in one font and colour: one run, the whole text.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    if (offset < 0 || offset > characterCount()) {
      *startOffset = *endOffset = -1;
    } else {
      *startOffset = 0;
      *endOffset = characterCount();
    }
    return {};
  }

  // Lines as the box lays them out, words and sentences as Qt finds them.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    *startOffset = *endOffset = -1;
    // The offset just past the last character is allowed, as the caret can stand there.
    if (offset < 0 || offset > characterCount()) return {};
    return Piece(Boundaries(offset, type), startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > characterCount()) return {};
    const int first = Boundaries(offset, type).first;
    if (first <= 0) return {};
    // The position before this piece belongs to the previous one: with the lines "ab" and "cd",
    // offset 3 gives 3 to 5, then offset 2 gives 0 to 2.
    return Piece(Boundaries(first - 1, type), startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > characterCount()) return {};
    const int last = Boundaries(offset, type).second;
    if (last >= characterCount()) return {};
    // A line ends before the line break that follows it: the next one begins
    // after the break.
    std::pair<int, int> next = Boundaries(last, type);
    // With the lines "ab" and "cd", offset 0 gives last = 2, whose line is again 0 to 2. As 0 < 2,
    // offset 3 is tried and gives 3 to 5. Since last is below characterCount() here, last + 1 is
    // still in range.
    if (next.first < last) next = Boundaries(last + 1, type);
    return Piece(next, startOffset, endOffset);
  }

 private:
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(widget()); }
  // QTextCursor ignores a position outside the document and would stay where it was, so offsets
  // are brought into range first.
  int Within(int offset) const { return std::clamp(offset, 0, characterCount()); }
  QTextCursor CursorAt(int offset) const {
    QTextCursor cursor(Box()->document());
    cursor.setPosition(Within(offset));
    return cursor;
  }
  std::pair<int, int> Boundaries(int offset, QAccessible::TextBoundaryType type) const {
    const QPair<int, int> found = QAccessible::qAccessibleTextBoundaryHelper(CursorAt(offset), type);
    return {found.first, found.second};
  }
  QString Piece(std::pair<int, int> boundaries, int* startOffset, int* endOffset) const {
    *startOffset = boundaries.first;
    *endOffset = boundaries.second;
    return text(boundaries.first, boundaries.second);
  }
};

}  // namespace

// The new object passes to the caller; nothing here deletes it.
QAccessibleInterface* TextBoxAccessible(QPlainTextEdit* box) { return new TextBox(box); }

}  // namespace kelvox
