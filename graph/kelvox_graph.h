#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "graph/canvas.h"
#include "graph/plot_geometry.h"
#include "model/planned_run.h"
#include "ui_kelvox_graph.h"

namespace kelvox {

// The graph window: one planned run as two normalised curves over time.
class TfKelvoxG : public QWidget {
 public:
  explicit TfKelvoxG(QWidget* parent = nullptr);

  Ui::TfKelvoxG ui;

  void FormCreate();
  void btCloseClick();

  // A drawing session on the plot bitmap; imGraph shows the result when the
  // session ends, also when an error ends the drawing early.
  Canvas GraphCanvas();
  PlotFrame GraphFrame() const;

  // Plot geometry, fixed at creation, in bitmap pixels.
  int32_t iGraphWidth = 0;
  int32_t iGraphHeight = 0;
  int32_t iGraphLeft = 0;
  int32_t iGraphRight = 0;
  int32_t iGraphTop = 0;
  int32_t iGraphBottom = 0;
  QImage bmGraph;

  // The run last plotted; never the run on the main window.
  PlannedRun plan;

 private:
  CanvasSettings canvasSettings_;
};

extern TfKelvoxG* fKelvoxG;

}  // namespace kelvox
