#include "params/rules/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/translated_text.h"
#include "params/rules/decimal_conversion.h"

// The standard library's floating-point to_chars and from_chars where it has
// them; else (emscripten's library) the conversions of decimal_conversion.h,
// which give the same digits and bits.
#if defined(__cpp_lib_to_chars)
#define KELVOX_STANDARD_FLOAT_CHARS 1
#endif

namespace kelvox {

namespace {
// Characters that change how the text around them is shown without showing
// themselves: the soft hyphen, the Arabic letter mark, the zero-width ones, the
// direction marks, embeddings, overrides and isolates, the invisible operators
// and the byte-order mark. In a message they would hide or reorder its words
// ("\u200F0,3" shows as `.is an invalid float "0,3"`).
bool IsInvisible(char32_t code) {
  return code == 0x00AD || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

// The code of the two- or three-byte UTF-8 sequence at the start of `text`,
// or 0 when it begins with none.
std::pair<char32_t, std::size_t> LeadingSequence(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) {
    return i < text.size() && (byte(i) & 0xC0u) == 0x80u;
  };
  if (text.empty()) return {0, 0};
  if ((byte(0) & 0xE0u) == 0xC0u && continuation(1))
    return {((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu), 2};
  if ((byte(0) & 0xF0u) == 0xE0u && continuation(1) && continuation(2))
    return {((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu), 3};
  return {0, 0};
}

std::string CodeText(char32_t code) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "<U+";
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(code >> shift) & 0xFu];
  return text + ">";
}

// A message is read as a C string, which would end at a NUL byte of the text;
// the replacement character stands in for it. An invisible character is
// written as its code, such as <U+200F>.
std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto [code, length] = LeadingSequence(text.substr(i));
    if (text[i] == '\0') {
      shown += "\xEF\xBF\xBD";
      ++i;
    } else if (length > 0 && IsInvisible(code)) {
      shown += CodeText(code);
      i += length;
    } else {
      shown += text[i];
      ++i;
    }
  }
  return shown;
}
}  // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error(
          WithArguments(Translated("Kelvox", "\"%1\" is an invalid float"), {ShownText(text)})) {}

namespace {

// ---- Writing ---------------------------------------------------------------
//
// The texts round halves away from zero on the exact decimal value of the
// double, as a user doing the sum by hand would (0.125 to two decimals is
// 0.13). std::to_chars rounds halves to even, so it only supplies digits: a
// few more than are shown, correctly rounded, which decide the rounding unless
// they read as an exact half; then the exact expansion decides.

// No double has more than 767 significant decimal digits, so this many are its
// exact value followed by zeros.
constexpr int kExactPrecision = 770;
// Digits beyond those shown that settle all but the exact-looking halves.
constexpr int kGuardDigits = 10;
// No double has a nonzero digit beyond the 1074th decimal.
constexpr int kLastNonzeroDecimal = 1074;

// The first `precision` significant digits of a finite positive value,
// correctly rounded.
DecimalDigits ScientificDigits(double value, int precision) {
#ifndef KELVOX_STANDARD_FLOAT_CHARS
  return ExactRoundedDigits(value, precision);
#else
  char buffer[kExactPrecision + 16];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                     std::chars_format::scientific, precision - 1);
  DecimalDigits result;
  const char* cursor = buffer;
  while (*cursor != 'e') {
    if (*cursor != '.') result.digits.push_back(*cursor);
    ++cursor;
  }
  ++cursor;
  if (*cursor == '+') ++cursor;
  std::from_chars(cursor, written.ptr, result.exponent);
  return result;
#endif
}

// Whether the digits from index `keep` on read as exactly one half of the
// last kept digit's unit.
bool LooksLikeHalf(const DecimalDigits& value, int keep) {
  const std::string& digits = value.digits;
  if (keep < 0 || static_cast<std::size_t>(keep) >= digits.size() || digits[keep] != '5')
    return false;
  return std::all_of(digits.begin() + keep + 1, digits.end(),
                     [](char digit) { return digit == '0'; });
}

// Keeps the first `keep` digits, rounding halves away from zero. A carry out
// of the first digit adds a digit in front, so the last digit's place stays.
// With keep 0 only the first digit decides between zero and one unit of the
// next higher place; with keep below 0 the value rounds to zero.
DecimalDigits KeepDigits(DecimalDigits value, int keep) {
  std::string& digits = value.digits;
  if (keep < 0 || (keep == 0 && digits[0] < '5')) return {};
  if (static_cast<std::size_t>(keep) >= digits.size()) {
    digits.resize(keep, '0');
    return value;
  }
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (!roundUp) return value;
  auto digit = digits.rbegin();
  while (digit != digits.rend() && *digit == '9') *digit++ = '0';
  if (digit == digits.rend()) {
    digits.insert(digits.begin(), '1');
    ++value.exponent;
  } else {
    ++*digit;
  }
  return value;
}

