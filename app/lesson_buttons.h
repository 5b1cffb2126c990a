#pragma once

#include <QObject>
#include <QPushButton>
#include <vector>

#include "params/rules/sample_lessons.h"

namespace kelvox {

class TfKelvox;
class TfKelvoxH;

// The buttons beside the help window's Close that About this sample offers,
// one for each lesson of the loaded sample's remarks: a click puts the
// lesson's values into the main window's fields and settings. A child of the
// help window, so that its buttons go with it.
class LessonButtons : public QObject {
 public:
  LessonButtons(TfKelvox& main, TfKelvoxH& help);

  // Replaces the buttons by those of `lessons`; none for another help text.
  void Offer(const std::vector<SampleLesson>& lessons);

  const std::vector<QPushButton*>& buttons() const { return buttons_; }

 private:
  void Apply(const SampleLesson& lesson);

  TfKelvox& main_;
  TfKelvoxH& help_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace kelvox
