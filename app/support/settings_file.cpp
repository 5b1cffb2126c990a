#include "app/support/settings_file.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QVariantMap>
#include <map>
#include <utility>

namespace kelvox {

namespace {

// Far more than the few lines the program writes, and a bound for a file that
// is not what it seems.
constexpr qint64 kSettingsFileLimit = qint64{1} << 20;

bool inMemoryOnly = false;

// Per file name, so that a settings file that can be used again (or another
// one) does not see what was kept for one that could not.
QVariantMap& MemorySettings(const QString& fileName) {
  static std::map<QString, QVariantMap> settings;  // its elements never move
  return settings[fileName];
}

std::function<void(const QString&)>& NotSavedHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}
bool toldNotSaved = false;

void TellNotSaved() {
  if (toldNotSaved) return;
  toldNotSaved = true;
  if (NotSavedHandler()) NotSavedHandler()(ProgramSettingsFile());
}

// A file that is not there yet is written when the first setting is saved.
// Saving reads the lock file beside it when one is there, so that one must
// be a regular file too.
bool IsUsable(const QString& fileName) {
  const QFileInfo lock(fileName + QStringLiteral(".lock"));
  if ((lock.exists() && !lock.isFile()) || (!lock.exists() && lock.isSymLink())) return false;
  const QFileInfo file(fileName);
  if (!file.exists()) return !file.isSymLink();
  return file.isFile() && file.size() <= kSettingsFileLimit;
}

}  // namespace

QString ProgramSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Kelvox/kelvox.conf");
}

void KeepSettingsInMemory() { inMemoryOnly = true; }

void OnSettingsNotSaved(std::function<void(const QString& fileName)> handler) {
  NotSavedHandler() = std::move(handler);
  toldNotSaved = false;
}

ProgramSettings::ProgramSettings() {
  if (inMemoryOnly) {
    memory_ = &MemorySettings(QString());
    return;
  }
  const QString fileName = ProgramSettingsFile();
  if (IsUsable(fileName)) {
    file_ = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
  } else {
    memory_ = &MemorySettings(fileName);
  }
}

ProgramSettings::~ProgramSettings() {
  if (changed_) Save();
}

QVariant ProgramSettings::value(const QString& key, const QVariant& defaultValue) const {
  if (file_) return file_->value(key, defaultValue);
  return memory_->value(key, defaultValue);
}

bool ProgramSettings::contains(const QString& key) const {
  return file_ ? file_->contains(key) : memory_->contains(key);
}

void ProgramSettings::setValue(const QString& key, const QVariant& value) {
  if (file_) {
    file_->setValue(key, value);
  } else {
    memory_->insert(key, value);
  }
  changed_ = true;
}

void ProgramSettings::remove(const QString& key) {
  if (file_) {
    file_->remove(key);
  } else {
    memory_->remove(key);
  }
  changed_ = true;
}

void ProgramSettings::clear() {
  if (file_) {
    file_->clear();
  } else {
    memory_->clear();
  }
  changed_ = true;
}

void ProgramSettings::Save() {
  if (inMemoryOnly) return;
  if (file_) {
    file_->sync();
    if (file_->status() == QSettings::NoError) return;
  }
  TellNotSaved();
}

}  // namespace kelvox
