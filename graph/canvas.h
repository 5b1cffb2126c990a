#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

namespace kelvox {

// The colour a canvas starts with and returns to as its default; it draws
// black on a bitmap.
inline const QColor kCanvasDefaultColour{0, 0, 0};

// What a bitmap's canvas keeps from one drawing to the next: pen, brush, font
// colour and the current position.
struct CanvasSettings {
  QColor penColour = kCanvasDefaultColour;
  int penWidth = 1;
  QColor brushColour{255, 255, 255};
  QColor fontColour = kCanvasDefaultColour;
  QPoint penPosition;
};

// One drawing session on a bitmap with the operations of a classic canvas.
// Lines one pixel wide are crisp and leave out their end pixel; wider lines
// have round ends, so that a polyline drawn segment by segment has no gaps.
// Texts use the default font, their top-left corner at the given point, on a
// box filled with the brush colour. When the session ends, `finished` runs, so
// that whatever shows the bitmap can take up the new picture.
class Canvas {
 public:
  Canvas(QImage& image, CanvasSettings& settings, std::function<void()> finished = {});
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetPenColour(const QColor& colour);
  void SetPenWidth(int width);
  void SetBrushColour(const QColor& colour);
  void SetFontColour(const QColor& colour);

  // Fills x1..x2-1, y1..y2-1 with the brush and outlines it with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  // A line from (x1, y1) to (x2, y2), which becomes the current position.
  void Line(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // A line from the current position to (x, y), the new current position.
  void LineTo(int x, int y);
  void TextOut(int x, int y, const QString& text);
  // The size of the box TextOut fills for `text`.
  QSize TextExtent(const QString& text) const;

 private:
  void UsePen();

  QPainter painter_;
  CanvasSettings& settings_;
  std::function<void()> finished_;
};

}  // namespace kelvox
