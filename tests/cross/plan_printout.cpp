// Prints every number and message the core gives for a table of cultures, so
// that the printouts of the builds for each target can be compared byte for
// byte: plan_printout OUTPUT_FILE, run from the project folder (samples/).

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/growth_outlook.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "model/run_options.h"
#include "model/run_summary.h"
#include "params/rules/initial_values.h"
#include "params/rules/sample_file.h"

namespace kelvox {
namespace {

struct Culture {
  std::string name;
  GrowthParameters parameters;
  SeriesMode mode = SeriesMode::kRun;
  RunOptions options;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
// The length of series filled for a culture whose planning fails: enough
// steps for each fault below to come while the series is stored.
constexpr int32_t kFaultSeriesHours = 3;

// Builds the table with the initial culture, its variants and the fault cases first, then one row
// for each entry in samples. Throws if that folder is absent.
std::vector<Culture> Cultures() {
  const GrowthParameters initial = kInitialParameters;
  const GrowthParameters plain{initial.N0, initial.S0, initial.r, initial.a, initial.gamma, 0.0};
  const SeriesMode run = SeriesMode::kRun;
  const SeriesMode graph = SeriesMode::kGraph;
  const RunOptions designed;
  // The fault rows take values that leave the range of a double, which ends near 1.8e308: 1e200 *
  // 1e200, 1 / 1e-320 and 1e308 * 1e10 are too large, and 1e-200 * 1e-200 becomes 0. Messages as
  // well as numbers can then be compared between targets.
  std::vector<Culture> cultures = {
      {"default", initial, run, designed},
      {"default graph", initial, graph, designed},
      {"without maintenance", plain, run, designed},
      {"without maintenance graph", plain, graph, designed},
      {"lag of 2.5 hours", initial, run, {2.5, std::nullopt}},
      {"ends at hour 10", initial, run, {0.0, 10}},
      {"overflow of the growth term", {1.0, 1e200, 1e200, 0.004, 0.23, 0.25}, run, designed},
      {"overflow of the reciprocal yield", {0.0046, 0.6, 1.35, 0.004, 1e-320, 0.25}, run, designed},
      {"infinite rate once the nutrient is gone",
       {0.0046, 0.6, kInf, 0.004, 0.23, 0.25},
       run,
       designed},
      {"graph scale divides by zero", {0.0046, 0.6, 1.35, 1e-200, 1e-200, 0.25}, graph, designed},
      {"overflow of the final biomass", {0.0046, 1e308, 1.35, 0.004, 1e10, 0.0}, run, designed},
      {"tiny maintenance reaches the planning limit",
       {0.0046, 0.6, 1.35, 0.004, 0.23, 1e-9},
       run,
       designed},
  };
  std::vector<std::filesystem::path> samples;
  for (const auto& entry : std::filesystem::directory_iterator("samples")) {
    samples.push_back(entry.path());
  }
  // A directory is listed in no fixed order; without sorting, printouts from two systems could
  // differ in order alone.
  std::sort(samples.begin(), samples.end());
  for (const auto& sample : samples) {
    Culture culture{"sample " + sample.filename().generic_string(), initial, run, designed};
    std::string bacteria, nutrient;
    // The row starts from the initial parameters, of which the file can replace r and a.
    ReadSampleFile(sample.generic_string(), bacteria, nutrient, culture.parameters.r,
                   culture.parameters.a);
    culture.name += " (" + bacteria + " on " + nutrient + ")";
    cultures.push_back(culture);
  }
  return cultures;
}

// Owns the output file and closes it when main returns, which also writes out buffered text.
// Copying is barred because two owners would close the same file. Open must be true before a
// printing method is called, since they pass the pointer straight to fprintf.
class Printout {
 public:
  // Binary mode keeps a line end as one byte on Windows too.
  explicit Printout(const char* fileName) : file_(std::fopen(fileName, "wb")) {}
  ~Printout() {
    if (file_ != nullptr) std::fclose(file_);
  }
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  bool Open() const { return file_ != nullptr; }

  void Line(const std::string& text) { std::fprintf(file_, "%s\n", text.c_str()); }

  void Numbers(const char* label, std::initializer_list<double> values) {
    std::fprintf(file_, "%s", label);
    // Seventeen significant digits are enough to tell any two doubles apart, so a difference in
    // the last bit shows up.
    for (const double value : values) std::fprintf(file_, " %.17g", value);
    std::fprintf(file_, "\n");
  }

  void Series(const std::vector<double>& time, const std::vector<double>& bacteria,
              const std::vector<double>& nutrient) {
    // The length comes from time, so the other two series must be at least as long.
    for (std::size_t i = 0; i < time.size(); ++i) {
      std::fprintf(file_, "%zu %.17g %.17g %.17g\n", i, time[i], bacteria[i], nutrient[i]);
    }
  }

 private:
  std::FILE* file_;
};

void PrintCulture(const Culture& c, Printout& out) {
  const GrowthParameters& p = c.parameters;
  out.Line("culture " + c.name + (c.mode == SeriesMode::kGraph ? ", graph" : ", run"));
  // An end hour that is not set prints as -1.
  out.Numbers("parameters", {p.N0, p.S0, p.r, p.a, p.gamma, p.m, c.options.lagHours,
                             static_cast<double>(c.options.endAtHours.value_or(-1))});
  out.Line("outlook " + GrowthHintText(OutlookOf(p)));

  // These values stand if planning throws before setting them: 3 hours of 60 steps give FillSeries
  // 180 steps to run into the fault, and a biomass of -1 shows that none was stored.
  int32_t steps = kFaultSeriesHours * 60;
  int32_t hours = kFaultSeriesHours;
  double maxBiomass = -1.0;
  try {
    const bool cutShort = PlanRun(p, c.mode, steps, hours, maxBiomass, c.options);
    out.Numbers("plan", {static_cast<double>(hours), static_cast<double>(steps), maxBiomass,
                         cutShort ? 1.0 : 0.0});
  } catch (const std::exception& e) {
    out.Numbers("plan failed, largest biomass", {maxBiomass});
    out.Line(std::string("message ") + e.what());
  }

  PlannedRun run;
  run.hours = hours;
  run.steps = steps;
  try {
    // Points stored before a throw stay in the vectors and are printed below, so builds that fail
    // at different steps can be told apart.
    FillSeries(p, c.mode, steps, hours, run.time, run.bacteria, run.nutrient, c.options);
  } catch (const std::exception& e) {
    out.Line(std::string("series failed, message ") + e.what());
  }
  out.Series(run.time, run.bacteria, run.nutrient);
  const RunSummary summary = SummariseRun(run);
  // A nutrient that does not run out prints as -1, which no real hour can be.
  out.Numbers("summary", {summary.peakBiomass, summary.peakHour,
                          summary.nutrientRunOutHour.value_or(-1.0)});
}

}  // namespace
}  // namespace kelvox

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plan_printout OUTPUT_FILE\n");
    return 2;
  }
  kelvox::Printout out(argv[1]);
  if (!out.Open()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  try {
    // The whole table is built before the first line is printed. A missing samples folder
    // therefore ends here with an empty file and code 1, while faults in planning are caught in
    // PrintCulture and become part of the printout.
    for (const kelvox::Culture& culture : kelvox::Cultures()) kelvox::PrintCulture(culture, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
