#pragma once

#include <QFontMetrics>
#include <QRect>

#include "graph/plot/plot_picture.h"

class QPainter;

namespace kelvox {

// Draws the items of `picture` in order with `painter`, on whatever device the
// painter is open on: the plot bitmap, an SVG generator or a printer. Texts take
// the painter's font. The painter's state is as before when it returns.
void PaintPlot(QPainter& painter, const PlotPicture& picture);

// The box a text fills and lies in, as measured with `metrics`.
QRect PlotTextBox(const QFontMetrics& metrics, const PlotText& text);

// Texts as PaintPlot draws them on the bitmap, in the application's font.
TextMeasure PlotTextMeasure();

}  // namespace kelvox
