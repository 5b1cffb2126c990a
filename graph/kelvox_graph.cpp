#include "graph/kelvox_graph.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include "app/support/command_wiring.h"
#include "app/support/keyboard.h"
#include "app/support/label_fitting.h"
#include "graph/plot_painter.h"

namespace kelvox {

TfKelvoxG* fKelvoxG = nullptr;

TfKelvoxG::TfKelvoxG(QWidget* parent) : QWidget(parent, Qt::Window) {
  ui.setupUi(this);
  // System menu and close box only.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  move(property("designPosition").toPoint());
  AssignCloseKey(ui.btClose);
  ui.imGraph->setAccessibleName(QCoreApplication::translate("TfKelvoxG", "Growth graph"));
  // The picture takes the focus as the window opens, first in the Tab order,
  // so that a screen reader reads its description; it draws no focus frame.
  ui.imGraph->setFocusPolicy(Qt::TabFocus);
  // Its title is the main window's: a screen reader tells them apart by name.
  setAccessibleName(QCoreApplication::translate("TfKelvoxG", "%1, graph").arg(windowTitle()));
  ConnectClick(ui.btClose, this, &TfKelvoxG::btCloseClick);
  ConnectMenuItem(ui.mGraphSaveImage, this, &TfKelvoxG::mGraphSaveImageClick);
  ConnectMenuItem(ui.mGraphCopy, this, &TfKelvoxG::mGraphCopyClick);
  ConnectMenuItem(ui.mGraphPrint, this, &TfKelvoxG::mGraphPrintClick);
  Guarded([this] { FormCreate(); });
  teaching = new TeachingPanel(*this);
}

void TfKelvoxG::FormCreate() {
  iGraphWidth = ui.imGraph->width();
  iGraphHeight = ui.imGraph->height();
  const PlotFrame frame = DesignedPlotFrame(iGraphWidth, iGraphHeight);
  iGraphLeft = frame.left;
  iGraphRight = frame.right;
  iGraphTop = frame.top;
  iGraphBottom = frame.bottom;
}

// The white bitmap is made when it is first painted on or shown: a start that
// never plots need not fill its 2.7 MB, nor the label's copy of them.
void TfKelvoxG::MakeBitmap() {
  if (!bmGraph.isNull()) return;
  bmGraph = QImage(iGraphWidth, iGraphHeight, QImage::Format_RGB32);
  bmGraph.fill(Qt::white);
  ui.imGraph->setPixmap(QPixmap::fromImage(bmGraph));
}

void TfKelvoxG::FitLabels() {
  if (labelsFitted_) return;
  labelsFitted_ = true;
  // Drawn scaled, the controls have moved into the contents of the view, which
  // has the window's designed size.
  FitLabelsToTheirTexts(*ui.stTitle->parentWidget());
  teaching->TakeDesignedTitle();
}

void TfKelvoxG::showEvent(QShowEvent* event) {
  FitLabels();
  MakeBitmap();
  QWidget::showEvent(event);
}

// The window is not the main window, so closing it only hides it.
void TfKelvoxG::btCloseClick() { close(); }

void TfKelvoxG::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  ReturnToMainWindow();
}

PlotFrame TfKelvoxG::GraphFrame() const {
  return {iGraphLeft, iGraphRight, iGraphTop, iGraphBottom};
}

void TfKelvoxG::PaintPicture() {
  MakeBitmap();
  {
    QPainter painter(&bmGraph);
    PaintPlot(painter, picture);
  }
  ui.imGraph->setPixmap(QPixmap::fromImage(bmGraph));
}

}  // namespace kelvox
