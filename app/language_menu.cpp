// Settings > Language: one check mark among the system's language and the
// program's four, remembered in the settings and taken into use at the next
// start, when every window is built in the new language.

#include <array>
#include <utility>

#include "app/kelvox_main.h"
#include "app/support/command_wiring.h"
#include "app/support/translations.h"

namespace kelvox {

std::array<std::pair<QAction*, QString>, 5> TfKelvox::LanguageItems() const {
  return {{{ui.mSettingsLanguageSystem, QString()},
           {ui.mSettingsLanguageEn, QStringLiteral("en")},
           {ui.mSettingsLanguageDe, QStringLiteral("de")},
           {ui.mSettingsLanguageEs, QStringLiteral("es")},
           {ui.mSettingsLanguageFr, QStringLiteral("fr")}}};
}

void TfKelvox::ConnectLanguageMenu() {
  for (const auto& [item, code] : LanguageItems()) {
    ConnectMenuItem(item, this, [this, code = code] { mSettingsLanguageClick(code); });
  }
  TickLanguage(ChosenLanguage());
}

void TfKelvox::mSettingsLanguageClick(const QString& code) {
  TickLanguage(code);
  RememberChosenLanguage(code);
}

void TfKelvox::TickLanguage(const QString& code) {
  for (const auto& [item, itemCode] : LanguageItems()) item->setChecked(itemCode == code);
}

}  // namespace kelvox
