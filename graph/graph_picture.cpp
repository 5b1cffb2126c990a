#include "graph/graph_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <cmath>

#include "graph/kelvox_graph.h"
#include "graph/plot_painter.h"

namespace kelvox {

namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// One SVG unit is one bitmap pixel, and the texts take the bitmap's
// resolution, so that their sizes match the bitmap's.
QByteArray SvgOf(const TfKelvoxG& graph) {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  const QSize size(graph.iGraphWidth, graph.iGraphHeight);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(
      static_cast<int>(std::lround(graph.bmGraph.dotsPerMeterX() / kInchesPerMetre)));
  generator.setTitle(QCoreApplication::translate("Kelvox", "Bacteria growth"));
  {
    QPainter painter(&generator);
    PaintPlot(painter, graph.picture);
  }
  return svg;
}

}  // namespace

QByteArray GraphPictureFile(const TfKelvoxG& graph, ImageFormat format) {
  return format == ImageFormat::kPng ? PngOf(graph.bmGraph) : SvgOf(graph);
}

void PrintGraph(const TfKelvoxG& graph, QPrinter& printer) {
  QSvgRenderer plot(SvgOf(graph));
  QPainter painter(&printer);
  const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  const QSizeF picture =
      QSizeF(graph.iGraphWidth, graph.iGraphHeight).scaled(page, Qt::KeepAspectRatio);
  plot.render(&painter, QRectF(QPointF(0, 0), picture));
}

}  // namespace kelvox
