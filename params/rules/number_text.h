#pragma once

#include <stdexcept>
#include <string>

#include "params/rules/separators.h"

namespace kelvox {

// Raised by LocaleNumberReading; what() is `"<text>" is an invalid float`, with
// U+FFFD in place of any NUL byte of the text and the code (such as <U+200F>)
// in place of each invisible formatting character.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text);
};

// Up to 15 significant digits, rounded half away from zero; plain decimal
// notation for decimal exponents -5..14, else mantissa "E" exponent.
std::string GeneralNumberText(double x, const NumberSeparators& separators);
std::string GeneralNumberText(double x);

// A single-precision value: the same rule with at most 10 significant digits.
std::string GeneralNumberText(float x, const NumberSeparators& separators);
std::string GeneralNumberText(float x);

// Exactly `decimals` decimals, rounded half away from zero, no grouping, no
// exponent; a negative value whose text shows only zeros has no sign.
std::string FixedPointText(double x, int decimals, const NumberSeparators& separators);
std::string FixedPointText(double x, int decimals);

// The shortest text that reads back as the same double, with a decimal point
// whatever the user's settings; an exponent only where it is shorter
// (5.209958485154042e-06). For files that other programs read.
std::string RoundTripNumberText(double x);

// Reads a typed number in the user's notation; raises ConversionError.
double LocaleNumberReading(const std::string& text, const NumberSeparators& separators);
double LocaleNumberReading(const std::string& text);

// Reads a number with "." as the only decimal mark. Never raises: on failure the
// result is 0 and errorPos the 1-based position where reading stopped; on
// success errorPos is 0.
double PlainNumberReading(const std::string& text, int& errorPos);

}  // namespace kelvox
