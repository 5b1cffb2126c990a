#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace kelvox {

// The program's own settings, the same file whatever the executable is called
// (the tests' programs included, whose settings live in their build tree):
// Kelvox/kelvox.conf in the user's configuration folder.
//
// A settings file that is no regular file (a FIFO would block the start, a
// device never end), is larger than any the program writes, or has a lock
// file beside it that is no regular file, is neither read nor written: the program starts with its defaults, and the choices made are
// kept in memory, where they hold until the program ends.
class ProgramSettings {
 public:
  ProgramSettings();
  ~ProgramSettings();
  ProgramSettings(const ProgramSettings&) = delete;
  ProgramSettings& operator=(const ProgramSettings&) = delete;

  QVariant value(const QString& key, const QVariant& defaultValue = {}) const;
  bool contains(const QString& key) const;
  // The changes are saved when the object goes. Settings that cannot be saved
  // are told once, through the handler below.
  void setValue(const QString& key, const QVariant& value);
  void remove(const QString& key);
  void clear();

 private:
  void Save();

  std::unique_ptr<QSettings> file_;  // none when the settings stay in memory
  QVariantMap* memory_ = nullptr;    // then there
  bool changed_ = false;
};

// The settings file's name; it need not exist.
QString ProgramSettingsFile();

// From now on no settings file is read or written; the settings stay in
// memory. For the command line, whose results never depend on the window's
// choices.
void KeepSettingsInMemory();

// Called the first time a setting cannot be saved, with the settings file's
// name; never again in the same run of the program.
void OnSettingsNotSaved(std::function<void(const QString& fileName)> handler);

}  // namespace kelvox
