/*
 * Turns a data name into a path through DataPath, starting from the program's own folder, not the
 * working directory.
 */
#include "app/data_location.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>

#include "params/data_path.h"

namespace kelvox {

std::string LocateData(const std::string& name) {
  const std::filesystem::path programFolder =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  return DataPath(name, programFolder / KELVOX_DATA_FROM_PROGRAM);
}

}  // namespace kelvox
