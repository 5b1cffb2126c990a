#include "app/support/scaled_contents.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>

#include "app/support/scaled_focus.h"

namespace kelvox {

namespace {

constexpr auto kScalingViewName = "scalingView";

// A window other than the main one holds its designed controls directly; they
// move into one widget of the designed size, which the view can show.
QWidget* GatherControls(QWidget* window) {
  auto* contents = new QWidget;
  contents->setObjectName(window->objectName() + QStringLiteral("Contents"));
  contents->setFixedSize(window->size());
  // A copy: each control taken away shortens the window's own list.
  const QObjectList children = window->children();
  for (QObject* child : children) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow()) continue;
    const bool shown = !control->isHidden();
    control->setParent(contents);
    control->setVisible(shown);
  }
  return contents;
}

int Scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

}  // namespace

void ShowContentsScaled(QWidget* window, double scale, ScaledPictures pictures) {
  auto* mainWindow = qobject_cast<QMainWindow*>(window);
  QWidget* contents = mainWindow != nullptr ? mainWindow->takeCentralWidget() : GatherControls(window);
  const QSize designed = contents->size().expandedTo(contents->minimumSize());
  contents->setParent(nullptr);

  // A menu drawn in the scene is cut off at the window's edge, as a button's
  // menu at the bottom of the graph window would be; as a window of its own it
  // goes where the screen has room.
  for (QMenu* menu : contents->findChildren<QMenu*>()) {
    menu->setWindowFlag(Qt::BypassGraphicsProxyWidget);
  }

  auto* view = new QGraphicsView;
  view->setObjectName(kScalingViewName);
  auto* scene = new QGraphicsScene(view);
  QGraphicsProxyWidget* proxy = scene->addWidget(contents);
  proxy->setPos(0, 0);
  scene->setSceneRect(0, 0, designed.width(), designed.height());
  view->setScene(scene);
  KeepFocusWorking(view, contents);
  view->setTransform(QTransform::fromScale(scale, scale));
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Resampling pictures smoothly costs a third of a tick at 150 %; the
  // culture's pictures come already drawn at the scale instead.
  view->setRenderHint(QPainter::SmoothPixmapTransform, pictures == ScaledPictures::kResampled);
  // The view's brush alone fills the background, out to the edge that the
  // rounded-up size adds. The viewport's own fill and that of the contents
  // would paint the same pixels twice more, together a sixth of a tick's
  // repaint at 150 %.
  view->setBackgroundBrush(window->palette().window());
  view->viewport()->setAutoFillBackground(false);
  view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  contents->setAttribute(Qt::WA_OpaquePaintEvent);
  const QSize scaled(Scaled(designed.width(), scale), Scaled(designed.height(), scale));

  if (mainWindow != nullptr) {
    view->setFixedSize(scaled);
    mainWindow->setCentralWidget(view);
    if (QLayout* layout = mainWindow->layout()) layout->activate();
  } else {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fixedSize) {
      window->setFixedSize(scaled);
    } else {
      window->resize(scaled);
    }
  }
}

QGraphicsView* ScalingViewOf(QWidget* window) {
  return window->findChild<QGraphicsView*>(kScalingViewName);
}

}  // namespace kelvox
