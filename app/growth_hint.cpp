#include <QLineEdit>
#include <QString>

#include "app/kelvox_main.h"
#include "app/rules/step_error.h"
#include "model/growth_outlook.h"

namespace kelvox {

// Start and Graph go on as usual with values that let the biomass only
// decline, or that grow too fast for the model's step; the hint at the top of
// the culture area says why and what helps.
std::string TfKelvox::ShowGrowthHint(const GrowthParameters& parameters) {
  std::string hint = GrowthHintText(OutlookOf(parameters));
  if (hint.empty()) hint = StepErrorHintText(SeriesStepError(parameters), parameters);
  ui.laGrowthHint->setText(QString::fromStdString(hint));
  ui.laGrowthHint->setVisible(!hint.empty());
  return hint;
}

// The hint speaks of the values that were read, so any change of them ends it.
void TfKelvox::ConnectGrowthHint() {
  for (QLineEdit* field : {ui.edBacteria, ui.edNutrient, ui.edGrowthRate, ui.edHalfSaturation,
                           ui.edYieldCoeff, ui.edMaintenance}) {
    connect(field, &QLineEdit::textChanged, ui.laGrowthHint, &QLabel::hide);
  }
}

}  // namespace kelvox
