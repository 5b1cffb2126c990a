// Start, Stop, Pause, Resume and the tick that plays a planned run back, one
// simulated hour per tick. The state of a run is held by the captions and
// enabled states of the two run buttons and by whether the timer is on:
//
//   Idle     "Start" enabled    "Pause" disabled   timer off
//   Running  "Stop" enabled     "Pause" enabled    timer on
//   Paused   "Stop" enabled     "Resume" enabled   timer off
//   Ended    "Start" disabled   "Pause" disabled   timer off

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <string>

#include "app/kelvox_main.h"
#include "app/rules/frame_texts.h"
#include "app/rules/frame_values.h"
#include "app/rules/screen_reader_text.h"
#include "app/series_arrays.h"
#include "app/support/accessibility.h"
#include "app/support/announcement.h"
#include "app/support/culture_pictures.h"
#include "app/support/field_colour.h"
#include "app/support/field_text.h"
#include "app/support/keyboard.h"
#include "app/support/unavailable_button.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "model/run_summary.h"
#include "params/read_parameters.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

void SetWidth(QWidget* shape, int32_t width) {
  QRect geometry = shape->geometry();
  geometry.setWidth(width);
  shape->setGeometry(geometry);
}

}  // namespace

void TfKelvox::btStartClick() {
  if (ui.btStart->text() == QCoreApplication::translate("TfKelvox", "Start")) {
    StartRun();
  } else {
    StopRun();
    AnnounceText(RunStoppedText(ShownHour(iStep, iSteps, iHours)));
  }
}

void TfKelvox::AnnounceText(const std::string& text) {
  Announce(this, QString::fromStdString(text));
}

void TfKelvox::SpeakReadOuts() {
  AnnounceText(ReadOutsText({ui.edSimTime->text().toStdString(),
                             ui.edSimBacteria->text().toStdString(),
                             ui.edSimBacteriaDiff->text().toStdString(),
                             ui.edSimNutrient->text().toStdString()}));
}

void TfKelvox::SetRunParameters(const GrowthParameters& parameters) {
  rBacteria0 = parameters.N0;
  rNutrient0 = parameters.S0;
  rGrowthRate = parameters.r;
  rHalfSat = parameters.a;
  rYield = parameters.gamma;
  rMaintenance = parameters.m;
}

// The whole run is planned and its series filled before the first frame, so
// that a tick only shows what is already computed.
void TfKelvox::StartRun() {
  GrowthParameters parameters;
  ReadParameters(sBacteriaName, sNutrientName, parameters);
  SetRunParameters(parameters);
  const std::string hint = ShowGrowthHint(parameters);
  runCutShort = PlanRun(parameters, SeriesMode::kRun, iSteps, iHours, rBacteriaMax, runOptions);
  FillSeries(parameters, SeriesMode::kRun, iSteps, iHours, aTime, aBacteria, aNutrient, runOptions);
  iStep = 0;
  iImagesShown = 0;
  // Every run shows its first frame after the short start-up interval; the
  // first tick then sets the run's own.
  tiBacteria.start(kFirstFrameInterval);
  SetCaption(ui.btStart, QCoreApplication::translate("TfKelvox", "Stop"));
  SetCaption(ui.btPause, QCoreApplication::translate("TfKelvox", "Pause"));
  SetAvailable(ui.btPause, true);
  // One message: a second one would cut the first short.
  AnnounceText(hint.empty() ? RunStartedText(iHours) : RunStartedText(iHours) + ". " + hint);
}

// The display keeps the last frame; only New makes Start available again.
void TfKelvox::StopRun() {
  tiBacteria.stop();
  // Disabling the focused Start or Pause button would pass the focus on to
  // the name field with its text selected, where the next key would replace
  // the name; Graph is what comes next after a run.
  if (ui.btStart->hasFocus() || ui.btPause->hasFocus()) ui.btGraph->setFocus();
  SetCaption(ui.btStart, QCoreApplication::translate("TfKelvox", "Start"));
  SetAvailable(ui.btStart, false);
  SetCaption(ui.btPause, QCoreApplication::translate("TfKelvox", "Pause"));
  SetAvailable(ui.btPause, false);
}

