#include "graph/plot_painter.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <variant>

#include "graph/plot/column_extremes.h"

namespace kelvox {

namespace {

QColor ToColour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QPoint ToPoint(PlotPoint point) { return QPoint(point.x, point.y); }

QPen ToPen(const Pen& pen) {
  QPen qtPen(ToColour(pen.colour));
  qtPen.setWidth(pen.width);
  qtPen.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
  qtPen.setJoinStyle(Qt::RoundJoin);
  if (pen.style == LineStyle::kDashed) qtPen.setStyle(Qt::DashLine);
  return qtPen;
}

struct ItemPainter {
  QPainter& painter;

  void operator()(const PlotRectangle& rectangle) const {
    const QPoint topLeft = ToPoint(rectangle.topLeft);
    const QPoint bottomRight = ToPoint(rectangle.bottomRight);
    painter.fillRect(QRect(topLeft, bottomRight - QPoint(1, 1)), ToColour(rectangle.fill));
    // A stroked QRect covers one pixel more than its size in each direction.
    painter.setPen(ToPen(rectangle.pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x() - 1,
                           bottomRight.y() - topLeft.y() - 1));
  }

  void operator()(const PlotLine& line) const {
    painter.setPen(ToPen(line.pen));
    painter.drawLine(ToPoint(line.from), ToPoint(line.to));
  }

  // A canvas's line-to draws segment by segment. For a solid wide pen, whose
  // segments have round ends, one polyline with round ends and joins covers
  // the same pixels, as the joins are the segments' round ends, and is
  // stroked in one pass; the curve is thinned first to its columns' extremes,
  // without the points that lie straight on its way, which covers the same
  // pixels too. Other pens go segment by segment: a dash pattern starts anew
  // with each segment, and a thin segment leaves out its end pixel.
  void operator()(const PlotPolyline& polyline) const {
    painter.setPen(ToPen(polyline.pen));
    if (polyline.pen.style != LineStyle::kSolid || polyline.pen.width < 2) {
      for (size_t i = 1; i < polyline.points.size(); ++i) {
        painter.drawLine(ToPoint(polyline.points[i - 1]), ToPoint(polyline.points[i]));
      }
      return;
    }
    if (polyline.points.size() < 2) return;
    const std::vector<PlotPoint> points = ThinnedCurve(polyline.points);
    // A curve that stays on one pixel, drawn as its first segment was.
    if (points.size() == 1) {
      painter.drawLine(ToPoint(points[0]), ToPoint(points[0]));
      return;
    }
    QPolygon line(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) line[static_cast<int>(i)] = ToPoint(points[i]);
    painter.drawPolyline(line);
  }

  void operator()(const PlotText& text) const {
    if (text.font) {
      painter.save();
      QFont font = painter.font();
      font.setPixelSize(text.font->pixelSize);
      font.setBold(text.font->bold);
      painter.setFont(font);
      PaintText(text);
      painter.restore();
    } else {
      PaintText(text);
    }
  }

  void PaintText(const PlotText& text) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box = PlotTextBox(metrics, text);
    if (text.background) painter.fillRect(box, ToColour(*text.background));
    painter.setPen(ToColour(text.colour));
    painter.drawText(QPoint(box.left(), box.top() + metrics.ascent()),
                     QString::fromStdString(text.text));
  }
};

}  // namespace

void PaintPlot(QPainter& painter, const PlotPicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const ItemPainter paintItem{painter};
  for (const PlotItem& item : picture.items) std::visit(paintItem, item);
  painter.restore();
}

QRect PlotTextBox(const QFontMetrics& metrics, const PlotText& text) {
  const int width = metrics.horizontalAdvance(QString::fromStdString(text.text));
  int left = text.anchor.x;
  if (text.alignment == TextAlignment::kCentre) left -= width / 2;
  if (text.alignment == TextAlignment::kRight) left -= width;
  return QRect(left, text.anchor.y, width, metrics.height());
}

TextMeasure PlotTextMeasure() {
  const QFontMetrics metrics(QGuiApplication::font());
  return {[metrics](const std::string& text) {
            return static_cast<int32_t>(
                PlotTextBox(metrics, PlotText{{0, 0}, text, kBlackRgb, std::nullopt}).width());
          },
          static_cast<int32_t>(metrics.height())};
}

}  // namespace kelvox
