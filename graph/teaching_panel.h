#pragma once

#include <QFont>
#include <QMenu>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "graph/plot/graph_options.h"
#include "graph/plot/kept_runs.h"
#include "graph/plot/teaching_plot.h"
#include "graph/plot/teaching_state.h"
#include "model/growth_parameters.h"
#include "model/run_options.h"

class QAction;
class QEvent;
class QWidget;

namespace kelvox {

class TfKelvoxG;

// The graph window's teaching options: the menu of the "Teaching options"
// button, "Keep these curves" and "Clear kept curves", the read-out under the
// mouse, and the picture they call for. While every option is off and no run
// is kept, it leaves the designed picture alone.
class TeachingPanel : public QObject {
 public:
  explicit TeachingPanel(TfKelvoxG& window);

  // Keeps the title's place and font as designed, once its window's labels
  // are fitted: the teaching options change them, and the designed picture
  // brings them back.
  void TakeDesignedTitle();

  // Options for this window alone, not kept in the settings: those of a
  // command line that writes the graph.
  void UseOptions(const GraphOptions& options);

  // The Graph command begins to plot a new culture: until it has plotted,
  // there is no run to show, keep or read, and the title is the designed one.
  void PlotStarts();
  // The Graph command has drawn the designed picture of `parameters` of
  // `bacteriaName`, planned with `runOptions`; with an option on, the teaching
  // picture takes its place.
  void Plotted(const GrowthParameters& parameters, const RunOptions& runOptions,
               const std::string& bacteriaName);

  void mRealUnitsClick();
  void mLogScaleClick();
  void mModelMarksClick();
  void mReadValuesClick();
  void btKeepCurvesClick();
  void btClearKeptClick();

  // The read-out for column x of the plot; empty where there is none.
  QString ReadingTextAt(int x) const;

  const std::vector<KeptRun>& kept() const { return state_.Kept(); }
  // The teaching picture last drawn; none while the designed one is shown.
  const std::optional<TeachingPicture>& picture() const { return state_.Picture(); }

  QMenu* menu;  // the button's, a child of it
  QAction* mRealUnits;
  QAction* mLogScale;
  QAction* mModelMarks;
  QAction* mReadValues;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetOption(bool GraphOptions::*option);
  void ShowOptions();
  void Redraw();
  void Describe(const std::string& description);
  void ShowTitle(bool fitted);

  TfKelvoxG& window_;
  QWidget* plot_;  // the window's imGraph, the only object the filter watches
  TeachingState state_;
  // The title as the Graph command set it, and its designed place and style.
  QString title_;
  QRect designedTitleGeometry_;
  QString designedTitleStyle_;
  QFont designedTitleFont_;
};

}  // namespace kelvox
