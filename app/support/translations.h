#pragma once

#include <QString>
#include <QTranslator>
#include <string>

namespace kelvox {

// The language the program shows at this start: the choice remembered from
// Settings > Language, else the user's environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); "en" for the source texts.
std::string StartupLanguage();

// The language of the user's environment alone, as the command line speaks it.
std::string EnvironmentLanguage();

// The language whose translators are installed: "en" when none are.
std::string ShownLanguage();

// The remembered choice of Settings > Language, empty to follow the system.
QString ChosenLanguage();
void RememberChosenLanguage(const QString& code);

// The translators of one language, installed for as long as the object lives:
// the program's own texts, built in, and Qt's own (standard dialogs and
// buttons) from Qt's translations folder where they are installed. English
// installs none, so that every text is the source text.
class Translations {
 public:
  explicit Translations(const std::string& language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator qtTexts_;
  QTranslator ownTexts_;
};

}  // namespace kelvox
