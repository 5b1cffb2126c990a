#pragma once

#include <QByteArray>

#include "params/image_format.h"

class QPrinter;

namespace kelvox {

class TfKelvoxG;

// The graph window's last plot as the contents of a picture file: PNG, the
// bitmap's very pixels; SVG, the plot's picture painted by the same painter at
// the bitmap's size.
QByteArray GraphPictureFile(const TfKelvoxG& graph, ImageFormat format);

// Prints the last plot as lines and texts, through its SVG drawing, so that its
// texts keep their size to the plot, as large as the page allows.
void PrintGraph(const TfKelvoxG& graph, QPrinter& printer);

}  // namespace kelvox
