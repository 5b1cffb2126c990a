/*
 * Checks three exact conversions between doubles and decimals: the shortest text, the digits
 * rounded to a given precision, and the double nearest to a decimal number. Where the standard
 * library converts floating-point numbers itself, a fixture with a seeded generator sends
 * thousands of values through both and expects equal results. Tables of edge cases with fixed
 * expectations follow and need no such library. Doubles read from decimals are compared by their
 * bits, so even the sign of a zero counts.
 */
#include "params/rules/decimal_conversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "params/rules/double_bits.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Against the standard library's conversions ---------------------------------

// The standard library's to_chars and from_chars are what the exact
// conversions stand in for where a library lacks them: over doubles and
// decimal texts of every kind both give the same digits and bits. (Built with
// such a library, only the rows further down check them.)
#if defined(__cpp_lib_to_chars)
class AgainstTheStandardLibrary : public testing::Test {
 protected:
  // Doubles of every bit pattern, whole numbers, powers of two and their
  // neighbours, and subnormals, in turn.
  double NextDouble(int i) {
    switch (i % 4) {
      case 0:
        // Can also give an infinity or a not-a-number, which the callers compare or skip.
        return DoubleOfBits(random_());
      case 1:
        return static_cast<double>(random_() >> (random_() % 64));
      case 2:
        // The exponent runs from -1074 to 1023, the full span of a double's powers of two. The
        // factor of 1, 2 or 3 can overflow to infinity at the top end.
        return std::ldexp(1.0, static_cast<int>(random_() % 2098) - 1074) * (1 + random_() % 3);
      default:
        // Patterns below this bound have an exponent field of 0, 1 or 2: zero, the subnormals and
        // the smallest normal numbers, where the spacing stops shrinking.
        return DoubleOfBits(random_() % 0x0030000000000000u);
    }
  }

  std::string RandomDigits(int length) {
    // The first digit is never 0, so the length is also the count of significant digits;
    // NearestDouble needs that to judge a number's size.
    std::string digits(1, static_cast<char>('1' + random_() % 9));
    while (static_cast<int>(digits.size()) < length) {
      digits.push_back(static_cast<char>('0' + random_() % 10));
    }
    return digits;
  }

  // The fixed seed makes a failure repeatable. Each test gets a new fixture, so its values don't
  // depend on which tests ran before.
  std::mt19937_64 random_{20261225};
};

TEST_F(AgainstTheStandardLibrary, ShortestText) {
  for (int i = 0; i < 40000; ++i) {
    const double x = NextDouble(i);
    if (std::isnan(x)) continue;  // the sign of a not-a-number is the processor's
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, x);
    // to_chars writes no terminating null, so the end of the text comes from the returned pointer.
    ASSERT_EQ(ExactShortestText(x), std::string(buffer, written.ptr)) << std::hexfloat << x;
  }
}

TEST_F(AgainstTheStandardLibrary, RoundedDigits) {
  for (int i = 0; i < 40000; ++i) {
    const double x = std::fabs(NextDouble(i));
    if (!std::isfinite(x) || x == 0) continue;
    // No double has more than 767 significant digits, so 770 also checks the zeros padded after
    // the last exact digit.
    const int precision = i % 100 == 0 ? 770 : 1 + static_cast<int>(random_() % 30);
    char buffer[800];
    // The scientific format counts the digits after the point, hence one less than the significant
    // digits wanted.
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision - 1);
    const std::string text(buffer, written.ptr);
    std::string digits;
    for (const char c : text.substr(0, text.find('e'))) {
      // Without the point, "1.25e-01" leaves the digits "125", and the exponent -1 is that of the
      // first digit.
      if (c != '.') digits.push_back(c);
    }
    const DecimalDigits exact = ExactRoundedDigits(x, precision);
    ASSERT_EQ(exact.digits, digits) << text;
    ASSERT_EQ(exact.exponent, std::stoi(text.substr(text.find('e') + 1))) << text;
  }
}

