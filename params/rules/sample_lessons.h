#pragma once

// The settings that a sample file's "In class" remarks suggest, one lesson a
// remark, so that a click can apply them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "params/rules/sample_file.h"

namespace kelvox {

// A lesson of the remarks: the window's other values (N0 = 0.0046 g/l,
// S0 = 0.6 g/l, yield 0.23, m = 0.25, no lag, no end of the run), with the
// values the remark names in their place.
struct SampleLesson {
  double N0 = 0.0046;
  double S0 = 0.6;
  double gamma = 0.23;
  double m = 0.25;
  double lagHours = 0.0;
  std::optional<int32_t> endAtHours;

  friend bool operator==(const SampleLesson&, const SampleLesson&) = default;
};

// The lessons of the remarks that follow the line starting "# In class": each
// remark there begins with three blanks after the "#" (its continuation lines
// with more) and names its settings before its first colon, as
// "S0 = 0.03 g/l and m = 0" (N0, S0, m and lag, numbers with a decimal point);
// "End the run at... 24" anywhere in it sets the end of the run. A remark that
// names none of them is no lesson.
std::vector<SampleLesson> SampleLessons(const SampleNotes& notes);

// The caption of a lesson's button: what it changes of the window's other
// values, as "Use S0 = 0.03, m = 0", in the user's number notation.
std::string SampleLessonCaption(const SampleLesson& lesson);

}  // namespace kelvox