void TfKelvox::btPauseClick() {
  if (ui.btPause->text() == QCoreApplication::translate("TfKelvox", "Pause")) {
    tiBacteria.stop();
    SetCaption(ui.btPause, QCoreApplication::translate("TfKelvox", "Resume"));
    AnnounceText(RunPausedText(ShownHour(iStep, iSteps, iHours)));
  } else {
    // Starting the timer anew: the next frame follows one interval later.
    tiBacteria.start();
    SetCaption(ui.btPause, QCoreApplication::translate("TfKelvox", "Pause"));
    AnnounceText(RunResumedText(ShownHour(iStep, iSteps, iHours)));
  }
}

// A run has iHours + 1 frames, one per simulated hour; the tick after the last
// one ends the run.
void TfKelvox::tiBacteriaTimer() {
  if (iStep > iSteps) {
    StopRun();
    AnnounceText(RunEndedText(iHours, SummariseSeries(aTime, aBacteria, aNutrient)));
    return;
  }
  ShowReadOut(ui.edSimBacteria, QString::fromStdString(BiomassReadOut(aBacteria[iStep])));
  ShowReadOut(ui.edSimNutrient, QString::fromStdString(NutrientReadOut(aNutrient[iStep])));
  if (iStep == 0) {
    ShowFirstFrame();
  } else {
    ShowLaterFrame();
  }
  const int32_t target =
      PictureTarget(iImagesMax, aBacteria[iStep], rBacteriaMax, kCulturePictures);
  ShowPictures(target);
  SetWidth(ui.shNutrient, NutrientBarWidth(aNutrient[iStep], aNutrient[0]));
  iImagesShown = target;
  iStep += iSteps / iHours;
  AnnounceCultureChange(ui);
}

QString BiomassChangeExplanation() { return QString::fromStdString(ChangeReadOutExplanation()); }

// The time and the change of the biomass stay empty at the first frame.
void TfKelvox::ShowFirstFrame() {
  iImagesMax = ImagesMax(aBacteria[0], rBacteriaMax);
  // With maintenance the culture dies down: its last frame shows no bacteria,
  // although the series ends just above zero. A run cut short by its end-at
  // hour ends with its culture alive and shows the biomass it has.
  if (rMaintenance != 0 && !runCutShort) aBacteria[iSteps] = 0;
  SetWidth(ui.shNutrient, kNutrientBarWidth);
  // A new interval takes effect here, at the first tick of the next run.
  tiBacteria.setInterval(iInterval);
}

void TfKelvox::ShowLaterFrame() {
  ShowReadOut(ui.edSimTime,
              QString::fromStdString(TimeReadOut(SimulatedHours(iStep, iSteps, iHours))));
  const double change = BiomassChange(aBacteria, iStep, iSteps);
  ShowReadOut(ui.edSimBacteriaDiff, QString::fromStdString(ChangeReadOut(change)),
              BiomassChangeExplanation());
  SetFieldColour(ui.edSimBacteriaDiff, TrendColour(BiomassChangeTrend(change)));
}

// Pictures that stay visible keep their places; each one shown gets a new one.
void TfKelvox::ShowPictures(int32_t target) {
  const int32_t cultureWidth = ui.shCulture->width();
  const int32_t cultureHeight = ui.shCulture->height();
  for (int32_t k = iImagesShown + 1; k <= target; ++k) {
    const PicturePlace place = NextPicturePlace(placeGenerator, cultureWidth, cultureHeight);
    imCulture->Place(k, QPoint(place.left, place.top));
  }
  imCulture->ShowFirst(target);
}

}  // namespace kelvox
