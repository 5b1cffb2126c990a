#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "graph/plot/image_format.h"

class QPainter;
class QPrinter;

namespace kelvox {

class TfKelvoxG;
struct PlotPicture;

// What a picture of the graph holds: the plot below the window's title and
// model line, as the window shows them, or the bare plot.
enum class PictureContents { kWithTitles, kPlotOnly };

// The graph window's last plot, as the display list of the picture.
PlotPicture GraphPicture(const TfKelvoxG& graph, PictureContents contents);

// The picture's pixels: the plot's are the bitmap's very pixels.
QImage GraphImage(const TfKelvoxG& graph, PictureContents contents);

// The contents of a picture file: PNG, the picture's pixels; SVG, its display
// list written as a drawing of the same size.
QByteArray GraphPictureFile(const TfKelvoxG& graph, ImageFormat format, PictureContents contents);

// Paints `picture` as large as a page of `page` pixels allows, from its top
// left corner, its texts keeping their size to the plot.
void PaintPlotOnPage(QPainter& painter, const PlotPicture& picture, QSizeF page);

// Prints the last plot with its title and model line, as lines and texts on
// one page.
void PrintGraph(const TfKelvoxG& graph, QPrinter& printer);

}  // namespace kelvox
