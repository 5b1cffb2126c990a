/*
 * Turns the remark lines of a sample file into lessons in two passes. SampleLessons first joins
 * each remark with its continuation lines; LessonOf then reads the settings before the first colon
 * and the end of the run from the joined text, and drops a remark that yields neither.
 * SampleLessonCaption goes the other way and words a lesson by its differences from a default-made
 * SampleLesson. The struct's initial values are thus both the base of a lesson and the yardstick
 * of its caption.
 */
#include "params/rules/sample_lessons.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/translated_text.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr std::string_view kLessonsStart = "# In class";
constexpr std::string_view kRemark = "#   ";
constexpr std::string_view kEndOfRun = "End the run at... ";

const SampleLesson kWindowValues{};

// The number that follows `name = ` in `text`, where `name` stands alone.
std::optional<double> NamedNumber(std::string_view text, std::string_view name) {
  const std::string pattern = std::string(name) + " = ";
  for (std::size_t at = text.find(pattern); at != std::string_view::npos;
       at = text.find(pattern, at + 1)) {
    // Without this check the name "m" would also be found at the end of a longer word, as in "gam
    // = 2".
    const bool alone = at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
    if (!alone) continue;
    // The number runs to the first character no decimal number holds; a full
    // stop after it ends the sentence.
    const std::string_view rest = text.substr(at + pattern.size());
    // In "S0 = 0.03 g/l" the blank ends the number, which leaves "0.03". A minus sign is not in
    // the set, so "m = -1" gives an empty number and the search goes on.
    std::string number(rest.substr(0, rest.find_first_not_of("0123456789.")));
    while (!number.empty() && number.back() == '.') number.pop_back();
    if (number.empty()) continue;
    int errorPos = 0;
    const double value = PlainNumberReading(number, errorPos);
    if (errorPos == 0) return value;
  }
  return std::nullopt;
}

std::optional<int32_t> EndOfRunHours(std::string_view text) {
  const std::size_t at = text.find(kEndOfRun);
  if (at == std::string_view::npos) return std::nullopt;
  const char* first = text.data() + at + kEndOfRun.size();
  int32_t hours = 0;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), hours);
  // std::from_chars skips no blanks and stops at the first character that is no digit, so "24 h"
  // gives 24.
  if (error != std::errc() || end == first || hours < 1) return std::nullopt;
  return hours;
}

std::optional<SampleLesson> LessonOf(std::string_view remark) {
  // Without a colon, find gives npos and the whole remark counts as settings.
  const std::string_view settings = remark.substr(0, remark.find(':'));
  SampleLesson lesson;
  bool named = false;
  const auto take = [&](std::string_view name, double& value) {
    if (const std::optional<double> number = NamedNumber(settings, name)) {
      value = *number;
      named = true;
    }
  };
  take("N0", lesson.N0);
  take("S0", lesson.S0);
  take("m", lesson.m);
  take("lag", lesson.lagHours);
  // Searched in the whole remark, because this phrase may stand after the colon.
  lesson.endAtHours = EndOfRunHours(remark);
  if (lesson.endAtHours) named = true;
  if (!named) return std::nullopt;
  return lesson;
}

}  // namespace

std::vector<SampleLesson> SampleLessons(const SampleNotes& notes) {
  std::vector<std::string> remarks;
  bool inLessons = false;
  for (const std::string& line : notes) {
    if (line.starts_with(kLessonsStart)) {
      inLessons = true;
      continue;
    }
    if (!inLessons) continue;
    if (!line.starts_with("#  ")) break;  // the lessons end with their indent
    // Exactly three blanks open a remark. Other indents continue the one before, joined by one
    // blank, so that a phrase broken across two lines is still found.
    if (line.starts_with(kRemark) && line.size() > kRemark.size() && line[kRemark.size()] != ' ') {
      remarks.emplace_back(line.substr(kRemark.size()));
    } else if (!remarks.empty()) {
      remarks.back() += ' ' + line.substr(line.find_first_not_of("# "));
    }
  }
  std::vector<SampleLesson> lessons;
  for (const std::string& remark : remarks) {
    if (const std::optional<SampleLesson> lesson = LessonOf(remark)) lessons.push_back(*lesson);
  }
  return lessons;
}

std::string SampleLessonCaption(const SampleLesson& lesson) {
  std::string changes;
  const auto add = [&changes](const std::string& change) {
    if (!changes.empty()) changes += ", ";
    changes += change;
  };
  const auto value = [&add](const char* name, double shown, double window) {
    // A named value that equals the window's is left out too: "S0 = 0.6" adds nothing to the
    // caption.
    if (shown != window) add(std::string(name) + " = " + GeneralNumberText(shown));
  };
  value("N0", lesson.N0, kWindowValues.N0);
  value("S0", lesson.S0, kWindowValues.S0);
  value("m", lesson.m, kWindowValues.m);
  if (lesson.lagHours != kWindowValues.lagHours) {
    add(WithArguments(Translated("Kelvox", "lag %1 h"), {GeneralNumberText(lesson.lagHours)}));
  }
  if (lesson.endAtHours) {
    add(WithArguments(Translated("Kelvox", "ends at %1 h"), {std::to_string(*lesson.endAtHours)}));
  }
  if (changes.empty()) return Translated("Kelvox", "Use the window's values");
  return WithArguments(Translated("Kelvox", "Use %1"), {changes});
}

}  // namespace kelvox
