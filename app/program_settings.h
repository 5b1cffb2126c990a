#pragma once

#include <QSettings>

namespace kelvox {

// The program's own settings, the same file whatever the executable is called
// (the tests' programs included, whose settings live in their build tree).
class ProgramSettings : public QSettings {
 public:
  ProgramSettings() : QSettings(QStringLiteral("Kelvox"), QStringLiteral("kelvox")) {}
};

}  // namespace kelvox