// Significands of up to 255 digits, as the number reading passes them, with
// exponents that reach beyond both ends of the range.
TEST_F(AgainstTheStandardLibrary, NearestDouble) {
  for (int i = 0; i < 40000; ++i) {
    const int length = 1 + static_cast<int>(random_() % (i % 10 == 0 ? 255 : 20));
    const std::string significand = RandomDigits(length);
    // Taking the length off keeps length + exponent between -360 and 339 however many digits there
    // are, so long significands reach underflow and overflow too.
    const long exponent = static_cast<long>(random_() % 700) - 360 - length;
    const std::string text = significand + "e" + std::to_string(exponent);
    double expected = 0.0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), expected);
    // from_chars leaves the value unchanged when out of range, so the side is worked out here. The
    // number lies below ten to the power length + exponent: 5 digits with exponent 320 give 325,
    // an overflow, while a sum of 0 or less can only be an underflow.
    if (read.ec == std::errc::result_out_of_range) expected = length + exponent > 0 ? kInf : 0.0;
    ASSERT_EQ(BitsOf(ExactNearestDouble(significand, exponent)), BitsOf(expected)) << text;
  }
}
#endif

// ---- Cases with their digits -----------------------------------------------------

struct ShortestCase {
  const char* name;
  double x;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and shows the row readably in failure
// messages.
void PrintTo(const ShortestCase& c, std::ostream* os) { *os << c.name << ": " << c.text; }

class ExactShortestTextRows : public testing::TestWithParam<ShortestCase> {};

TEST_P(ExactShortestTextRows, AsTheStandardLibraryWritesIt) {
  EXPECT_EQ(ExactShortestText(GetParam().x), GetParam().text);
}

// The double in the first row lies exactly 8388608 below 1e23, halfway to its upper neighbour.
// "1e+23" still reads back to it because its significand is even. Plain notation wins a tie in
// length: "0.001" is as long as "1e-03", but "1e-04" beats "0.0001".
INSTANTIATE_TEST_SUITE_P(
    Values, ExactShortestTextRows,
    testing::Values(
        ShortestCase{"NearestToTenToThe23", 0x1.52d02c7e14af6p+76, "1e+23"},
        ShortestCase{"SmallestSubnormal", 0x1p-1074, "5e-324"},
        // A power of two: the doubles below lie closer, and so does the halfway point.
        ShortestCase{"SmallestNormal", 0x1p-1022, "2.2250738585072014e-308"},
        ShortestCase{"NextAboveSmallestNormal", 0x1.0000000000001p-1022, "2.225073858507202e-308"},
        ShortestCase{"PowerOfTwoBelow", 0x1p-1000, "9.332636185032189e-302"},
        ShortestCase{"PowerOfTwoAbove", 0x1p+970, "9.9792015476736e+291"},
        ShortestCase{"Largest", 0x1.fffffffffffffp+1023, "1.7976931348623157e+308"},
        // Whole numbers in plain notation show all their digits.
        ShortestCase{"WholeWithAllItsDigits", 0x1.ac53a7e04bcdap+66, "123456789012345683968"},
        ShortestCase{"TwoToThe63", 0x1p+63, "9223372036854775808"},
        ShortestCase{"TwoToThe53", 0x1p+53, "9007199254740992"},
        ShortestCase{"ExponentShorter", 0x1.1c37937e08p+53, "1e+16"},
        ShortestCase{"PlainAsLongAsExponent", 0.001, "0.001"},
        ShortestCase{"ExponentOfTwoDigits", 1e-4, "1e-04"}, ShortestCase{"Negative", -2.5, "-2.5"},
        ShortestCase{"NegativeZero", -0.0, "-0"}, ShortestCase{"NegativeInfinity", -kInf, "-inf"},
        ShortestCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "nan"}),
    RowName<ShortestCase>);

struct RoundedCase {
  const char* name;
  double x;
  int precision;
  const char* digits;
  // The power of ten of the first digit: "12" with -1 means 0.12.
  int exponent;
};

