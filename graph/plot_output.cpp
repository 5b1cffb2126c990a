#include "graph/plot_output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "graph/kelvox_graph.h"
#include "graph/plot/plot_svg.h"
#include "graph/plot/titled_picture.h"
#include "graph/plot_painter.h"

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

// A label's lines in its font, centred on its height as the label centres
// them, measured from the top of the window's first label.
PictureCaption CaptionOf(const QLabel& label, int32_t firstTop) {
  const QFont font = label.font();
  const QFontMetrics metrics(font);
  const QStringList lines = label.text().split(QLatin1Char('\n'));
  PictureCaption caption;
  for (const QString& line : lines) caption.lines.push_back(line.toStdString());
  caption.font = {static_cast<int32_t>(QFontInfo(font).pixelSize()), font.bold()};
  caption.lineHeight = metrics.lineSpacing();
  const int32_t textHeight =
      metrics.height() + caption.lineHeight * static_cast<int32_t>(lines.size() - 1);
  caption.top = label.y() - firstTop + (label.height() - textHeight) / 2;
  return caption;
}

// `plot` below the title and the model line, as far below them as in the window.
PlotPicture Titled(const TfKelvoxG& graph, const PlotPicture& plot) {
  const int32_t firstTop = graph.ui.stTitle->y();
  return TitledPicture(
      plot, {CaptionOf(*graph.ui.stTitle, firstTop), CaptionOf(*graph.ui.stMonod, firstTop)},
      graph.ui.imGraph->y() - firstTop);
}

}  // namespace

PlotPicture GraphPicture(const TfKelvoxG& graph, PictureContents contents) {
  if (contents == PictureContents::kPlotOnly) return graph.picture;
  return Titled(graph, graph.picture);
}

QImage GraphImage(const TfKelvoxG& graph, PictureContents contents) {
  if (contents == PictureContents::kPlotOnly) return graph.bmGraph;
  const PlotPicture titles = Titled(graph, PlotPicture{graph.iGraphWidth, graph.iGraphHeight, {}});
  QImage image(titles.width, titles.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlot(painter, titles);
  painter.drawImage(0, titles.height - graph.iGraphHeight, graph.bmGraph);
  return image;
}

QByteArray GraphPictureFile(const TfKelvoxG& graph, ImageFormat format, PictureContents contents) {
  if (format == ImageFormat::kPng) return PngOf(GraphImage(graph, contents));
  return QByteArray::fromStdString(
      PlotSvg(GraphPicture(graph, contents),
              QCoreApplication::translate("Kelvox", "Bacteria growth").toStdString(),
              BitmapTextStyle()));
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
  PaintPlotOnPage(painter, GraphPicture(graph, PictureContents::kWithTitles),
                  printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

}  // namespace kelvox
