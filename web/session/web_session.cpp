#include "web/session/web_session.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "app/frame_texts.h"
#include "app/frame_values.h"
#include "model/growth_outlook.h"
#include "model/invalid_data_error.h"
#include "model/run_summary.h"
#include "params/help_file.h"
#include "params/initial_values.h"
#include "params/interval_setting.h"
#include "params/message_text.h"
#include "params/number_text.h"
#include "params/run_settings_text.h"
#include "params/sample_notes.h"
#include "params/screen_reader_text.h"
#include "params/separators.h"
#include "params/translated_text.h"

namespace kelvox::web {

namespace {

namespace fs = std::filesystem;

// The page's files as the core reads them: the bundled samples and help texts
// lie in the module's own file system, relative to its working folder.
constexpr char kSampleFolder[] = "samples";
constexpr char kDefaultSample[] = "./samples/Escherichia_coli_glucose_37.txt";

constexpr char kBacteriaHelp[] = "help1.txt";
constexpr char kProgramHelp[] = "help2.txt";
constexpr char kPageKeysHelp[] = "help-web-keys.txt";

// The program's name, the caption of the standard error box.
constexpr char kProgramName[] = "kelvox";

// A file's own name without any folder: an uploaded name is the browser's to
// give, and must not reach outside the upload folder.
std::string PlainFileName(const std::string& name) {
  const std::size_t slash = name.find_last_of("/\\");
  std::string plain = slash == std::string::npos ? name : name.substr(slash + 1);
  if (plain.empty() || plain == "." || plain == "..") plain = "sample.txt";
  return plain;
}

bool IsBoolText(const std::string& text) { return text == "0" || text == "1"; }

// A folder of its own below the temporary folder, made anew: never one that
// another session, or another test program at the same time, already uses.
// Empty when none can be made; a hundred names that are all taken would mean
// that the folder cannot be written at all.
fs::path NewUploadFolder() {
  std::random_device entropy;
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  for (int attempt = 0; !error && attempt < 100; ++attempt) {
    const fs::path folder = temporary / ("kelvox-upload-" + std::to_string(entropy()));
    if (fs::create_directory(folder, error)) return folder;
  }
  return {};
}

// Every error ends the command that raised it and becomes the page's box: bad
// data the "Invalid data" box, anything else the standard error box.
Message Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const InvalidDataError& error) {
    return {Translated("Kelvox", "Invalid data"), InvalidDataText(error.what()), false};
  } catch (const std::exception& error) {
    return {kProgramName, ErrorBoxText(error.what()), true};
  }
  return {};
}


}  // namespace

WebSession::WebSession()
    : timerInterval_(kFirstFrameInterval),
      placeGenerator_(kPicturePlaceSeed) {}

void WebSession::SetSeparators(const std::string& decimal, const std::string& thousands) {
  SetCurrentSeparators(SeparatorsFromSettings(decimal, thousands));
}

ParameterTexts WebSession::InitialFields() const {
  const GrowthParameters& p = kInitialParameters;
  return {kInitialBacteriaName,     kInitialNutrientName,   GeneralNumberText(p.N0),
          GeneralNumberText(p.S0),  GeneralNumberText(p.r), GeneralNumberText(p.a),
          GeneralNumberText(p.gamma), GeneralNumberText(p.m)};
}

View WebSession::CurrentView() const {
  View view;
  const bool inRun = state_ == RunState::kRunning || state_ == RunState::kPaused;
  view.startCaption = Translated("TfKelvox", inRun ? "Stop" : "Start");
  view.startEnabled = state_ != RunState::kEnded;
  view.pauseCaption = Translated("TfKelvox", state_ == RunState::kPaused ? "Resume" : "Pause");
  view.pauseEnabled = inRun;
  view.timerOn = state_ == RunState::kRunning;
  view.timerInterval = timerInterval_;
  view.growthHint = growthHint_;
  view.zeroMaintenanceAllowed = zeroMaintenanceAllowed_;
  view.customInterval = customInterval_;
  view.endAtSet = runOptions_.endAtHours.has_value();
  view.lagSet = runOptions_.lagHours != 0;
  view.displaySize = DisplaySizeName(displaySize_);
  view.nutrientPercent = NutrientPercent(barWidth_, kNutrientBarWidth);
  view.cultureDescription = CultureDescription(picturesVisible_, view.nutrientPercent);
  view.barWidth = barWidth_;
  return view;
}

