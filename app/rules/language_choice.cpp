/*
 * Picks the interface language by trying sources in order of priority: the user's own choice, then
 * the messages locale as a gate, then the list of interface languages. Tags are cut to their
 * primary part and lowercased before they are compared with the languages on offer.
 */
#include "app/rules/language_choice.h"

#include <algorithm>
#include <cctype>

namespace kelvox {

namespace {

// "de-DE", "de_DE.UTF-8" and "DE" all name the language "de".
std::string PrimaryLanguage(std::string_view tag) {
  const std::string_view primary = tag.substr(0, tag.find_first_of("-_.@"));
  std::string code(primary);
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

bool IsShown(std::string_view code) {
  return code == "en" || std::find(kTranslatedLanguages.begin(), kTranslatedLanguages.end(),
                                   code) != kTranslatedLanguages.end();
}

}  // namespace

std::string ChooseLanguage(std::string_view chosen, std::string_view messagesLocale,
                           const std::vector<std::string>& uiLanguages) {
  // An empty or unsupported choice fails IsShown and falls through to the system's settings.
  if (const std::string code = PrimaryLanguage(chosen); IsShown(code)) return code;
  // Cutting the encoding and modifier lets "C.UTF-8" count as "C".
  const std::string locale(messagesLocale.substr(0, messagesLocale.find_first_of(".@")));
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
  for (const std::string& tag : uiLanguages) {
    if (const std::string code = PrimaryLanguage(tag); IsShown(code)) return code;
  }
  return "en";
}

std::string MessagesLocaleName(const char* lcAll, const char* lcMessages, const char* lang) {
  // Null stands for an unset variable and is tested before the first character is read.
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace kelvox
