/*
 * Converts between a widget's own pixels and the screen's, also when its window is drawn through a
 * graphics view. The way out leads from the widget to the window's contents, the scene, the
 * viewport and the screen; the way back takes the same steps in reverse with inverted transforms.
 * PathOf finds the proxy and the view for both directions, and where there is no view Qt's own
 * global mapping is enough.
 */
#include "app/support/drawn_geometry.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>
#include <cmath>

namespace kelvox {

namespace {

// The view that draws the window of `widget` scaled, with the proxy that puts
// the window's contents into its scene; null at the designed size.
struct ScalingPath {
  const QWidget* contents = nullptr;
  const QGraphicsProxyWidget* proxy = nullptr;
  const QGraphicsView* view = nullptr;
};

ScalingPath PathOf(const QWidget* widget) {
  ScalingPath path;
  path.contents = widget->window();
  path.proxy = path.contents->graphicsProxyWidget();
  if (path.proxy != nullptr && path.proxy->scene() != nullptr &&
      !path.proxy->scene()->views().isEmpty()) {
    // With several views on the scene, the first one counts as the place where the window is
    // drawn.
    path.view = path.proxy->scene()->views().constFirst();
  }
  return path;
}

int Rounded(double coordinate) { return static_cast<int>(std::lround(coordinate)); }

}  // namespace

QRect DrawnScreenRect(const QWidget* widget, const QRect& local) {
  const ScalingPath path = PathOf(widget);
  if (path.view == nullptr) return {widget->mapToGlobal(local.topLeft()), local.size()};
  const QRectF inContents(widget->mapTo(path.contents, local.topLeft()), local.size());
  const QRectF inViewport = path.view->viewportTransform().mapRect(
      path.proxy->sceneTransform().mapRect(inContents));
  // Edges at fractions of a pixel are drawn at the nearest pixel edge.
  const QPoint topLeft(Rounded(inViewport.left()), Rounded(inViewport.top()));
  // The edges are rounded, not the size, so that neighbours sharing an edge still meet: edges at
  // 10.4 and 20.6 become 10 and 21, a width of 11.
  const QPoint bottomRight(Rounded(inViewport.right()), Rounded(inViewport.bottom()));
  const QPoint origin = path.view->viewport()->mapToGlobal(QPoint(0, 0));
  // A QRect made from two corners includes the second one, hence one pixel less: from 10 to 21 the
  // last pixel is 20.
  return QRect(topLeft + origin, bottomRight + origin - QPoint(1, 1));
}

QRect DrawnRect(const QWidget* widget) {
  if (!widget->isVisible()) return {};
  return DrawnScreenRect(widget, widget->rect());
}

QPoint WidgetPointAt(const QWidget* widget, const QPoint& screen) {
  const ScalingPath path = PathOf(widget);
  if (path.view == nullptr) return widget->mapFromGlobal(screen);
  const QPointF inViewport = path.view->viewport()->mapFromGlobal(screen);
  const QPointF inScene = path.view->viewportTransform().inverted().map(inViewport);
  const QPointF inContents = path.proxy->sceneTransform().inverted().map(inScene);
  // Rounds to the nearest designed pixel, so several screen points may give the same one when the
  // window is drawn enlarged.
  return widget->mapFrom(path.contents, inContents.toPoint());
}

}  // namespace kelvox
