#pragma once

// What a screen reader reads of a one-line field. Qt's own description of a
// line edit reports its text attributes as runs of no length, and a screen
// reader that builds the spoken line from those runs drops the value's last
// character ("0.004" for 0.0046): here one run spans the whole text. It also
// gives the characters' places as drawn, in a window drawn scaled too.

#include <QAccessibleWidget>

class QLineEdit;

namespace kelvox {

class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit FieldAccessible(QLineEdit* field);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QRect rect() const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* Field() const;
};

}  // namespace kelvox
