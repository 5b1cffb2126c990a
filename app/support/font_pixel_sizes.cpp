#include "app/support/font_pixel_sizes.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace kelvox {

namespace {

void Apply(QWidget& widget) {
  const QVariant size = widget.property("fontPixelSize");
  if (!size.isValid()) return;
  QFont font = widget.font();
  font.setPixelSize(size.toInt());
  widget.setFont(font);
}

}  // namespace

void ApplyFontPixelSizes(QWidget& window) {
  Apply(window);
  for (QWidget* control : window.findChildren<QWidget*>()) Apply(*control);
}

}  // namespace kelvox
