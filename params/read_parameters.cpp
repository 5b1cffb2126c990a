#include "params/read_parameters.h"

#include "app/dialogs.h"
#include "app/kelvox_main.h"
#include "params/parameter_checks.h"

namespace kelvox {

void ShowInvalidData(const std::string& message) {
  CurrentDialogs().ShowErrorMessage(QStringLiteral("Invalid data"),
                                    QString::fromStdString(message + "!"));
}

void ReadParameters(std::string& sBacteriaName, std::string& sNutrientName,
                    GrowthParameters& parameters, std::string& errorText) {
  const Ui::TfKelvox& ui = fKelvox->ui;
  const ParameterTexts texts{
      ui.edBacteriaName->text().toStdString(), ui.edNutrientName->text().toStdString(),
      ui.edBacteria->text().toStdString(),     ui.edNutrient->text().toStdString(),
      ui.edGrowthRate->text().toStdString(),   ui.edHalfSaturation->text().toStdString(),
      ui.edYieldCoeff->text().toStdString(),   ui.edMaintenance->text().toStdString()};
  ParseParameters(texts, ui.mSettingsMaintenance0->isChecked(), sBacteriaName, sNutrientName,
                  parameters, errorText);
  if (!errorText.empty()) ShowInvalidData(errorText);
}

void ReadParameters(std::string& sBacteriaName, std::string& sNutrientName, double& N0, double& S0,
                    double& r, double& a, double& gamma, double& m, std::string& errorText) {
  GrowthParameters parameters{N0, S0, r, a, gamma, m};
  const auto writeBack = [&] {
    N0 = parameters.N0;
    S0 = parameters.S0;
    r = parameters.r;
    a = parameters.a;
    gamma = parameters.gamma;
    m = parameters.m;
  };
  // What was read stays, also when a field stops the reading.
  try {
    ReadParameters(sBacteriaName, sNutrientName, parameters, errorText);
  } catch (...) {
    writeBack();
    throw;
  }
  writeBack();
}

}  // namespace kelvox
