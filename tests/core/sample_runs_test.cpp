// The runs that the sample files' remarks promise for the classroom, computed
// with the window's other values (N0 = 0.0046 g/l, S0 = 0.6 g/l, yield 0.23).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/planned_run.h"
#include "params/sample_file.h"

namespace kelvox {
namespace {

struct Sample {
  GrowthParameters parameters;
  SampleNotes notes;
};

// Read from the project's samples folder, the tests' working directory.
Sample ReadSample(const std::string& file, double m, double S0 = 0.6) {
  Sample sample;
  std::string bacteria, nutrient;
  GrowthParameters& p = sample.parameters;
  ReadSampleFile("samples/" + file, bacteria, nutrient, p.r, p.a, sample.notes);
  p.N0 = 0.0046;
  p.S0 = S0;
  p.gamma = 0.23;
  p.m = m;
  return sample;
}

double LargestBiomass(const PlannedRun& run) {
  return *std::max_element(run.bacteria.begin(), run.bacteria.end());
}

// Three significant digits, as the remarks write a peak.
double ThreeDigits(double x) {
  const double scale = std::pow(10.0, 2 - std::floor(std::log10(x)));
  return std::round(x * scale) / scale;
}

struct PromiseCase {
  const char* file;
  double m;
  double S0;
  int32_t hours;
  double peak;  // g/l, as written in the remarks; 0 where they only give the length
};

// Every length and peak that the remarks name.
TEST(SampleRuns, AsTheRemarksSay) {
  const PromiseCase cases[] = {
      {"Escherichia_coli_glucose_37.txt", 0.25, 0.6, 43, 0.116},
      {"Escherichia_coli_glucose_37.txt", 0.0, 0.6, 8, 0.143},
      {"Escherichia_coli_glucose_37.txt", 0.05, 0.6, 196, 0.137},
      {"Escherichia_coli_ML30_galactose.txt", 0.25, 0.6, 45, 0.0966},
      {"Escherichia_coli_ML30_galactose.txt", 0.0, 0.6, 10, 0.143},
      {"Escherichia_coli_ML30_glucose.txt", 0.25, 0.6, 45, 0.0995},
      {"Escherichia_coli_ML30_glucose.txt", 0.0, 0.6, 10, 0.144},
      {"Activated_sludge_heterotrophs_biodegradable_COD_20.txt", 0.25, 0.6, 315, 0.0046},
      {"Activated_sludge_heterotrophs_biodegradable_COD_20.txt", 0.0, 0.6, 20, 0.143},
      {"Activated_sludge_heterotrophs_biodegradable_COD_20.txt", 0.005, 0.6, 1926, 0.140},
      {"Lactobacillus_casei_lactose_in_whey.txt", 0.25, 0.6, 28, 0.0046},
      {"Lactobacillus_casei_lactose_in_whey.txt", 0.0, 0.6, 1314, 0},
      {"Lactobacillus_casei_lactose_in_whey.txt", 0.0, 50.0, 51, 11.5},
      {"Lactobacillus_casei_lactose_in_whey.txt", 0.05, 50.0, 313, 7.57},
      {"Nitrosomonas_ammonium_nitrogen_20.txt", 0.25, 0.6, 31, 0.0046},
      {"Nitrosomonas_ammonium_nitrogen_20.txt", 0.0, 0.6, 97, 0.143},
      {"Nitrosomonas_ammonium_nitrogen_20.txt", 0.005, 0.6, 1989, 0.124},
      {"Pseudomonas_putida_phenol.txt", 0.25, 0.6, 56, 0.0404},
      {"Pseudomonas_putida_phenol.txt", 0.25, 0.2, 56, 0.00997},
      {"Pseudomonas_putida_phenol.txt", 0.0, 0.2, 17, 0.0506},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.25, 0.6, 45, 0.0905},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.25, 0.2, 40, 0.0274},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.0, 0.2, 11, 0.0506},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.05, 0.2, 175, 0.0448},
      {"Zymomonas_mobilis_glucose.txt", 0.0, 0.6, 19, 0.143},
      {"Zymomonas_mobilis_glucose.txt", 0.25, 0.6, 55, 0.0426},
  };
  for (const PromiseCase& c : cases) {
    const PlannedRun run =
        PlanGrowthRun(ReadSample(c.file, c.m, c.S0).parameters, SeriesMode::kRun);
    EXPECT_EQ(run.hours, c.hours) << c.file << " m " << c.m << " S0 " << c.S0;
    if (c.peak != 0) {
      EXPECT_EQ(ThreeDigits(LargestBiomass(run)), c.peak)
          << c.file << " m " << c.m << " S0 " << c.S0;
    }
  }
}

// Each file tells the teacher which settings give a run worth watching.
TEST(SampleRuns, EveryFileNamesItsClassroomRuns) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("samples")) {
    const Sample sample = ReadSample(entry.path().filename().string(), 0.25);
    const bool named = std::any_of(sample.notes.begin(), sample.notes.end(), [](const auto& line) {
      return line.starts_with("# In class, with the window's other values");
    });
    EXPECT_TRUE(named) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 9);
}

// S-shaped: the hourly biomass never falls, bends upwards and then downwards
// exactly once, and is within 1 % of its end value well before the run ends.
bool SShaped(const PlannedRun& run, int32_t levelledBy) {
  std::vector<double> hourly;
  for (size_t i = 0; i < run.bacteria.size(); i += 60) hourly.push_back(run.bacteria[i]);
  int bends = 0;
  bool upwards = true;
  for (size_t h = 1; h < hourly.size(); ++h) {
    if (hourly[h] < hourly[h - 1]) return false;
    if (h + 1 < hourly.size()) {
      const bool up = hourly[h + 1] - hourly[h] > hourly[h] - hourly[h - 1];
      if (up != upwards) ++bends;
      upwards = up;
    }
  }
  return bends == 1 && hourly[levelledBy] > 0.99 * hourly.back();
}

TEST(SampleRuns, ZymomonasWithoutMaintenanceIsACleanSInALessonsTime) {
  const PlannedRun run =
      PlanGrowthRun(ReadSample("Zymomonas_mobilis_glucose.txt", 0.0).parameters, SeriesMode::kRun);
  EXPECT_TRUE(SShaped(run, 10));
  EXPECT_LE(run.hours, 20);  // 20 seconds at the automatic pace
  // The check can fail: a run with the window's maintenance rises and falls.
  const PlannedRun peaked =
      PlanGrowthRun(ReadSample("Zymomonas_mobilis_glucose.txt", 0.25).parameters, SeriesMode::kRun);
  EXPECT_FALSE(SShaped(peaked, 10));
}

}  // namespace
}  // namespace kelvox