// Rounds a finite positive value, halves away from zero, at the digit that
// keepCount(exponent) names: the number of significant digits to keep, given
// the decimal exponent of the first one.
template <typename KeepCount>
DecimalDigits RoundHalfAwayFromZero(double value, KeepCount keepCount) {
  constexpr int kFirstPrecision = 17 + kGuardDigits;
  DecimalDigits digits = ScientificDigits(value, kFirstPrecision);
  int keep = keepCount(digits.exponent);
  if (keep + kGuardDigits > kFirstPrecision) {
    digits = ScientificDigits(value, std::min(keep + kGuardDigits, kExactPrecision));
    keep = keepCount(digits.exponent);
  }
  if (digits.digits.size() < kExactPrecision && LooksLikeHalf(digits, keep)) {
    digits = ScientificDigits(value, kExactPrecision);
    keep = keepCount(digits.exponent);
  }
  return KeepDigits(std::move(digits), keep);
}

// The texts for values that have no digits; empty for finite ones.
std::string SpecialValueText(double x) {
  if (std::isnan(x)) return "Nan";
  if (std::isinf(x)) return std::signbit(x) ? "-Inf" : "+Inf";
  return {};
}

// Plain notation serves decimal exponents from -5 up to below the number of
// significant digits; beyond those, mantissa and exponent.
std::string GeneralText(double x, int significantDigits, const NumberSeparators& separators) {
  if (std::string special = SpecialValueText(x); !special.empty()) return special;
  if (x == 0) return "0";

  DecimalDigits rounded =
      RoundHalfAwayFromZero(std::fabs(x), [significantDigits](int) { return significantDigits; });
  std::string& digits = rounded.digits;
  digits.erase(digits.find_last_not_of('0') + 1);
  const int exponent = rounded.exponent;

  std::string text = std::signbit(x) ? "-" : "";
  if (exponent >= -5 && exponent < significantDigits) {
    if (exponent < 0) {
      text.append("0").append(separators.decimal).append(-exponent - 1, '0').append(digits);
    } else {
      const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
      text.append(digits, 0, integerDigits);
      if (digits.size() <= integerDigits) {
        text.append(integerDigits - digits.size(), '0');
      } else {
        text.append(separators.decimal).append(digits, integerDigits);
      }
    }
  } else {
    text.append(digits, 0, 1);
    if (digits.size() > 1) text.append(separators.decimal).append(digits, 1);
    text.append("E").append(std::to_string(exponent));
  }
  return text;
}

// ---- Reading ---------------------------------------------------------------

// Longer texts are refused before any character is looked at.
constexpr std::size_t kLongestReadableText = 255;
// Exponents are counted only this far: a mantissa of at most 255 digits
// cannot bring such a number back into the range of a double.
constexpr long kExponentLimit = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// How many leading characters of `text` match `word` (lower case), ignoring
// the letter case of ASCII letters only: the reading must not depend on the
// C library's locale.
std::size_t MatchedLength(std::string_view text, std::string_view word) {
  std::size_t length = 0;
  while (length < text.size() && length < word.size() && AsciiLower(text[length]) == word[length]) {
    ++length;
  }
  return length;
}

double Failure(std::size_t position, int& errorPos) {
  errorPos = static_cast<int>(position);
  return 0.0;
}

// The words "Inf" and "Nan" in any letter case, after the sign. A mismatch
// is reported at the first character that neither word allows.
double ReadWord(std::string_view text, std::size_t start, bool negative, int& errorPos) {
  const std::string_view rest = text.substr(start);
  const std::size_t infinity = MatchedLength(rest, "inf");
  const std::size_t notANumber = MatchedLength(rest, "nan");
  if (rest.size() == 3 && infinity == 3) {
    errorPos = 0;
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  if (rest.size() == 3 && notANumber == 3) {
    errorPos = 0;
    return std::numeric_limits<double>::quiet_NaN();
  }
  return Failure(start + std::max(infinity, notANumber) + 1, errorPos);
}

// The double nearest to significand × 10^exponent, where the significand is a
// run of decimal digits without leading zeros. from_chars rounds correctly
// and is free of the locale; out of range it leaves the value alone, so
// overflow and underflow are told apart by the size of the number.
double NearestDouble(const std::string& significand, long exponent) {
#ifndef KELVOX_STANDARD_FLOAT_CHARS
  return ExactNearestDouble(significand, exponent);
#else
  if (significand.empty()) return 0.0;
  const std::string text = significand + "e" + std::to_string(exponent);
  double value = 0.0;
  const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const long magnitude = static_cast<long>(significand.size()) + exponent;
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
#endif
}

}  // namespace

std::string GeneralNumberText(double x, const NumberSeparators& separators) {
  return GeneralText(x, 15, separators);
}

std::string GeneralNumberText(double x) { return GeneralNumberText(x, CurrentSeparators()); }

