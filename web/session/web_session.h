#pragma once

// The main window of the web page as the core sees it: the run state, the
// commands and the settings, with every text the page shows. The page only
// paints what this gives and hands it the user's input.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/frame_values.h"
#include "model/planned_run.h"
#include "model/run_options.h"
#include "params/display_scale.h"
#include "params/parameter_checks.h"
#include "params/sample_file.h"

namespace kelvox::web {

// A box the page shows; no box when the text is empty. The standard error box
// offers Abort besides OK.
struct Message {
  std::string caption;
  std::string text;
  bool withAbort = false;
};

// What the page shows outside a frame: the run buttons, whether the timer
// runs and at what interval, the growth hint and the menu's check marks.
struct View {
  std::string startCaption;
  bool startEnabled = true;
  std::string pauseCaption;
  bool pauseEnabled = false;
  bool timerOn = false;
  int32_t timerInterval = 0;
  std::string growthHint;
  bool zeroMaintenanceAllowed = true;
  bool customInterval = false;
  bool endAtSet = false;
  bool lagSet = false;
  std::string displaySize;
  // The culture in words, the nutrient left in whole percent and the bar's
  // width in designed pixels, as the window shows them now.
  std::string cultureDescription;
  int32_t nutrientPercent = 100;
  int32_t barWidth = 0;
};

// One tick of the run. A tick after the last frame shows nothing new and only
// ends the run, with the words a screen reader says then; the others give the
// four read-outs, the trend of ΔN (as BiomassTrend: 0 growth, 1 decline, 2
// steady), the pictures shown, the places of those shown anew (left, top,
// left, top, ... in the window's client pixels) and the nutrient bar's width.
struct Frame {
  bool ended = false;
  bool firstFrame = false;
  std::string time;
  std::string bacteria;
  std::string change;
  int32_t trend = 2;
  std::string nutrient;
  int32_t picturesShown = 0;
  std::vector<int32_t> newPlaces;
  int32_t barWidth = 0;
  std::string announcement;
};

// What a sample or Reset wrote into the fields. A sample gives the two names,
// r and a (allFields false); Reset all eight.
struct FieldsReply {
  Message message;
  bool loaded = false;
  bool allFields = false;
  ParameterTexts fields;
};

// A text for the help window, or the message of why there is none.
struct TextReply {
  Message message;
  std::string text;
};

// How the page lays out the designed window: at `percent` of its size, or,
// where that would make its text too small to read, arranged for the screen.
struct PageLayout {
  int32_t percent = 100;
  bool arranged = false;
};

// The smallest text the page shows scaled, in CSS pixels.
inline constexpr int32_t kSmallestPageText = 12;

class WebSession {
 public:
  WebSession();

  // The decimal and thousands separators of the browser's language, as
  // Intl.NumberFormat gives them.
  void SetSeparators(const std::string& decimal, const std::string& thousands);

  // The fields' texts at start and after Reset: the default culture, its
  // numbers in the user's notation.
  ParameterTexts InitialFields() const;

  // The culture area's designed size, in which the pictures are placed.
  void SetCultureSize(int32_t width, int32_t height);

  View CurrentView() const;

  // Start/Stop: starts a run with the fields' texts, or stops the one running.
  Message StartOrStop(const ParameterTexts& fields);
  void PauseOrResume();
  Frame Tick();
  // Clears the read-outs and pictures and makes Start available again.
  void New();
  FieldsReply Reset();
  // Changing a number ends what the hint says about the last values read.
  void HideGrowthHint();

  // The bundled sample files, by their names below samples/.
  std::vector<std::string> SampleFiles() const;
  FieldsReply LoadBundledSample(const std::string& name);
  // A file chosen on the user's computer: its name and its bytes.
  FieldsReply LoadUploadedSample(const std::string& name, const std::string& bytes);

  void ToggleZeroMaintenance();
  void SetAutomaticInterval();
  // The default texts of the input boxes, and what their answers do.
  std::string IntervalText() const;
  Message SetCustomInterval(const std::string& text);
  std::string EndAtText() const;
  Message SetEndAt(const std::string& text);
  std::string LagText() const;
  Message SetLag(const std::string& text);
  void SetDisplaySize(const std::string& name);
  PageLayout LayoutFor(int32_t designedWidth, int32_t designedHeight, int32_t viewportWidth,
                       int32_t viewportHeight, int32_t designedTextSize) const;

  // The settings kept between visits, as the page stores them; a stored value
  // that is out of range is ignored and the default kept.
  std::string StoredSettings() const;
  void RestoreSettings(const std::string& stored);

  TextReply BacteriaHelpText() const;
  TextReply ProgramHelpText() const;
  std::string AboutText() const;
  std::string AboutSampleText() const;

 private:
  enum class RunState { kIdle, kRunning, kPaused, kEnded };

  FieldsReply LoadSample(const std::string& path, const std::string& shownName);
  Message SetRunOption(const std::function<std::string(RunOptions&)>& read);
  void StopRun();
  void FillFirstFrame(Frame& frame);
  void FillLaterFrame(Frame& frame);

  RunState state_ = RunState::kIdle;
  int32_t interval_ = 1000;
  int32_t timerInterval_;
  bool zeroMaintenanceAllowed_ = true;
  bool customInterval_ = false;
  DisplaySize displaySize_ = DisplaySize::kAutomatic;
  RunOptions runOptions_;
  std::string growthHint_;

  // The run: its parameters, plan and playback.
  double maintenance_ = 0.0;
  PlannedRun run_;
  int32_t imagesMax_ = 0;
  int32_t step_ = 0;
  int32_t imagesShown_ = 0;
  // What the culture area shows: New hides the pictures and keeps the bar.
  int32_t picturesVisible_ = 0;
  int32_t barWidth_ = kNutrientBarWidth;
  std::mt19937 placeGenerator_;

  // The names, r and a read last, by Start or a sample; a sample file without
  // a line for r or a keeps the value.
  std::string bacteriaName_;
  std::string nutrientName_;
  double growthRate_ = 0.0;
  double halfSaturation_ = 0.0;

  int32_t cultureWidth_ = 0;
  int32_t cultureHeight_ = 0;

  std::string loadedSampleFile_;
  SampleNotes loadedSampleNotes_;
};

}  // namespace kelvox::web