// The whole run is planned and filled before its first frame, so that a tick
// only shows what is already computed.
Message WebSession::StartOrStop(const ParameterTexts& fields) {
  if (state_ == RunState::kRunning || state_ == RunState::kPaused) {
    StopRun();
    return {};
  }
  if (state_ == RunState::kEnded) return {};
  return Guarded([&] {
    std::string bacteriaName;
    std::string nutrientName;
    GrowthParameters parameters;
    std::string errorText;
    ParseParameters(fields, zeroMaintenanceAllowed_, bacteriaName, nutrientName, parameters,
                    errorText);
    if (!errorText.empty()) throw InvalidDataError(errorText);
    bacteriaName_ = bacteriaName;
    nutrientName_ = nutrientName;
    growthRate_ = parameters.r;
    halfSaturation_ = parameters.a;
    growthHint_ = GrowthHintText(OutlookOf(parameters));
    run_ = PlanGrowthRun(parameters, SeriesMode::kRun, runOptions_);
    maintenance_ = parameters.m;
    step_ = 0;
    imagesShown_ = 0;
    // The first frame follows after the short start-up interval; it sets the
    // run's own.
    timerInterval_ = kFirstFrameInterval;
    state_ = RunState::kRunning;
  });
}

void WebSession::StopRun() { state_ = RunState::kEnded; }

void WebSession::PauseOrResume() {
  if (state_ == RunState::kRunning) {
    state_ = RunState::kPaused;
  } else if (state_ == RunState::kPaused) {
    state_ = RunState::kRunning;
  }
}

// A run has hours + 1 frames; the tick after the last one ends it.
Frame WebSession::Tick() {
  Frame frame;
  if (state_ != RunState::kRunning) return frame;
  if (step_ > run_.steps) {
    StopRun();
    frame.ended = true;
    // As the desktop says it, from the series as the run showed them.
    frame.announcement =
        RunEndedText(run_.hours, SummariseSeries(run_.time, run_.bacteria, run_.nutrient));
    return frame;
  }
  frame.bacteria = BiomassReadOut(run_.bacteria[step_]);
  frame.nutrient = NutrientReadOut(run_.nutrient[step_]);
  if (step_ == 0) {
    FillFirstFrame(frame);
  } else {
    FillLaterFrame(frame);
  }
  const int32_t target =
      PictureTarget(imagesMax_, run_.bacteria[step_], run_.maxBiomass, kCulturePictures);
  for (int32_t k = imagesShown_ + 1; k <= target; ++k) {
    const PicturePlace place = NextPicturePlace(placeGenerator_, cultureWidth_, cultureHeight_);
    frame.newPlaces.push_back(place.left);
    frame.newPlaces.push_back(place.top);
  }
  frame.picturesShown = target;
  frame.barWidth = NutrientBarWidth(run_.nutrient[step_], run_.nutrient[0]);
  barWidth_ = frame.barWidth;
  picturesVisible_ = target;
  imagesShown_ = target;
  step_ += run_.steps / run_.hours;
  return frame;
}

// The time and the change of the biomass stay empty at the first frame.
void WebSession::FillFirstFrame(Frame& frame) {
  frame.firstFrame = true;
  imagesMax_ = ImagesMax(run_.bacteria[0], run_.maxBiomass);
  // With maintenance the culture dies down: its last frame shows no bacteria.
  // A run cut short by its end-at hour shows the biomass it has.
  if (maintenance_ != 0 && !run_.cutShort) run_.bacteria[run_.steps] = 0;
  // A new interval takes effect here, at the first tick of the next run.
  timerInterval_ = interval_;
}

void WebSession::FillLaterFrame(Frame& frame) {
  frame.time = TimeReadOut(SimulatedHours(step_, run_.steps, run_.hours));
  const double change = BiomassChange(run_.bacteria, step_, run_.steps);
  frame.change = ChangeReadOut(change);
  frame.trend = static_cast<int32_t>(BiomassChangeTrend(change));
}