void PrintTo(const RoundedCase& c, std::ostream* os) { *os << c.name << ": " << c.digits; }

class ExactRoundedDigitsRows : public testing::TestWithParam<RoundedCase> {};

TEST_P(ExactRoundedDigitsRows, HalvesGoToEven) {
  const DecimalDigits rounded = ExactRoundedDigits(GetParam().x, GetParam().precision);
  EXPECT_EQ(rounded.digits, GetParam().digits);
  EXPECT_EQ(rounded.exponent, GetParam().exponent);
}

// The halves are exact in binary, so they are true ties: 0.125 lies between 0.12 and 0.13 and goes
// to the even 12. 9.5 rounds up to 10, which must come back as "1" with the exponent raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Values, ExactRoundedDigitsRows,
    testing::Values(RoundedCase{"HalfDown", 0.125, 2, "12", -1},
                    RoundedCase{"HalfUp", 0.375, 2, "38", -1},
                    RoundedCase{"HalfToEvenTwo", 2.5, 1, "2", 0},
                    RoundedCase{"HalfToEvenFour", 3.5, 1, "4", 0},
                    RoundedCase{"CarryAddsADigit", 9.5, 1, "1", 1},
                    RoundedCase{"SmallestSubnormal", 0x1p-1074, 3, "494", -324},
                    RoundedCase{"PaddedWithZeros", 0.5, 4, "5000", -1},
                    RoundedCase{"NearestToTenToThe23", 0x1.52d02c7e14af6p+76, 17,
                                "99999999999999992", 22}),
    RowName<RoundedCase>);

struct NearestCase {
  const char* name;
  const char* significand;
  // Scales the significand as a whole number, unlike the exponent in RoundedCase: "12" with -1
  // means 1.2.
  long exponent;
  double x;
};

void PrintTo(const NearestCase& c, std::ostream* os) {
  *os << c.name << ": " << c.significand << "e" << c.exponent;
}

class ExactNearestDoubleRows : public testing::TestWithParam<NearestCase> {};

TEST_P(ExactNearestDoubleRows, CorrectlyRounded) {
  EXPECT_EQ(BitsOf(ExactNearestDouble(GetParam().significand, GetParam().exponent)),
            BitsOf(GetParam().x));
}

// 9007199254740993 is 2^53 + 1, midway between two doubles, and goes down to the even one;
// 9007199254740995 goes up for the same reason. The pairs around half the smallest subnormal and
// around the overflow threshold differ by one in the last digit, so cutting the significand short
// would give a wrong result.
INSTANTIATE_TEST_SUITE_P(
    Values, ExactNearestDoubleRows,
    testing::Values(
        NearestCase{"HalfToEvenBelow", "9007199254740993", 0, 0x1p+53},
        NearestCase{"HalfToEvenAbove", "9007199254740995", 0, 0x1.0000000000002p+53},
        NearestCase{"TenthIsNotExact", "1", -1, 0x1.999999999999ap-4},
        NearestCase{"TenToThe23", "1", 23, 0x1.52d02c7e14af6p+76},
        NearestCase{"LargestSubnormal", "22250738585072011", -324, 0x0.fffffffffffffp-1022},
        NearestCase{"JustAboveHalfTheSmallest", "24703282292062328", -340, 0x1p-1074},
        NearestCase{"JustBelowHalfTheSmallest", "24703282292062327", -340, 0.0},
        NearestCase{"JustBelowTheLargestsHalfway", "17976931348623158", 292,
                    0x1.fffffffffffffp+1023},
        NearestCase{"JustAboveTheLargestsHalfway", "17976931348623159", 292, kInf},
        NearestCase{"FarBeyond", "1", 400, kInf}, NearestCase{"FarBelow", "1", -400, 0.0},
        NearestCase{"NoDigits", "", 0, 0.0}),
    RowName<NearestCase>);

}  // namespace
}  // namespace kelvox
