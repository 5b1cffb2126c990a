#pragma once

#include <string>
#include <string_view>

namespace kelvox {

// The two characters of the user's regional settings that number texts use.
// Each holds exactly one UTF-8 encoded character.
struct NumberSeparators {
  std::string decimal = ".";
  std::string thousands = ",";

  friend bool operator==(const NumberSeparators&, const NumberSeparators&) = default;
};

// The separators in force for the whole process. The windows set them from the
// regional settings at start-up and on every change of those settings; tests
// set them directly.
NumberSeparators CurrentSeparators();
void SetCurrentSeparators(NumberSeparators separators);

// Reduces a regional setting to one character: leading blanks are skipped,
// typographic spaces become a plain blank and a few typographic marks their
// ASCII counterparts. An empty or unusable setting gives `fallback`.
std::string ReduceSeparatorSetting(std::string_view setting, std::string_view fallback);

// Both separators from raw regional settings, with the fallbacks "." and ",".
NumberSeparators SeparatorsFromSettings(std::string_view decimal, std::string_view thousands);

}  // namespace kelvox