// A run still playing stops: New must not let it fill the read-outs again.
void WebSession::New() {
  state_ = RunState::kIdle;
  picturesVisible_ = 0;
}

void WebSession::HideGrowthHint() { growthHint_.clear(); }

FieldsReply WebSession::Reset() {
  FieldsReply reply = LoadSample(kDefaultSample, kDefaultSample);
  if (!reply.loaded) return reply;
  const ParameterTexts initial = InitialFields();
  reply.allFields = true;
  reply.fields.bacteria = initial.bacteria;
  reply.fields.nutrient = initial.nutrient;
  reply.fields.yieldCoefficient = initial.yieldCoefficient;
  // The maintenance default is a single-precision value; its text is the same.
  reply.fields.maintenance = GeneralNumberText(static_cast<float>(kInitialParameters.m));
  New();
  return reply;
}

FieldsReply WebSession::LoadSample(const std::string& path, const std::string& shownName) {
  FieldsReply reply;
  reply.message = Guarded([&] {
    SampleNotes notes;
    // A file without an R= or A= line gives the value read last, as the
    // desktop's fields show it.
    ReadSampleFile(path, bacteriaName_, nutrientName_, growthRate_, halfSaturation_, notes);
    reply.fields.bacteriaName = bacteriaName_;
    reply.fields.nutrientName = nutrientName_;
    reply.fields.growthRate = GeneralNumberText(growthRate_);
    reply.fields.halfSaturation = GeneralNumberText(halfSaturation_);
    loadedSampleFile_ = shownName;
    loadedSampleNotes_ = std::move(notes);
    reply.loaded = true;
  });
  return reply;
}

void WebSession::SetCultureSize(int32_t width, int32_t height) {
  cultureWidth_ = width;
  cultureHeight_ = height;
}

std::vector<std::string> WebSession::SampleFiles() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSampleFolder, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

FieldsReply WebSession::LoadBundledSample(const std::string& name) {
  const std::string shown = std::string(kSampleFolder) + "/" + PlainFileName(name);
  return LoadSample(shown, shown);
}

// The file is written to a folder of its own in the temporary folder (the
// module's own file system in the page), read as any sample, and removed
// again.
FieldsReply WebSession::LoadUploadedSample(const std::string& name, const std::string& bytes) {
  const std::string plain = PlainFileName(name);
  const fs::path folder = NewUploadFolder();
  if (folder.empty()) {
    FieldsReply refused;
    refused.message = {kProgramName, ErrorBoxText(Translated("Kelvox", "File cannot be opened")), true};
    return refused;
  }
  const std::string path = (folder / plain).string();
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FieldsReply reply = LoadSample(path, plain);
  std::error_code error;
  fs::remove_all(folder, error);
  return reply;
}

void WebSession::ToggleZeroMaintenance() { zeroMaintenanceAllowed_ = !zeroMaintenanceAllowed_; }

void WebSession::SetAutomaticInterval() {
  customInterval_ = false;
  interval_ = 1000;
}

std::string WebSession::IntervalText() const {
  return GeneralNumberText(static_cast<double>(interval_) / 1000.0);
}

// Custom... is ticked from the moment its box opens, also when it is cancelled
// or its answer refused; an empty answer changes nothing else.
Message WebSession::SetCustomInterval(const std::string& text) {
  customInterval_ = true;
  if (text.empty()) return {};
  return Guarded([&] {
    int32_t interval = interval_;
    const std::string error = IntervalFromSecondsText(text, interval);
    if (!error.empty()) throw InvalidDataError(error);
    interval_ = interval;
  });
}

std::string WebSession::EndAtText() const { return EndAtHoursText(runOptions_.endAtHours); }

// A refused answer leaves the setting as it was.
Message WebSession::SetRunOption(const std::function<std::string(RunOptions&)>& read) {
  return Guarded([&] {
    RunOptions options = runOptions_;
    const std::string error = read(options);
    if (!error.empty()) throw InvalidDataError(error);
    runOptions_ = options;
  });
}

