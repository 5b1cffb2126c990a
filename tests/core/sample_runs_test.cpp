// The runs that the sample files' remarks promise for the classroom, computed
// with the window's other values (N0 = 0.0046 g/l, S0 = 0.6 g/l, yield 0.23).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/planned_run.h"
#include "params/rules/sample_file.h"
#include "tests/core/source_files.h"

namespace kelvox {
namespace {

struct Sample {
  GrowthParameters parameters;
  SampleNotes notes;
};

// Read from the project's samples folder.
Sample ReadSample(const std::string& file, double m, double S0 = 0.6, double N0 = 0.0046) {
  Sample sample;
  std::string bacteria, nutrient;
  GrowthParameters& p = sample.parameters;
  ReadSampleFile(SourceFile("samples/" + file).string(), bacteria, nutrient, p.r, p.a,
                 sample.notes);
  p.N0 = N0;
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
  double N0 = 0.0046;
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
      {"Pseudomonas_putida_phenol.txt", 0.0, 0.03, 25, 0.0115},
      {"Pseudomonas_putida_phenol.txt", 0.0, 0.03, 44, 0.00740, 0.0005},
      {"Pseudomonas_putida_phenol.txt", 0.25, 0.03, 42, 0.0046},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.25, 0.6, 45, 0.0905},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.0, 0.03, 15, 0.0115},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.0, 0.03, 24, 0.00740, 0.0005},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.05, 0.03, 145, 0.00903},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.25, 0.03, 36, 0.00500},
      {"Zymomonas_mobilis_glucose.txt", 0.0, 0.6, 19, 0.143},
      {"Zymomonas_mobilis_glucose.txt", 0.25, 0.6, 55, 0.0426},
  };
  for (const PromiseCase& c : cases) {
    const PlannedRun run =
        PlanGrowthRun(ReadSample(c.file, c.m, c.S0, c.N0).parameters, SeriesMode::kRun);
    EXPECT_EQ(run.hours, c.hours) << c.file << " m " << c.m << " S0 " << c.S0 << " N0 " << c.N0;
    if (c.peak != 0) {
      EXPECT_EQ(ThreeDigits(LargestBiomass(run)), c.peak)
          << c.file << " m " << c.m << " S0 " << c.S0 << " N0 " << c.N0;
    }
  }
}

// Each file tells the teacher which settings give a run worth watching.
TEST(SampleRuns, EveryFileNamesItsClassroomRuns) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFile("samples"))) {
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

// The phenol samples' constants were fitted with substrate inhibition,
// mu = r·S / (a + S + S²/Ki); the notes give how far the plain Monod rate lies
// above it, (a + S + S²/Ki) / (a + S), worked out by hand: P. putida
// (a = 0.0481, Ki = 0.2725 g/l) 1.04 at 0.03 g/l, 1.59 at 0.2, 3.04 at 0.6;
// S. maltophilia (a = 0.04897, Ki = 0.25612 g/l) 1.04, 1.63, 3.17.
TEST(SampleRuns, PhenolNotesSayHowFarMonodOverstatesTheGrowth) {
  const struct {
    const char* file;
    double Ki;  // g/l, as the note's source gives it
    const char* words;
  } cases[] = {
      {"Pseudomonas_putida_phenol.txt", 0.2725, "by about 4 % at S0 = 0.03 g/l, 60 % at"},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt", 0.25612,
       "by about 4 % at S0 = 0.03 g/l, 60 % at"},
  };
  for (const auto& c : cases) {
    const Sample sample = ReadSample(c.file, 0.25);
    const double a = sample.parameters.a;
    const auto overstated = [&](double S) { return (a + S + S * S / c.Ki) / (a + S); };
    EXPECT_NEAR(overstated(0.03), 1.04, 0.01) << c.file;
    EXPECT_NEAR(overstated(0.2), 1.6, 0.05) << c.file;
    EXPECT_GT(overstated(0.6), 3.0) << c.file;
    EXPECT_LT(overstated(0.6), 3.2) << c.file;
    std::string notes;
    for (const auto& line : sample.notes) notes += std::string(line) + "\n";
    EXPECT_NE(notes.find(c.words), std::string::npos) << c.file;
    EXPECT_EQ(notes.find("inside the range"), std::string::npos) << c.file;
  }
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
