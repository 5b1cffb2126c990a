#include "params/rules/separators.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace kelvox {

namespace {

std::mutex separatorsMutex;
NumberSeparators currentSeparators;

struct Character {
  char32_t code;
  std::size_t length;  // bytes of its UTF-8 encoding
};

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The character encoded at `position`, or nothing when the bytes there are not
// well-formed UTF-8 (overlong forms, surrogates and codes beyond U+10FFFF
// included): such a setting cannot be read.
std::optional<Character> DecodeCharacter(std::string_view text, std::size_t position) {
  if (position >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80u) return Character{lead, 1};
  std::size_t length = 0;
  char32_t smallest = 0;  // below it the form is overlong
  if ((lead & 0xE0u) == 0xC0u) {
    length = 2;
    smallest = 0x80;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3;
    smallest = 0x800;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  char32_t code = lead & (0x7Fu >> length);
  if (text.size() - position < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[position + i]);
    if (!IsContinuationByte(byte)) return std::nullopt;
    code = (code << 6) | (byte & 0x3Fu);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return Character{code, length};
}

// Blanks, and the invisible direction marks that some locales put before
// their signs.
bool IsLeadingFiller(char32_t code) {
  return code == U' ' || code == 0x200E || code == 0x200F || code == 0x061C || code == 0xFEFF;
}

// The ASCII character a typographic one stands for, when it has one a user
// can type: the many widths of space become a blank, the typographic
// apostrophes (the Swiss thousands separator) a plain one.
std::optional<char> AsciiCounterpart(char32_t code) {
  switch (code) {
    case 0x00A0:  // no-break space
    case 0x202F:  // narrow no-break space
    case 0x205F:  // medium mathematical space
    case 0x3000:  // ideographic space
      return ' ';
    case 0x2018:  // left single quotation mark
    case 0x2019:  // right single quotation mark
    case 0x02BC:  // modifier letter apostrophe
    case 0x2032:  // prime
    case 0xFF07:  // fullwidth apostrophe
      return '\'';
    case 0xFF0C:  // fullwidth comma
      return ',';
    case 0xFF0E:  // fullwidth full stop
      return '.';
    default:
      break;
  }
  if (code >= 0x2000 && code <= 0x200A) return ' ';  // en quad to hair space
  return std::nullopt;
}

// A separator must not be mistaken for a part of a number: no digit, sign or
// letter (the exponent mark and the words Inf and Nan are letters), and no
// control character.
bool IsUsable(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return false;
  if (code >= U'0' && code <= U'9') return false;
  if ((code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z')) return false;
  return code != U'+' && code != U'-';
}

}  // namespace

NumberSeparators CurrentSeparators() {
  const std::lock_guard lock(separatorsMutex);
  return currentSeparators;
}

void SetCurrentSeparators(NumberSeparators separators) {
  const std::lock_guard lock(separatorsMutex);
  currentSeparators = std::move(separators);
}

std::string ReduceSeparatorSetting(std::string_view setting, std::string_view fallback) {
  const std::optional<Character> first = DecodeCharacter(setting, 0);
  if (!first) return std::string(fallback);
  if (first->length == setting.size()) {
    return IsUsable(first->code) ? std::string(setting) : std::string(fallback);
  }

  std::size_t position = 0;
  std::optional<Character> character = first;
  while (character && IsLeadingFiller(character->code)) {
    position += character->length;
    character = DecodeCharacter(setting, position);
  }
  if (!character) return std::string(fallback);
  if (const std::optional<char> ascii = AsciiCounterpart(character->code)) {
    return std::string(1, *ascii);
  }
  if (!IsUsable(character->code)) return std::string(fallback);
  return std::string(setting.substr(position, character->length));
}

NumberSeparators SeparatorsFromSettings(std::string_view decimal, std::string_view thousands) {
  return {ReduceSeparatorSetting(decimal, "."), ReduceSeparatorSetting(thousands, ",")};
}

}  // namespace kelvox
