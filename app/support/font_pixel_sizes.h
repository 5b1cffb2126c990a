#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace kelvox {

// While it lives, gives each control of `window` that the layout marks with a
// fontPixelSize its font at that many pixels, the rest of its font as it
// inherits or sets it; the controls inside take it on unless they name their
// own. It does so the moment the form sets the mark, so that the controls the
// form creates after it are made in their own font and lay out their texts
// once, not first in the default font. Made before the form, ended after it.
// A style sheet would do the same, but puts every control below it through the
// style-sheet code, on every polish and every paint.
class FontPixelSizes : public QObject {
 public:
  explicit FontPixelSizes(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelvox
