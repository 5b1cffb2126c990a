// Paints the 25 x 25 greyscale bacterium that the culture area shows up to 600 times and writes it
// as a baseline JPEG: make_bacterium <output.jpg>. Run once by hand; the program uses the committed
// file.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kSide = 25;
// With Huffman tables fitted to the picture (still a baseline JPEG), this quality keeps the outline
// and the granules crisp at about 500 bytes.
constexpr int kJpegQuality = 81;

constexpr double kBodyHalfWidth = 3.3;
constexpr double kOutlineWidth = 1.3;

// The rod's centre line: from upper left to lower right, bowed a little towards the upper right.
QPainterPath bodyAxis() {
  QPainterPath axis(QPointF(7.0, 6.5));
  axis.quadTo(QPointF(15.5, 7.5), QPointF(18.0, 18.0));
  return axis;
}

QPointF unitNormal(const QPainterPath& axis, double fraction) {
  const double angle = axis.angleAtPercent(fraction) * std::numbers::pi / 180.0;
  // angleAtPercent counts counter-clockwise with y pointing up; image y points down.
  return QPointF(std::sin(angle), std::cos(angle));
}

QPointF unitTangent(const QPainterPath& axis, double fraction) {
  const double angle = axis.angleAtPercent(fraction) * std::numbers::pi / 180.0;
  return QPointF(std::cos(angle), -std::sin(angle));
}

// Short hair-like strokes leaving the outline on both sides and at both poles.
void drawPili(QPainter& painter, const QPainterPath& axis) {
  painter.setPen(QPen(QColor(30, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
  const double start = kBodyHalfWidth + kOutlineWidth / 2.0;
  const double sideFractions[] = {0.15, 0.4, 0.65, 0.88};
  for (const double fraction : sideFractions) {
    const QPointF centre = axis.pointAtPercent(fraction);
    const QPointF normal = unitNormal(axis, fraction);
    const QPointF tangent = unitTangent(axis, fraction);
    for (const int side : {1, -1}) {
      // A slight backward slant makes the strokes read as hairs rather than a comb.
      const QPointF direction = normal * side + tangent * 0.35;
      const QPointF from = centre + normal * side * start;
      painter.drawLine(QLineF(from, from + direction * 2.4));
    }
  }
  for (const double fraction : {0.0, 1.0}) {
    const QPointF pole = axis.pointAtPercent(fraction);
    const QPointF outward = unitTangent(axis, fraction) * (fraction == 0.0 ? -1.0 : 1.0);
    for (const double spread : {-0.6, 0.6}) {
      const QPointF direction = outward + unitNormal(axis, fraction) * spread;
      const QPointF from = pole + direction * (start / std::hypot(1.0, spread));
      painter.drawLine(QLineF(from, from + direction * 2.0));
    }
  }
}

void drawBody(QPainter& painter, const QPainterPath& axis) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(
      QPen(QColor(40, 40, 40), 2.0 * kBodyHalfWidth + kOutlineWidth, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(axis);
  painter.setPen(QPen(QColor(205, 205, 205), 2.0 * kBodyHalfWidth - kOutlineWidth, Qt::SolidLine,
                      Qt::RoundCap));
  painter.drawPath(axis);
}

// A few dark granules inside the cell.
void drawGranules(QPainter& painter, const QPainterPath& axis) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(25, 25, 25));
  struct Granule {
    double fraction;
    double offset;
    double radius;
  };
  const Granule granules[] = {{0.2, -0.5, 1.1}, {0.5, 0.5, 1.1}, {0.8, -0.4, 1.0}};
  for (const Granule& granule : granules) {
    const QPointF centre =
        axis.pointAtPercent(granule.fraction) + unitNormal(axis, granule.fraction) * granule.offset;
    painter.drawEllipse(centre, granule.radius, granule.radius);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bacterium <output.jpg>\n");
    return 2;
  }

  QImage picture(kSide, kSide, QImage::Format_Grayscale8);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath axis = bodyAxis();
    drawPili(painter, axis);
    drawBody(painter, axis);
    drawGranules(painter, axis);
  }

  QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpg");
  writer.setQuality(kJpegQuality);
  writer.setOptimizedWrite(true);
  writer.setProgressiveScanWrite(false);
  if (!writer.write(picture)) {
    std::fprintf(stderr, "make_bacterium: %s\n", qPrintable(writer.errorString()));
    return 1;
  }
  return 0;
}
