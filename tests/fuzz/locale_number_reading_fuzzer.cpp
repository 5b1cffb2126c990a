// The locale reading, with either pair of separators (chosen by the first
// byte), either gives a number or raises the conversion error naming the text:
// a text of printable ASCII as it stands; any text without a NUL byte or an
// invisible formatting character that would cut or reorder the message.
// The next eight bytes, taken as a double and reduced to a decimal of 15
// significant digits, must survive writing with GeneralNumberText and reading
// back: the same double.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "params/rules/number_text.h"

namespace {

const kelvox::NumberSeparators kPointLocale{".", ","};
const kelvox::NumberSeparators kCommaLocale{",", "."};

bool IsPrintableAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The direction marks, embeddings, overrides and isolates, the zero-width
// characters, the invisible operators and the byte-order mark, as UTF-8.
bool HoldsInvisibleCharacter(const std::string& message) {
  for (std::size_t i = 0; i + 2 < message.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(message[i]);
    const auto b1 = static_cast<unsigned char>(message[i + 1]);
    const auto b2 = static_cast<unsigned char>(message[i + 2]);
    if (b0 == 0xE2 && b1 == 0x80 && ((b2 >= 0x8B && b2 <= 0x8F) || (b2 >= 0xAA && b2 <= 0xAE)))
      return true;
    if (b0 == 0xE2 && b1 == 0x81 && b2 >= 0xA0 && b2 <= 0xAF) return true;
    if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF) return true;
  }
  return false;
}

void CheckReading(const std::string& text, const kelvox::NumberSeparators& separators) {
  try {
    kelvox::LocaleNumberReading(text, separators);
  } catch (const kelvox::ConversionError& e) {
    const std::string message = e.what();
    const std::string end = "\" is an invalid float";
    FUZZ_CHECK(message.size() >= 1 + end.size() && message.front() == '"' &&
               message.ends_with(end));
    FUZZ_CHECK(message.find('\0') == std::string::npos);
    FUZZ_CHECK(!HoldsInvisibleCharacter(message));
    if (IsPrintableAscii(text)) FUZZ_CHECK(message == "\"" + text + end);
  }
}

void CheckRoundTrip(const uint8_t* bytes, const kelvox::NumberSeparators& separators) {
  double x;
  std::memcpy(&x, bytes, sizeof x);
  if (!std::isfinite(x)) return;
  char decimal[64];
  const auto written =
      std::to_chars(decimal, decimal + sizeof decimal, x, std::chars_format::scientific, 14);
  double fromDecimal = 0.0;
  std::from_chars(decimal, written.ptr, fromDecimal);
  if (!std::isfinite(fromDecimal)) return;  // rounded up beyond the double range
  const std::string text = kelvox::GeneralNumberText(fromDecimal, separators);
  FUZZ_CHECK(kelvox::LocaleNumberReading(text, separators) == fromDecimal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const kelvox::NumberSeparators& separators = (data[0] & 1) ? kCommaLocale : kPointLocale;
  CheckReading(std::string(reinterpret_cast<const char*>(data + 1), size - 1), separators);
  if (size >= 9) CheckRoundTrip(data + 1, separators);
  return 0;
}
