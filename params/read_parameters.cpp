/*
 * Collects the main window's field texts, has ParseParameters convert and check them, and reports
 * a failed check by exception or by message box. The overload with separate numbers runs the other
 * one on a local GrowthParameters and copies the numbers back on success and on failure alike.
 */
#include "params/read_parameters.h"

#include "app/kelvox_main.h"
#include "app/support/command_guard.h"
#include "base/invalid_data_error.h"
#include "params/rules/parameter_checks.h"

namespace kelvox {

void ReadParameters(std::string& bacteriaName, std::string& nutrientName,
                    GrowthParameters& parameters) {
  // fKelvox must point to the main window before this is called.
  const Ui::TfKelvox& ui = fKelvox->ui;
  const ParameterTexts texts{
      ui.edBacteriaName->text().toStdString(), ui.edNutrientName->text().toStdString(),
      ui.edBacteria->text().toStdString(),     ui.edNutrient->text().toStdString(),
      ui.edGrowthRate->text().toStdString(),   ui.edHalfSaturation->text().toStdString(),
      ui.edYieldCoeff->text().toStdString(),   ui.edMaintenance->text().toStdString()};
  std::string errorText;
  ParseParameters(texts, ui.mSettingsMaintenance0->isChecked(), bacteriaName, nutrientName,
                  parameters, errorText);
  if (!errorText.empty()) throw InvalidDataError(errorText);
}

void ReadParameters(std::string& sBacteriaName, std::string& sNutrientName, double& N0, double& S0,
                    double& r, double& a, double& gamma, double& m, std::string& errorText) {
  // Starts from the caller's values, so numbers not reached by the reading are written back
  // unchanged.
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
  errorText.clear();
  try {
    ReadParameters(sBacteriaName, sNutrientName, parameters);
  } catch (const InvalidDataError& error) {
    // Comes before the box is shown, so the outputs are already set while it is open.
    writeBack();
    errorText = error.what();
    ShowInvalidData(errorText);
    return;
  } catch (...) {
    // Other exceptions pass on to the caller with the numbers read so far, no box and errorText
    // empty.
    writeBack();
    throw;
  }
  writeBack();
}

}  // namespace kelvox
