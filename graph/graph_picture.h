#pragma once

#include <QByteArray>
#include <QSizeF>

#include "params/image_format.h"

class QPainter;
class QPrinter;

namespace kelvox {

class TfKelvoxG;
struct PlotPicture;

// The graph window's last plot as the contents of a picture file: PNG, the
// bitmap's very pixels; SVG, the plot's display list written as a drawing of
// the bitmap's size.
QByteArray GraphPictureFile(const TfKelvoxG& graph, ImageFormat format);

// Paints `picture` as large as a page of `page` pixels allows, from its top
// left corner, its texts keeping their size to the plot.
void PaintPlotOnPage(QPainter& painter, const PlotPicture& picture, QSizeF page);

// Prints the last plot as lines and texts on one page.
void PrintGraph(const TfKelvoxG& graph, QPrinter& printer);

}  // namespace kelvox
