#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "app/frame_values.h"
#include "model/growth_parameters.h"
#include "model/run_options.h"
#include "params/display_scale.h"
#include "params/run_table.h"
#include "params/sample_file.h"
#include "ui_kelvox_main.h"

namespace kelvox {

class AboutNotice;
class LessonButtons;
class CulturePictures;

// The tool tip of the read-out ΔN and its label: what the change is taken over.
QString BiomassChangeExplanation();

// The main window: parameter fields, culture area with its read-outs and
// nutrient bar, the buttons and the menu. Its controls are public, as the
// parameter reading, the sample loader and the graph read them.
class TfKelvox : public QMainWindow {
 public:
  explicit TfKelvox(QWidget* parent = nullptr);
  ~TfKelvox() override;

  Ui::TfKelvox ui;
  // The 600 pictures, counted from 1, drawn over the culture area.
  CulturePictures* imCulture = nullptr;
  QTimer tiBacteria;
  std::unique_ptr<AboutNotice> pnAbout;
  // The lesson buttons of About this sample, made at its first use; they live
  // in the help window and go with it.
  QPointer<LessonButtons> lessons;

  void FormCreate();
  // The run settings in use from now on, ticked in the menu; not stored.
  void SetRunOptions(const RunOptions& options);
  void mFileNewClick();
  void mFileResetClick();
  void mFileExportClick();
  void mFileExportMinutesClick();
  void mFileExitClick();
  void mSettingsMaintenance0Click();
  void mSettingsTimeAutoClick();
  void mSettingsTimeCustomClick();
  void mSettingsLanguageClick(const QString& code);
  void mSettingsDisplayClick(DisplaySize choice);
  // The Display size item's text without any mark.
  QString DisplaySizeItemText(DisplaySize choice) const;
  void mSettingsEndAtClick();
  void mSettingsLagClick();
  void mHelpBacteriaClick();
  void mHelpHelpClick();
  void mHelpSampleClick();
  void mHelpAboutClick();
  void btStartClick();
  void btPauseClick();
  void btSamplesClick();
  void btGraphClick();
  void tiBacteriaTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct TfKelvoxProbe;  // tests read the run state

  void ConnectCommands();
  void ConnectGrowthHint();
  void ConnectLanguageMenu();
  // The language items with their codes; the system's language has none.
  std::array<std::pair<QAction*, QString>, 5> LanguageItems() const;
  void TickLanguage(const QString& code);
  // Shows the hint for values with which the biomass can only decline, and
  // gives back its text, empty when there is none, to be told with the command.
  std::string ShowGrowthHint(const GrowthParameters& parameters);
  void ConnectDisplaySizeMenu();
  std::array<std::pair<QAction*, DisplaySize>, 6> DisplaySizeItems() const;
  void TickDisplaySize(DisplaySize choice);
  void MarkDisplaySizesThatDoNotFit();
  void WriteInitialNumbers();
  // `whatItShows` names the help window for a screen reader, with %1 for
  // its title.
  void ShowHelpFile(const QString& fileName, const QString& whatItShows);
  void ShowHelpText(const QString& text, const QString& whatItShows);
  void SetRunParameters(const GrowthParameters& parameters);
  void ExportRunData(RowSpacing spacing);
  void StartRun();
  void StopRun();
  // Tells a listening screen reader what the run does, once.
  void AnnounceText(const std::string& text);
  // Reads the read-outs aloud through a listening screen reader.
  void SpeakReadOuts();
  void ShowFirstFrame();
  void ShowLaterFrame();
  void ShowPictures(int32_t target);

  // Run state.
  int32_t iImagesMax = 0;
  int32_t iHours = 0;
  int32_t iSteps = 0;
  int32_t iInterval = 0;
  int32_t iStep = 0;
  int32_t iImagesShown = 0;
  double rBacteria0 = 0.0;
  double rNutrient0 = 0.0;
  double rGrowthRate = 0.0;
  double rHalfSat = 0.0;
  double rYield = 0.0;
  double rMaintenance = 0.0;
  double rBacteriaMax = 0.0;
  std::string sBacteriaName;
  std::string sNutrientName;
  // The sample file loaded last, empty before the first, and its remarks.
  std::string loadedSampleFile;
  SampleNotes loadedSampleNotes;
  // Lag and end of the run, for every Start and Graph.
  RunOptions runOptions;
  // The run on the window ends at its end-at hour before its culture's end.
  bool runCutShort = false;
  // Seeded once, never from the clock: every start replays the same places.
  std::mt19937 placeGenerator{kPicturePlaceSeed};
};

// The only instance, created at start-up.
extern TfKelvox* fKelvox;

}  // namespace kelvox
