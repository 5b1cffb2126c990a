#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kelvox {

// English is the language of the source texts; these have translations.
inline constexpr std::array<std::string_view, 3> kTranslatedLanguages{"de", "es", "fr"};

// The language the program shows, as a two-letter code ("en", "de", "es", "fr").
// `chosen` is the user's choice in the settings, empty to follow the system.
// Following the system, a messages locale of C or POSIX (or none) means English,
// as it does for the C library, whatever LANGUAGE says; otherwise the first of
// the user's interface languages (most wanted first, tags such as "de-DE")
// whose language the program has wins, English when none has.
std::string ChooseLanguage(std::string_view chosen, std::string_view messagesLocale,
                           const std::vector<std::string>& uiLanguages);

// The messages locale as the C library takes it from the environment: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::string MessagesLocaleName(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace kelvox
