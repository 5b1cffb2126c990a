#pragma once

// What a screen reader reads of a text box such as the help's: Qt's own
// description, read line by line and word by word from the box's layout, with
// its rectangles where they are drawn, also in a window drawn scaled
// (scaled_contents.h).

class QAccessibleInterface;
class QPlainTextEdit;

namespace kelvox {

QAccessibleInterface* TextBoxAccessible(QPlainTextEdit* box);

}  // namespace kelvox
