#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "graph/plot/plot_geometry.h"
#include "graph/plot/plot_picture.h"
#include "graph/teaching_panel.h"
#include "model/growth_parameters.h"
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

  // Fits the labels to their designed texts, once, the first time a plot or
  // the window needs them. Measuring them matches the window's fonts, which a
  // start that never plots need not wait for.
  void FitLabels();

  PlotFrame GraphFrame() const;
  // Paints `picture` on the plot bitmap, which imGraph then shows.
  void PaintPicture();

  // Describes the plot in `picture`: cleared, its axes, the culture planned
  // in graph mode into `plan`, its curves, the largest biomass labelled only
  // when `labelMaximum`, the end of a lag marked; then paints it on the
  // bitmap. The options' lag and end of the run shape the plan. What has been described
  // is painted also when an error ends the plot early: a culture that cannot be
  // planned leaves the cleared plot with its axes.
  void Plot(const GrowthParameters& parameters, bool labelMaximum, const RunOptions& options);

  void mGraphSaveImageClick();
  void mGraphCopyClick();
  void mGraphPrintClick();

  // Plot geometry, fixed at creation, in bitmap pixels.
  int32_t iGraphWidth = 0;
  int32_t iGraphHeight = 0;
  int32_t iGraphLeft = 0;
  int32_t iGraphRight = 0;
  int32_t iGraphTop = 0;
  int32_t iGraphBottom = 0;
  // The plot, white until the first one is painted.
  QImage bmGraph;

  // The run last plotted, never the run on the main window, and its picture.
  PlannedRun plan;
  PlotPicture picture;

  // The teaching options below the plot; a child of the window.
  TeachingPanel* teaching = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void MakeBitmap();

  bool labelsFitted_ = false;
};

extern TfKelvoxG* fKelvoxG;

}  // namespace kelvox
