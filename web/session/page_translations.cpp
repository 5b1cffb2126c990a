/*
 * Keeps one table of translations, keyed by context and source text, for the whole program rather
 * than for a session. UsePageTranslations refills it and hooks it into the core's Translated, so
 * the core's texts and the page's own come from the same entries. PageLanguage only picks a code
 * and leaves the table alone.
 */
#include "web/session/page_translations.h"

#include <map>
#include <utility>

#include "app/rules/language_choice.h"
#include "base/translated_text.h"

namespace kelvox::web {

namespace {

std::string language = "en";
std::map<std::pair<std::string, std::string>, std::string> translations;

std::string TranslatedByTable(const char* context, const char* source) {
  return PageText(context, source);
}

}  // namespace

std::string PageLanguage(const std::string& chosen,
                         const std::vector<std::string>& browserLanguages) {
  // A browser has no C locale: its first language stands for the messages'.
  const std::string first = browserLanguages.empty() ? std::string("en") : browserLanguages.front();
  return ChooseLanguage(chosen, first, browserLanguages);
}

void UsePageTranslations(const std::string& code, const std::vector<std::string>& entries) {
  translations.clear();
  // An incomplete last group is dropped: with 7 entries the groups at 0 and 3 are read, and 6 + 2
  // < 7 fails. A repeated key keeps its last translation.
  for (size_t i = 0; i + 2 < entries.size(); i += 3) {
    translations[{entries[i], entries[i + 1]}] = entries[i + 2];
  }
  language = code;
  SetTextTranslator(translations.empty() ? nullptr : &TranslatedByTable);
}

const std::string& PageTranslationLanguage() { return language; }

// Looked up anew at each call, so words fetched before UsePageTranslations keep the former
// language.
std::vector<std::pair<std::string, std::string>> PageWords() {
  const std::string ok = Translated("KelvoxWeb", "OK");
  const std::string cancel = Translated("KelvoxWeb", "Cancel");
  return {{"messageOk", ok},
          {"inputOk", ok},
          {"messageAbort", Translated("KelvoxWeb", "Abort")},
          {"inputCancel", cancel},
          {"samplesCancel", cancel},
          {"choiceCancel", cancel},
          {"helpClose", Translated("KelvoxWeb", "Close")},
          {"sampleUpload", Translated("KelvoxWeb", "A file from this computer...")},
          {"mMenu@aria-label", Translated("KelvoxWeb", "Menu")}};
}

std::string PageText(const std::string& context, const std::string& source) {
  // Uses find, as operator[] would add an empty translation for each unknown text.
  const auto found = translations.find({context, source});
  return found == translations.end() ? source : found->second;
}

}  // namespace kelvox::web
