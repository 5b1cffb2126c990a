/*
 * Loads a sample file for the main window: the button's handler asks for a file, LoadSampleFile
 * reads it and fills the four fields, and the handler then stores the remarks and the file's name.
 */
#include "params/sample_loader.h"

#include <QFile>
#include <QString>
#include <filesystem>
#include <optional>

#include "app/data_location.h"
#include "app/dialogs.h"
#include "app/field_text.h"
#include "app/kelvox_main.h"
#include "params/input_box_text.h"
#include "params/number_text.h"
#include "params/sample_file.h"

namespace kelvox {

SampleNotes LoadSampleFile(const std::string& fileName, std::string& bacteriaName,
                           std::string& nutrientName, double& growthRate, double& halfSaturation) {
  SampleNotes notes;
  // When the file has no line for r or a, the caller's value stays and is what the field shows.
  ReadSampleFile(fileName, bacteriaName, nutrientName, growthRate, halfSaturation, notes);
  Ui::TfKelvox& ui = fKelvox->ui;
  ShowFieldText(ui.edBacteriaName, QString::fromStdString(bacteriaName));
  ShowFieldText(ui.edNutrientName, QString::fromStdString(nutrientName));
  ShowFieldText(ui.edGrowthRate, QString::fromStdString(GeneralNumberText(growthRate)));
  ShowFieldText(ui.edHalfSaturation, QString::fromStdString(GeneralNumberText(halfSaturation)));
  return notes;
}

std::string WithNativeSeparators(std::string_view path) {
  // On Windows preferred_separator is a wchar_t, hence the cast.
  constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string native(path);
  for (char& c : native) {
    if (c == '/' || c == '\\') c = kSeparator;
  }
  return native;
}

// The folder below the working directory, or else the installed one.
void TfKelvox::btSamplesClick() {
  const QString folder = QFile::decodeName(LocateData(WithNativeSeparators("./samples")).c_str());
  const std::optional<QString> fileName =
      CurrentDialogs().OpenFile(QString::fromStdString(SamplesDialogTitle()), folder);
  // Without a chosen file the current sample stays as it is.
  if (!fileName) return;
  const std::string file = QFile::encodeName(*fileName).toStdString();
  // The file's name is stored after the load has returned, so that after an exception the notes
  // and the name still belong to the same earlier sample.
  loadedSampleNotes = LoadSampleFile(file, sBacteriaName, sNutrientName, rGrowthRate, rHalfSat);
  loadedSampleFile = file;
}

}  // namespace kelvox
