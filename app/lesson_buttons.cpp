#include "app/lesson_buttons.h"

#include <QFontMetrics>
#include <QString>

#include "app/kelvox_main.h"
#include "app/stored_run_options.h"
#include "app/support/command_guard.h"
#include "app/support/field_text.h"
#include "help/kelvox_help.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr int kButtonGap = 8;
constexpr int kButtonPadding = 24;  // on top of the caption, for the bevel

}  // namespace

LessonButtons::LessonButtons(TfKelvox& main, TfKelvoxH& help)
    : QObject(&help), main_(main), help_(help) {}

// Left to right from the text box's left edge; a lesson whose button would
// reach Close is left out, as the remarks still tell it.
void LessonButtons::Offer(const std::vector<SampleLesson>& lessons) {
  for (QPushButton* button : buttons_) delete button;
  buttons_.clear();
  const QRect close = help_.ui.btClose->geometry();
  int x = help_.ui.memoHelp->x();
  for (const SampleLesson& lesson : lessons) {
    auto* button = new QPushButton(QString::fromStdString(SampleLessonCaption(lesson)), &help_);
    button->setObjectName(QStringLiteral("btLesson%1").arg(buttons_.size() + 1));
    const int width = button->fontMetrics().horizontalAdvance(button->text()) + kButtonPadding;
    if (x + width + kButtonGap > close.x()) {
      delete button;
      break;
    }
    button->setGeometry(x, close.y(), width, close.height());
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, lesson] { Guarded([this, lesson] { Apply(lesson); }); });
    button->show();
    buttons_.push_back(button);
    x += width + kButtonGap;
  }
}

// As if typed and set through the menu: m = 0 needs Allow zero maintenance,
// which the lesson ticks.
void LessonButtons::Apply(const SampleLesson& lesson) {
  Ui::TfKelvox& ui = main_.ui;
  const auto write = [](QLineEdit* field, double value) {
    ShowFieldText(field, QString::fromStdString(GeneralNumberText(value)));
  };
  write(ui.edBacteria, lesson.N0);
  write(ui.edNutrient, lesson.S0);
  write(ui.edYieldCoeff, lesson.gamma);
  write(ui.edMaintenance, lesson.m);
  if (lesson.m == 0.0) ui.mSettingsMaintenance0->setChecked(true);
  main_.SetRunOptions(RunOptions{lesson.lagHours, lesson.endAtHours});
  StoreRunOptions(RunOptions{lesson.lagHours, lesson.endAtHours});
  main_.raise();
  main_.activateWindow();
}

}  // namespace kelvox
