#pragma once

class QWidget;

namespace kelvox {

// Makes the caption of each label of `window` fit, in any language or font,
// with the label kept at its designed place: a text wider than its label lets
// the label grow into free space on its right (see WidenedLabelWidth), and
// when that is not enough the label takes the condensed face of its font.
// Labels whose text fits are left as they are.
void FitLabelsToTheirTexts(QWidget& window);

}  // namespace kelvox
