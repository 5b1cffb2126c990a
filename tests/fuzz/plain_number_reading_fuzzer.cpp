// The plain reading's error position lies in 0..length+1 and is 0 exactly when
// the text is a number by the reader's grammar, checked against a regular
// expression of that grammar; a failed reading gives +0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>

#include "fuzz_check.h"
#include "params/rules/number_text.h"

namespace {

bool IsNumberText(const std::string& text) {
  // Blanks, a sign, then either a decimal number that starts with a digit, a
  // point or an exponent mark (every digit run may be empty; an exponent mark
  // needs a sign or a digit after it), or one of the words Inf and Nan.
  static const std::regex grammar(
      R"(^ *[+-]?((?=[0-9.eE])[0-9]*(\.[0-9]*)?([eE]([+-][0-9]*|[0-9]+))?|[iI][nN][fF]|[nN][aA][nN])$)");
  return text.size() < 256 && std::regex_match(text, grammar);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int errorPos = -1;
  const double value = kelvox::PlainNumberReading(text, errorPos);
  FUZZ_CHECK(errorPos >= 0 && static_cast<size_t>(errorPos) <= text.size() + 1);
  FUZZ_CHECK((errorPos == 0) == IsNumberText(text));
  if (errorPos != 0) FUZZ_CHECK(value == 0.0 && !std::signbit(value));
  return 0;
}
