/*
 * Remark lines are turned into lessons by SampleLessons, and lessons into captions by
 * SampleLessonCaption; both results are compared with values built by the Lesson helper. One test
 * uses made-up remarks, another the project's own sample files, read through ReadSampleFile.
 * Rewording a sample's "In class" remarks can therefore require a change to the table here.
 */
#include "params/rules/sample_lessons.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "params/rules/number_text.h"
#include "tests/core/source_files.h"

namespace kelvox {

// Stays outside the unnamed namespace, since googletest finds it by argument-dependent lookup in
// the namespace of SampleLesson.
void PrintTo(const SampleLesson& l, std::ostream* os) {
  *os << "{N0 " << l.N0 << ", S0 " << l.S0 << ", m " << l.m << ", lag " << l.lagHours << ", end "
      << (l.endAtHours ? std::to_string(*l.endAtHours) : "none") << "}";
}

namespace {

// The defaults are the window's values, so a call names only what a remark changes: Lesson(0.05,
// 0.03, 24) keeps N0 at 0.0046 and has no lag.
SampleLesson Lesson(double m, double S0 = 0.6, std::optional<int32_t> end = std::nullopt,
                    double lag = 0.0, double N0 = 0.0046) {
  SampleLesson lesson;
  lesson.N0 = N0;
  lesson.S0 = S0;
  lesson.m = m;
  lesson.lagHours = lag;
  lesson.endAtHours = end;
  return lesson;
}

TEST(SampleLessons, ReadsTheSettingsBeforeEachRemarksColon) {
  // Settings outside the "In class" part, m = 9 and m = 3, give no lesson, nor does S0 = 7 behind
  // a colon. The second lesson's end, 24, stands on a continuation line, so lines must be joined
  // before they are searched. The remark without any setting adds nothing, which leaves three
  // lessons.
  const SampleNotes notes{
      "# Caveat: m = 9 here is no lesson.",
      "# In class, with the window's other values (N0 = 0.0046 g/l, S0 = 0.6 g/l, yield 0.23) and",
      "#   the automatic pace of one simulated hour a second:",
      "#   m = 0 (allowed while Settings > Allow zero maintenance is ticked): an S-shaped curve",
      "#     with S0 = 7 g/l after the colon, which is no setting.",
      "#   S0 = 0.03 g/l and m = 0.05: a peak; Settings > End the",
      "#     run at... 24 ends it after 24 s.",
      "#   N0 = 0.0005 g/l, lag = 2 h and m = 0: a lag, then growth.",
      "#   the window's values show nothing new.",
      "# Units: m = 3 after the lessons is none either.",
  };
  EXPECT_EQ(SampleLessons(notes), (std::vector<SampleLesson>{Lesson(0.0), Lesson(0.05, 0.03, 24),
                                                             Lesson(0.0, 0.6, {}, 2.0, 0.0005)}));
  EXPECT_TRUE(SampleLessons({}).empty());
  EXPECT_TRUE(SampleLessons({"# m = 0: no In class line."}).empty());
}

// Read off each sample file's "In class" remarks by hand.
TEST(SampleLessons, OfEverySampleFile) {
  const struct {
    const char* file;
    std::vector<SampleLesson> lessons;
  } cases[] = {
      {"Escherichia_coli_glucose_37.txt", {Lesson(0.25), Lesson(0.0), Lesson(0.05, 0.6, 24)}},
      {"Escherichia_coli_ML30_galactose.txt", {Lesson(0.25), Lesson(0.0)}},
      {"Escherichia_coli_ML30_glucose.txt", {Lesson(0.25), Lesson(0.0)}},
      {"Activated_sludge_heterotrophs_biodegradable_COD_20.txt",
       {Lesson(0.25), Lesson(0.0), Lesson(0.005, 0.6, 48)}},
      {"Lactobacillus_casei_lactose_in_whey.txt",
       {Lesson(0.25), Lesson(0.0, 50.0), Lesson(0.05, 50.0, 72)}},
      {"Nitrosomonas_ammonium_nitrogen_20.txt",
       {Lesson(0.25), Lesson(0.0), Lesson(0.005, 0.6, 150)}},
      {"Pseudomonas_putida_phenol.txt", {Lesson(0.0, 0.03), Lesson(0.25, 0.03), Lesson(0.25)}},
      {"Stenotrophomonas_maltophilia_KB2_phenol_30.txt",
       {Lesson(0.0, 0.03), Lesson(0.05, 0.03, 24), Lesson(0.25, 0.03), Lesson(0.25)}},
      {"Zymomonas_mobilis_glucose.txt", {Lesson(0.0), Lesson(0.25)}},
  };
  // The lessons are compared in the order of the remarks, and the file name tells which row
  // failed.
  for (const auto& c : cases) {
    std::string bacteria, nutrient;
    double r = 0, a = 0;
    SampleNotes notes;
    ReadSampleFile(SourceFile(std::string("samples/") + c.file).string(), bacteria, nutrient, r, a,
                   notes);
    EXPECT_EQ(SampleLessons(notes), c.lessons) << c.file;
  }
}

// Lesson(0.25) differs in nothing, so 0.25 is the m that a caption leaves out. With S0 = 50, m =
// 0.05 and an end at 72, all three are named while N0 and the zero lag are not.
TEST(SampleLessonCaption, NamesWhatDiffersFromTheWindowsValues) {
  EXPECT_EQ(SampleLessonCaption(Lesson(0.0, 0.03)), "Use S0 = 0.03, m = 0");
  EXPECT_EQ(SampleLessonCaption(Lesson(0.05, 50.0, 72)), "Use S0 = 50, m = 0.05, ends at 72 h");
  EXPECT_EQ(SampleLessonCaption(Lesson(0.0, 0.6, {}, 2.0, 0.0005)),
            "Use N0 = 0.0005, m = 0, lag 2 h");
  EXPECT_EQ(SampleLessonCaption(Lesson(0.25)), "Use the window's values");
}

}  // namespace
}  // namespace kelvox
