// The painter of plot pictures on a bitmap: the classic canvas rules for
// rectangles, lines and opaque texts, and the general pens and alignments.
#include "graph/plot_painter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "graph/plot/plot_picture.h"

using namespace kelvox;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
constexpr Rgb kRedRgb{255, 0, 0};
constexpr Rgb kGreenRgb{0, 255, 0};

// Paints `items` on a red 40 x 40 bitmap; the box of the last text, if any.
QImage Painted(const std::vector<PlotItem>& items, QRect* lastTextBox = nullptr) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(kRed);
  QPainter painter(&image);
  PaintPlot(painter, PlotPicture{40, 40, items});
  for (const PlotItem& item : items) {
    if (const auto* text = std::get_if<PlotText>(&item); text && lastTextBox) {
      *lastTextBox = PlotTextBox(painter.fontMetrics(), *text);
    }
  }
  return image;
}

// A wide curve drawn as the painter drew it before curves were thinned: every
// segment of every point.
QImage EverySegment(const std::vector<PlotPoint>& points, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (size_t i = 1; i < points.size(); ++i) {
    painter.drawLine(QPoint(points[i - 1].x, points[i - 1].y), QPoint(points[i].x, points[i].y));
  }
  return image;
}

QImage Thinned(const std::vector<PlotPoint>& points, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlot(painter, PlotPicture{size.width(), size.height(), {PlotPolyline{points, Pen{kRedRgb, 2}}}});
  return image;
}

// A curve over `columns` pixel columns with `perColumn` points in each,
// wandering up and down by up to `jump` rows from one point to the next.
std::vector<PlotPoint> Wandering(int columns, int perColumn, int jump, quint32 seed) {
  std::vector<PlotPoint> points;
  int y = 100;
  for (int x = 5; x < 5 + columns; ++x) {
    for (int i = 0; i < perColumn; ++i) {
      seed = seed * 1664525u + 1013904223u;
      y = std::clamp(y + static_cast<int>(seed >> 16) % (2 * jump + 1) - jump, 3, 196);
      points.push_back({x, y});
    }
  }
  return points;
}

int Count(const QImage& image, int y, int from, int to, QRgb colour) {
  int count = 0;
  for (int x = from; x <= to; ++x) count += image.pixel(x, y) == colour;
  return count;
}

}  // namespace

class PlotPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void paintsTheClassicCanvasRules() {
    QRect textBox;
    const QImage image = Painted({PlotRectangle{{2, 2}, {8, 6}, Pen{kBlackRgb, 1}, kWhiteRgb},
                                  PlotLine{{10, 20}, {30, 20}, Pen{kBlackRgb, 1}},
                                  PlotText{{12, 24}, "1", kBlackRgb, kWhiteRgb}},
                                 &textBox);
    // The rectangle covers x 2..7 and y 2..5, outline black, inside white.
    for (int y = 1; y <= 6; ++y) {
      for (int x = 1; x <= 8; ++x) {
        const bool inside = x >= 2 && x <= 7 && y >= 2 && y <= 5;
        const bool edge = inside && (x == 2 || x == 7 || y == 2 || y == 5);
        const QRgb expected = !inside ? kRed : edge ? kBlack : kWhite;
        QVERIFY2(image.pixel(x, y) == expected, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    }
    // A 1-pixel line is one crisp row of black.
    for (int x = 10; x < 30; ++x) {
      QCOMPARE(image.pixel(x, 19), kRed);
      QCOMPARE(image.pixel(x, 20), kBlack);
      QCOMPARE(image.pixel(x, 21), kRed);
    }
    // The text's box starts at the given point and is filled white; the
    // letters stay inside it.
    QCOMPARE(textBox.topLeft(), QPoint(12, 24));
    QCOMPARE(image.pixel(12, 24), kWhite);
    QCOMPARE(image.pixel(11, 24), kRed);
    QCOMPARE(image.pixel(12, 23), kRed);
    bool letters = false;
    for (int y = textBox.top(); y <= textBox.bottom(); ++y) {
      for (int x = textBox.left(); x <= textBox.right(); ++x) {
        QVERIFY(image.pixel(x, y) != kRed);
        letters = letters || image.pixel(x, y) != kWhite;
      }
    }
    QVERIFY(letters);
    QCOMPARE(image.pixel(textBox.right() + 1, textBox.top()), kRed);
    QCOMPARE(image.pixel(textBox.left(), textBox.bottom() + 1), kRed);
  }

  // A wide polyline has round ends on every segment: no gap at its corner,
  // and it reaches one pixel before its first point.
  void polylineJoinsItsSegments() {
    const QImage image = Painted({PlotPolyline{{{10, 30}, {20, 30}, {20, 10}}, Pen{kGreenRgb, 2}}});
    const QRgb green = qRgb(0, 255, 0);
    QCOMPARE(image.pixel(9, 29), green);
    QCOMPARE(image.pixel(20, 29), green);
    QCOMPARE(image.pixel(19, 20), green);
    QCOMPARE(image.pixel(25, 20), kRed);
    // One point draws nothing.
    QCOMPARE(Painted({PlotPolyline{{{10, 10}}, Pen{kGreenRgb, 2}}}), Painted({}));
  }

  // Thinned to its columns' extremes, a curve covers the very pixels that all
  // its segments cover: flat, steep, wandering, a few or hundreds of points to
  // a column.
  void thinningKeepsEveryPixel_data() {
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("jump");
    for (const int perColumn : {1, 2, 3, 7, 60, 300}) {
      for (const int jump : {0, 1, 3, 20}) {
        QTest::addRow("%d a column, steps of %d", perColumn, jump) << perColumn << jump;
      }
    }
  }
  void thinningKeepsEveryPixel() {
    QFETCH(int, perColumn);
    QFETCH(int, jump);
    const QSize size(200, 200);
    for (quint32 seed = 1; seed <= 5; ++seed) {
      const std::vector<PlotPoint> curve = Wandering(180, perColumn, jump, seed);
      QVERIFY(Thinned(curve, size) == EverySegment(curve, size));
    }
  }

  // The comparison sees a thinning that keeps only each column's first and
  // last point.
  void aThinningWithoutExtremesChangesThePixels() {
    const std::vector<PlotPoint> whole = Wandering(180, 60, 20, 3);
    std::vector<PlotPoint> ends;
    for (size_t i = 0; i < whole.size(); ++i) {
      const bool first = i == 0 || whole[i - 1].x != whole[i].x;
      const bool last = i + 1 == whole.size() || whole[i + 1].x != whole[i].x;
      if (first || last) ends.push_back(whole[i]);
    }
    QVERIFY(EverySegment(ends, QSize(200, 200)) != EverySegment(whole, QSize(200, 200)));
  }

  void dashedLineHasGaps() {
    const QImage solid = Painted({PlotLine{{0, 20}, {40, 20}, Pen{kBlackRgb, 1}}});
    const QImage dashed =
        Painted({PlotLine{{0, 20}, {40, 20}, Pen{kBlackRgb, 1, LineStyle::kDashed}}});
    QCOMPARE(Count(solid, 20, 0, 39, kBlack), 40);
    const int inked = Count(dashed, 20, 0, 39, kBlack);
    QVERIFY2(inked > 10 && inked < 35, qPrintable(QString::number(inked)));
  }

  // Centred and right-aligned texts lie across and before their anchor; a
  // text without background leaves what lies behind its letters.
  void alignedAndTransparentTexts() {
    QRect left, centre, right;
    Painted({PlotText{{20, 5}, "88", kBlackRgb, kWhiteRgb}}, &left);
    Painted({PlotText{{20, 5}, "88", kBlackRgb, kWhiteRgb, TextAlignment::kCentre}}, &centre);
    Painted({PlotText{{20, 5}, "88", kBlackRgb, kWhiteRgb, TextAlignment::kRight}}, &right);
    QVERIFY(left.width() > 2);
    QCOMPARE(left.left(), 20);
    QCOMPARE(centre.left(), 20 - left.width() / 2);
    QCOMPARE(right.left(), 20 - left.width());
    QCOMPARE(right.right(), 19);
    QCOMPARE(centre.top(), 5);

    QRect box;
    const QImage transparent = Painted({PlotText{{5, 5}, "88", kBlackRgb, std::nullopt}}, &box);
    QCOMPARE(transparent.pixel(box.topLeft()), kRed);
    QVERIFY(transparent.copy(box) != Painted({}).copy(box));
  }

  void leavesThePaintersStateAsItWas() {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintPlot(painter, PlotPicture{10, 10, {PlotLine{{0, 0}, {9, 9}, Pen{kRedRgb, 1}}}});
    QCOMPARE(painter.pen(), pen);
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
  }
};

QTEST_MAIN(PlotPainterTest)
#include "plot_painter_test.moc"
