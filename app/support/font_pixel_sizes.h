#pragma once

class QWidget;

namespace kelvox {

// Gives each control of `window` that the layout marks with a fontPixelSize
// its font at that many pixels, the rest of its font as it inherits or sets
// it; the controls inside take it on unless they name their own. A style sheet
// would do the same, but puts every control below it through the style-sheet
// code, on every polish and every paint.
void ApplyFontPixelSizes(QWidget& window);

}  // namespace kelvox
