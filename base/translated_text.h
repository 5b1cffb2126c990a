#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation tools where it is translated later, such as
// a constant; the definition is Qt's own.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kelvox {

// Every text the program shows is written in English, its source language, as
// Translated("Kelvox", "English text"); Qt's translation tools find them there.
// The windows install a translator at start-up; without one, as under the C
// locale or English settings, every text stays exactly the English one.
using TextTranslator = std::string (*)(const char* context, const char* source);

void SetTextTranslator(TextTranslator translator);

// `source` in the user's language.
std::string Translated(const char* context, const char* source);

// The text with %1, %2, ... replaced by the arguments in order, as Qt's
// QString::arg numbers them, so that a translation may reorder them.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

// A text of the user's (a name, a file name) for a composed caption, set apart
// from the words around it for the bidirectional algorithm: between a
// first-strong isolate (U+2068) and a pop directional isolate (U+2069), so
// that direction marks and overrides in it end with it and a right-to-left
// name cannot reorder the caption. Both marks are invisible.
std::string Isolated(std::string_view userText);

}  // namespace kelvox
