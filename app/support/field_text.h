#pragma once

#include <QString>

class QLineEdit;
class QRect;

namespace kelvox {

// Sets an edit field's text and scrolls it to its start: a long name shows how
// it begins, not how it ends.
void ShowFieldText(QLineEdit* field, const QString& text);

// Where a field draws its line of text, in its own pixels: inside its frame,
// its text margins and the margin a line edit keeps on each side.
QRect TextLine(const QLineEdit* field);

// Sets a read-out's text. A text wider than the read-out is cut at its end
// with an ellipsis, so that no tail of a number passes for another number; the
// whole text is then the read-out's tool tip, above `explanation`, which is
// the tool tip of a text that fits.
void ShowReadOut(QLineEdit* readOut, const QString& text, const QString& explanation = {});

}  // namespace kelvox