Message WebSession::SetEndAt(const std::string& text) {
  return SetRunOption(
      [&](RunOptions& options) { return EndAtHoursFromText(text, options.endAtHours); });
}

std::string WebSession::LagText() const { return LagHoursText(runOptions_.lagHours); }

Message WebSession::SetLag(const std::string& text) {
  return SetRunOption(
      [&](RunOptions& options) { return LagHoursFromText(text, options.lagHours); });
}

void WebSession::SetDisplaySize(const std::string& name) { displaySize_ = DisplaySizeFromName(name); }

// Scaled as the desktop's display size asks; where that takes the designed
// text below the smallest readable size, the page arranges the same controls
// for the screen at their designed size.
PageLayout WebSession::LayoutFor(int32_t designedWidth, int32_t designedHeight,
                                 int32_t viewportWidth, int32_t viewportHeight,
                                 int32_t designedTextSize) const {
  PageLayout layout;
  layout.percent = DisplayScalePercent(displaySize_, {designedWidth, designedHeight},
                                       {viewportWidth, viewportHeight});
  layout.arranged = int64_t{designedTextSize} * layout.percent < int64_t{kSmallestPageText} * 100;
  if (layout.arranged) layout.percent = 100;
  return layout;
}

// One setting a line, "name=value", in the page's local storage. The numbers
// use a decimal point, whatever the user's notation, so that a change of the
// browser's language keeps them.
std::string WebSession::StoredSettings() const {
  std::ostringstream out;
  out << "zeroMaintenance=" << (zeroMaintenanceAllowed_ ? 1 : 0) << '\n'
      << "customInterval=" << (customInterval_ ? 1 : 0) << '\n'
      << "interval=" << interval_ << '\n'
      << "endAt=" << (runOptions_.endAtHours ? std::to_string(*runOptions_.endAtHours) : "")
      << '\n'
      << "lag=" << RoundTripNumberText(runOptions_.lagHours) << '\n'
      << "displaySize=" << DisplaySizeName(displaySize_) << '\n';
  return out.str();
}

// Each value is checked as the menu's own box checks it; one that fails (an
// older page's, or edited by hand) leaves its default.
void WebSession::RestoreSettings(const std::string& stored) {
  std::istringstream in(stored);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    int errorPos = 0;
    const double number = value.empty() ? 0.0 : PlainNumberReading(value, errorPos);
    const bool isNumber = !value.empty() && errorPos == 0;
    if (name == "zeroMaintenance" && IsBoolText(value)) {
      zeroMaintenanceAllowed_ = value == "1";
    } else if (name == "customInterval" && IsBoolText(value)) {
      customInterval_ = value == "1";
    } else if (name == "interval" && isNumber && number >= 1 &&
               number <= std::numeric_limits<int32_t>::max() && number == static_cast<int32_t>(number)) {
      interval_ = static_cast<int32_t>(number);
    } else if (name == "endAt" && value.empty()) {
      runOptions_.endAtHours.reset();
    } else if (name == "endAt" && isNumber && CheckEndAtHours(number).empty()) {
      runOptions_.endAtHours = static_cast<int32_t>(number);
    } else if (name == "lag" && isNumber && CheckLagHours(number).empty()) {
      runOptions_.lagHours = number;
    } else if (name == "displaySize") {
      displaySize_ = DisplaySizeFromName(value);
    }
  }
}

TextReply WebSession::BacteriaHelpText() const {
  TextReply reply;
  reply.message = Guarded([&] { reply.text = ReadHelpFile(kBacteriaHelp); });
  return reply;
}

// The program's help, then the keys of the page, which differ from the
// desktop's where the browser keeps a key for itself.
TextReply WebSession::ProgramHelpText() const {
  TextReply reply;
  reply.message = Guarded([&] {
    reply.text = ReadHelpFile(kProgramHelp) + "\n" + ReadHelpFile(kPageKeysHelp);
  });
  return reply;
}

std::string WebSession::AboutText() const { return kelvox::AboutText(); }

std::string WebSession::AboutSampleText() const {
  return kelvox::AboutSampleText(loadedSampleFile_, loadedSampleNotes_);
}

}  // namespace kelvox::web
