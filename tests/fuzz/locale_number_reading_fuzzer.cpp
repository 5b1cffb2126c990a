// The locale reading, with either pair of separators (chosen by the first
// byte), either gives a number or raises the conversion error naming the text.
// The next eight bytes, taken as a double and reduced to a decimal of 15
// significant digits, must survive writing with GeneralNumberText and reading
// back: the same double.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "params/number_text.h"

namespace {

const kelvox::NumberSeparators kPointLocale{".", ","};
const kelvox::NumberSeparators kCommaLocale{",", "."};

void CheckReading(const std::string& text, const kelvox::NumberSeparators& separators) {
  try {
    kelvox::LocaleNumberReading(text, separators);
  } catch (const kelvox::ConversionError& e) {
    std::string shown;
    for (const char c : text) shown += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    FUZZ_CHECK(std::string(e.what()) == "\"" + shown + "\" is an invalid float");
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
