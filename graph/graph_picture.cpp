#include "graph/graph_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "graph/kelvox_graph.h"
#include "graph/plot_painter.h"
#include "graph/plot_svg.h"

namespace kelvox {

namespace {

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// The texts in the font and at the size the bitmap's painter draws them.
SvgTextStyle BitmapTextStyle() {
  const QFont font = QGuiApplication::font();
  const QFontInfo info(font);
  return {PlotTextMeasure(), QFontMetrics(font).ascent(), info.family().toStdString(),
          static_cast<double>(info.pixelSize())};
}

QByteArray SvgOf(const PlotPicture& picture) {
  return QByteArray::fromStdString(PlotSvg(
      picture, QCoreApplication::translate("Kelvox", "Bacteria growth").toStdString(),
      BitmapTextStyle()));
}

}  // namespace

QByteArray GraphPictureFile(const TfKelvoxG& graph, ImageFormat format) {
  return format == ImageFormat::kPng ? PngOf(graph.bmGraph) : SvgOf(graph.picture);
}

// The bitmap's font at its pixel size on the page, so that the texts grow
// with the plot as it is scaled.
void PaintPlotOnPage(QPainter& painter, const PlotPicture& picture, QSizeF page) {
  painter.save();
  const double scale = std::min(page.width() / picture.width, page.height() / picture.height);
  painter.scale(scale, scale);
  QFont font = QGuiApplication::font();
  font.setPixelSize(QFontInfo(font).pixelSize());
  painter.setFont(font);
  PaintPlot(painter, picture);
  painter.restore();
}

void PrintGraph(const TfKelvoxG& graph, QPrinter& printer) {
  QPainter painter(&printer);
  PaintPlotOnPage(painter, graph.picture,
                  printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

}  // namespace kelvox