// A float widens to the double of the same value, whose exact expansion is
// then rounded.
std::string GeneralNumberText(float x, const NumberSeparators& separators) {
  return GeneralText(static_cast<double>(x), 10, separators);
}

std::string GeneralNumberText(float x) { return GeneralNumberText(x, CurrentSeparators()); }

std::string FixedPointText(double x, int decimals, const NumberSeparators& separators) {
  if (std::string special = SpecialValueText(x); !special.empty()) return special;
  decimals = std::max(decimals, 0);

  // Rounding past the last nonzero decimal any double can have changes
  // nothing, and it keeps the digit counts far from overflow.
  const int roundingDecimals = std::min(decimals, kLastNonzeroDecimal);
  DecimalDigits rounded;
  if (x != 0) {
    rounded = RoundHalfAwayFromZero(
        std::fabs(x), [roundingDecimals](int exponent) { return exponent + roundingDecimals + 1; });
  }

  // The digits count units of the last rounded decimal.
  std::string digits = rounded.digits;
  const bool showsOnlyZeros = digits.find_first_not_of('0') == std::string::npos;
  digits.append(static_cast<std::size_t>(decimals - roundingDecimals), '0');
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);

  std::string text = (std::signbit(x) && !showsOnlyZeros) ? "-" : "";
  text += digits.substr(0, integerDigits);
  if (decimals > 0) text += separators.decimal + digits.substr(integerDigits);
  return text;
}

std::string FixedPointText(double x, int decimals) {
  return FixedPointText(x, decimals, CurrentSeparators());
}

std::string RoundTripNumberText(double x) {
#ifndef KELVOX_STANDARD_FLOAT_CHARS
  return ExactShortestText(x);
#else
  // Without a format, to_chars gives the shortest form that reads back exactly,
  // in the "C" notation whatever the process locale.
  char buffer[32];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, written.ptr);
#endif
}

double LocaleNumberReading(const std::string& text, const NumberSeparators& separators) {
  const std::string& decimal = separators.decimal;
  const std::string& thousands = separators.thousands;
  if (thousands != decimal && !thousands.empty() && text.find(thousands) != std::string::npos) {
    throw ConversionError(text);
  }
  if (decimal != "." && text.find('.') != std::string::npos) throw ConversionError(text);

  std::string plain = text;
  if (!decimal.empty()) {
    if (const std::size_t mark = plain.find(decimal); mark != std::string::npos) {
      plain.replace(mark, decimal.size(), 1, '.');
    }
  }
  // Bytes up to 32 are blanks and control characters; bytes of UTF-8
  // sequences are above 127 and stay.
  const auto isBlankOrControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto first = std::find_if_not(plain.begin(), plain.end(), isBlankOrControl);
  const auto last = std::find_if_not(plain.rbegin(), plain.rend(), isBlankOrControl).base();
  plain = (first < last) ? std::string(first, last) : std::string();

  int errorPos = 0;
  const double value = PlainNumberReading(plain, errorPos);
  if (errorPos != 0) throw ConversionError(text);
  return value;
}

double LocaleNumberReading(const std::string& text) {
  return LocaleNumberReading(text, CurrentSeparators());
}

// Grammar: blanks, an optional sign, then either the word Inf or Nan, or
// digits, optionally "." and digits, optionally "E" or "e", a sign and digits,
// where each run of digits may be empty. Error positions count from 1.
double PlainNumberReading(const std::string& text, int& errorPos) {
  if (text.size() > kLongestReadableText) return Failure(kLongestReadableText + 1, errorPos);
  const std::size_t length = text.size();
  std::size_t i = 0;
  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == length || !(IsDigit(text[i]) || text[i] == '.' || text[i] == 'E' || text[i] == 'e')) {
    return ReadWord(text, i, negative, errorPos);
  }

  // The significand gathers every digit without the leading zeros; each
  // decimal after the mark lowers the exponent by one.
  std::string significand;
  long exponent = 0;
  const auto takeDigit = [&significand](char digit) {
    if (!significand.empty() || digit != '0') significand.push_back(digit);
  };
  for (; i < length && IsDigit(text[i]); ++i) takeDigit(text[i]);
  if (i < length && text[i] == '.') {
    for (++i; i < length && IsDigit(text[i]); ++i) {
      takeDigit(text[i]);
      --exponent;
    }
  }
  if (i < length && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i == length) return Failure(length + 1, errorPos);
    bool negativeExponent = false;
    if (text[i] == '+' || text[i] == '-') negativeExponent = text[i++] == '-';
    long written = 0;
    for (; i < length && IsDigit(text[i]); ++i) {
      written = std::min(written * 10 + (text[i] - '0'), kExponentLimit);
    }
    exponent += negativeExponent ? -written : written;
  }
  if (i < length) return Failure(i + 1, errorPos);

  errorPos = 0;
  const double magnitude = NearestDouble(significand, exponent);
  return negative ? -magnitude : magnitude;
}

}  // namespace kelvox
