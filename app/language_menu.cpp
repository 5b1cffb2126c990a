#include "app/language_menu.h"

#include "app/support/translations.h"
#include "ui_kelvox_main.h"

namespace kelvox {

// The system's language has no code.
LanguageMenu::LanguageMenu(QObject& window, const Ui::TfKelvox& ui)
    : ChoiceMenu(window,
                 {{ui.mSettingsLanguageSystem, QString()},
                  {ui.mSettingsLanguageEn, QStringLiteral("en")},
                  {ui.mSettingsLanguageDe, QStringLiteral("de")},
                  {ui.mSettingsLanguageEs, QStringLiteral("es")},
                  {ui.mSettingsLanguageFr, QStringLiteral("fr")}},
                 ChosenLanguage(), RememberChosenLanguage) {}

}  // namespace kelvox
