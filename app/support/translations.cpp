/*
 * Picks the display language and keeps its translators installed for as long as a Translations
 * object lives. The remembered choice, or without one the environment, yields the language code.
 * The code shown and the text hook are globals that the constructor sets and the destructor
 * resets, so of two objects alive at once the first to go would undo the other's.
 */
#include "app/support/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <vector>

#include "app/rules/language_choice.h"
#include "app/support/settings_file.h"
#include "base/translated_text.h"

namespace kelvox {

namespace {
const QString kLanguageKey = QStringLiteral("language");

std::string shownLanguage = "en";

// The core's texts go through the same translators as the windows' own.
std::string TranslatedByQt(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}
}  // namespace

QString ChosenLanguage() { return ProgramSettings().value(kLanguageKey).toString(); }

void RememberChosenLanguage(const QString& code) {
  ProgramSettings settings;
  if (code.isEmpty()) {
    // Without the key ChosenLanguage() reads an empty string, which leaves the language to the
    // system. The change is saved when `settings` goes out of scope.
    settings.remove(kLanguageKey);
  } else {
    settings.setValue(kLanguageKey, code);
  }
}

std::string ShownLanguage() { return shownLanguage; }

namespace {
std::string LanguageFor(const std::string& chosen) {
  std::vector<std::string> uiLanguages;
  for (const QString& tag : QLocale::system().uiLanguages())
    uiLanguages.push_back(tag.toStdString());
  // A variable that is not set arrives as a null pointer.
  const std::string messagesLocale =
      MessagesLocaleName(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  return ChooseLanguage(chosen, messagesLocale, uiLanguages);
}
}  // namespace

std::string StartupLanguage() { return LanguageFor(ChosenLanguage().toStdString()); }

std::string EnvironmentLanguage() { return LanguageFor(""); }

Translations::Translations(const std::string& language) {
  SetTextTranslator(&TranslatedByQt);
  if (language == "en") return;
  shownLanguage = language;
  const QString code = QString::fromStdString(language);
  if (qtTexts_.load(QStringLiteral("qtbase_") + code,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts_);
  }
  // Qt asks the translator installed last first, so the program's own texts win over Qt's where
  // both have one.
  if (ownTexts_.load(QStringLiteral(":/i18n/kelvox_") + code)) {
    QCoreApplication::installTranslator(&ownTexts_);
  }
}

// Removing a translator that was never installed does nothing.
Translations::~Translations() {
  SetTextTranslator(nullptr);
  shownLanguage = "en";
  QCoreApplication::removeTranslator(&ownTexts_);
  QCoreApplication::removeTranslator(&qtTexts_);
}

}  // namespace kelvox
