#include <QString>

#include "app/kelvox_main.h"
#include "app/support/field_text.h"
#include "app/support/located_data.h"
#include "params/rules/number_text.h"
#include "params/sample_loader.h"

namespace kelvox {

// Puts the parameter panel back to the default example and clears the display.
// A missing default sample ends the command before any field changes.
void TfKelvox::mFileResetClick() {
  const std::string file =
      LocateData(WithNativeSeparators("./samples/Escherichia_coli_glucose_37.txt"));
  loadedSampleNotes = LoadSampleFile(file, sBacteriaName, sNutrientName, rGrowthRate, rHalfSat);
  loadedSampleFile = file;
  const auto write = [](QLineEdit* field, const std::string& text) {
    ShowFieldText(field, QString::fromStdString(text));
  };
  write(ui.edBacteria, GeneralNumberText(0.0046));
  write(ui.edNutrient, GeneralNumberText(0.6));
  write(ui.edYieldCoeff, GeneralNumberText(0.23));
  // The maintenance default is a single-precision value; its text is the same.
  write(ui.edMaintenance, GeneralNumberText(0.25f));
  ui.mFileNew->trigger();
}

}  // namespace kelvox
