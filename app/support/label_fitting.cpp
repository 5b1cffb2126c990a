#include "app/support/label_fitting.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "app/rules/label_widening.h"

namespace kelvox {

namespace {

Box BoxOf(const QWidget& widget) {
  const QRect place = widget.geometry();
  return {place.x(), place.y(), place.width(), place.height()};
}

// The controls a label may not grow over: its visible siblings. Hidden ones,
// such as the culture's pictures before a run, are not in the way.
std::vector<Box> Obstacles(const QLabel& label) {
  std::vector<Box> others;
  for (const QObject* child : label.parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling == nullptr || sibling == &label || sibling->isHidden()) continue;
    others.push_back(BoxOf(*sibling));
  }
  return others;
}

int NeededWidth(const QLabel& label, const QFont& font) {
  const QMargins margins = label.contentsMargins();
  return QFontMetrics(font).horizontalAdvance(label.text()) + margins.left() + margins.right() +
         2 * label.margin();
}

}  // namespace

void FitLabelsToTheirTexts(QWidget& window) {
  window.ensurePolished();
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull() ||
        label->parentWidget() == nullptr) {
      continue;
    }
    label->ensurePolished();
    const int needed = NeededWidth(*label, label->font());
    if (needed <= label->width()) continue;
    const std::vector<Box> others = Obstacles(*label);
    label->resize(WidenedLabelWidth(BoxOf(*label), needed, label->parentWidget()->width(), others),
                  label->height());
    if (needed <= label->width()) continue;
    QFont condensed = label->font();
    condensed.setStretch(QFont::SemiCondensed);
    label->setFont(condensed);
    // Still too wide, the label grows to the left as far as its row is free,
    // and its text keeps a gap before the control it ends at.
    const int condensedNeeded =
        NeededWidth(*label, condensed) + (ControlRightAfter(BoxOf(*label), others) ? kLabelGap : 0);
    if (condensedNeeded <= label->width()) continue;
    const int gained = std::min(condensedNeeded - label->width(),
                                label->x() - LeftmostLabelLeft(BoxOf(*label), others));
    label->setGeometry(label->x() - gained, label->y(), label->width() + gained, label->height());
  }
}

}  // namespace kelvox
