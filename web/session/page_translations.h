#pragma once

// The page's language: the translations of the program's texts, made from
// the same Qt Linguist files as the desktop's when the site is built, put to
// use for the core's texts, the page's own and the help files.

#include <string>
#include <utility>
#include <vector>

namespace kelvox::web {

// The language the page shows, as a two-letter code: the stored choice when
// there is one ("" to follow the browser), else the first of the browser's
// languages (most wanted first, tags such as "de-DE") that Kelvox has,
// English when it has none.
std::string PageLanguage(const std::string& chosen,
                         const std::vector<std::string>& browserLanguages);

// Translates every text from now on by `entries`, in threes: context, English
// source, translation. No entries: the English sources.
void UsePageTranslations(const std::string& language, const std::vector<std::string>& entries);

// The language in use, "en" until translations are used.
const std::string& PageTranslationLanguage();

// `source` of `context` in the page's language; a text without a translation
// stays as it is.
std::string PageText(const std::string& context, const std::string& source);

// The words of the page's boxes, which the desktop's toolkit gives its own
// boxes, in the page's language, by the element that shows each: "id" for
// its text, "id@attribute" for an attribute.
std::vector<std::pair<std::string, std::string>> PageWords();

}  // namespace kelvox::web
