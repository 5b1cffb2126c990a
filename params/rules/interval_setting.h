#pragma once

#include <cstdint>
#include <string>

namespace kelvox {

// Reads a simulation interval typed in seconds (in the user's notation) and
// gives it in whole milliseconds, rounded half to even. A text that is no number
// raises ConversionError; one whose thousandfold cannot be rounded raises
// FloatingPointError. An interval the timer cannot keep (below 1 ms, or beyond
// 2147483647 ms) is refused: the result is its message, and `interval` is left
// as it was. An empty result means `interval` holds the new value.
std::string IntervalFromSecondsText(const std::string& text, int32_t& interval);

}  // namespace kelvox
