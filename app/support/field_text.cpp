/*
 * Puts text into line edits so that its beginning is what shows. TextLine works out the room the
 * style leaves for the text, and ShowReadOut measures against it to choose between the whole text
 * and a shortened one.
 */
#include "app/support/field_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kelvox {

namespace {

// QLineEdit keeps this margin on each side of its text inside the contents
// rectangle.
constexpr int kLineEditTextMargin = 2;

}  // namespace

QRect TextLine(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  // A field without a frame gets width 0, so the style takes nothing off for one.
  option.lineWidth = field->hasFrame()
                         ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                         : 0;
  const QRect contents =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  return contents.marginsRemoved(field->textMargins())
      .adjusted(kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
}

void ShowFieldText(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);
}

void ShowReadOut(QLineEdit* readOut, const QString& text, const QString& explanation) {
  readOut->ensurePolished();  // the font comes from the style sheet
  const QFontMetrics metrics = readOut->fontMetrics();
  const int room = TextLine(readOut).width();
  // A text exactly as wide as the room still counts as fitting.
  if (metrics.horizontalAdvance(text) <= room) {
    readOut->setText(text);
    readOut->setToolTip(explanation);
  } else {
    readOut->setText(metrics.elidedText(text, Qt::ElideRight, room));
    readOut->setToolTip(explanation.isEmpty() ? text : text + QLatin1Char('\n') + explanation);
  }
  // Setting a text leaves the cursor at its end, which would scroll a long one; position 0 brings
  // the beginning back.
  readOut->setCursorPosition(0);
}

}  // namespace kelvox
