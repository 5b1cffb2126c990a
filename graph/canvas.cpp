/*
 * Draws on a bitmap through a QPainter while pen, colours and current position live in the
 * caller's CanvasSettings, so a later canvas on the same settings carries on where this one
 * stopped. Image and settings are held by reference and must outlive the canvas. Pen changes reach
 * the painter through UsePen; the brush and font colours are read at each drawing.
 */
#include "graph/canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <utility>

namespace kelvox {

Canvas::Canvas(QImage& image, CanvasSettings& settings, std::function<void()> finished)
    : painter_(&image), settings_(settings), finished_(std::move(finished)) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  UsePen();
}

Canvas::~Canvas() {
  // The painter lets go of the image before the callback runs, so the callback may use or repaint
  // it.
  painter_.end();
  if (finished_) finished_();
}

void Canvas::UsePen() {
  QPen pen(settings_.penColour);
  pen.setWidth(settings_.penWidth);
  pen.setCapStyle(settings_.penWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
}

void Canvas::SetPenColour(const QColor& colour) {
  settings_.penColour = colour;
  UsePen();
}

void Canvas::SetPenWidth(int width) {
  settings_.penWidth = width;
  UsePen();
}

void Canvas::SetBrushColour(const QColor& colour) { settings_.brushColour = colour; }

void Canvas::SetFontColour(const QColor& colour) { settings_.fontColour = colour; }

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), settings_.brushColour);
  // A stroked QRect covers one pixel more than its size in each direction.
  painter_.setBrush(Qt::NoBrush);
  // Rectangle(0, 0, 10, 10) fills pixels 0 to 9; a width of 9 here puts the one-pixel outline on 0
  // and 9, inside the same box.
  painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void Canvas::MoveTo(int x, int y) { settings_.penPosition = QPoint(x, y); }

void Canvas::LineTo(int x, int y) {
  const QPoint end(x, y);
  painter_.drawLine(settings_.penPosition, end);
  settings_.penPosition = end;
}

void Canvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics metrics = painter_.fontMetrics();
  painter_.fillRect(QRect(QPoint(x, y), TextExtent(text)), settings_.brushColour);
  painter_.setPen(settings_.fontColour);
  // drawText takes the baseline, so the ascent moves y down from the box's top.
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  // The font colour went in through the painter's pen; without this, the next line would be drawn
  // in it.
  UsePen();
}

QSize Canvas::TextExtent(const QString& text) const {
  const QFontMetrics metrics = painter_.fontMetrics();
  return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace kelvox
