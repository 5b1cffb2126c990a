/*
 * Resolves data file names by giving the path rules the data folder installed beside the program
 * and, for help texts, the language shown.
 */
#include "app/support/located_data.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>

#include "app/rules/data_path.h"
#include "app/support/translations.h"

namespace kelvox {

namespace {

// Needs the application object to exist, as Qt derives the program's folder from it.
std::filesystem::path InstalledDataFolder() {
  const std::filesystem::path programFolder =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  return programFolder / KELVOX_DATA_FROM_PROGRAM;
}

}  // namespace

std::string LocateData(const std::string& name) { return DataPath(name, InstalledDataFolder()); }

std::string LocateTranslatedData(const std::string& name) {
  return TranslatedDataPath(name, ShownLanguage(), InstalledDataFolder());
}

}  // namespace kelvox
