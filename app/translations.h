#pragma once

#include <QString>
#include <string>

class QCoreApplication;

namespace kelvox {

// The language the program shows at this start: the choice remembered from
// Settings > Language, else the user's environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); "en" for the source texts.
std::string StartupLanguage();

// The remembered choice of Settings > Language, empty to follow the system.
QString ChosenLanguage();
void RememberChosenLanguage(const QString& code);

// Installs the translators of `language` into the application: the program's
// own texts, built in, and Qt's own (standard dialogs and buttons) from Qt's
// translations folder where they are installed. "en" installs none, so that
// every text is the source text.
void InstallTranslations(QCoreApplication& application, const std::string& language);

}  // namespace kelvox
