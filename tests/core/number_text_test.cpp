/*
 * Checks the turning of numbers into text and back, and the separators both directions depend on.
 * GeneralNumberText and FixedPointText write a number, LocaleNumberReading reads one with given
 * separators or raises ConversionError, and PlainNumberReading reads with a dot and reports an
 * error position instead. ReduceSeparatorSetting turns a system setting into one usable character,
 * and SeparatorsFromSettings builds the pair from two settings. Calls without separators use a
 * process-wide pair, which the last fixture saves and restores.
 */
#include "params/rules/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "params/rules/double_bits.h"
#include "params/rules/separators.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Decimal separator first, thousands separator second. The Arabic marks take two bytes each in
// UTF-8, so they catch code that treats a separator as a single char.
const NumberSeparators kDotComma{".", ","};
const NumberSeparators kCommaDot{",", "."};
const NumberSeparators kCommaBlank{",", " "};
const NumberSeparators kArabic{"\u066B", "\u066C"};

// The same double to the bit, so that -0 differs from 0; any not-a-number
// matches any other.
testing::AssertionResult SameDouble(double actual, double expected) {
  // Not-a-number comes in many bit patterns, so it has to be settled before the bits are compared.
  if (std::isnan(actual) && std::isnan(expected)) return testing::AssertionSuccess();
  if (BitsOf(actual) == BitsOf(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "got " << actual << (std::signbit(actual) ? " (sign set)" : "") << ", expected "
         << expected << (std::signbit(expected) ? " (sign set)" : "");
}

// The text a row expects with DS ".", written with another decimal separator.
std::string WithDecimal(std::string text, const std::string& decimal) {
  // A text has at most one mark, so replacing the first is enough; texts such as "100" or "1E15"
  // come back unchanged. The replacement may be longer than the mark it replaces.
  if (const std::size_t mark = text.find('.'); mark != std::string::npos)
    text.replace(mark, 1, decimal);
  return text;
}

// ---- General number text ---------------------------------------------------

struct GeneralCase {
  const char* name;
  double x;
  const char* text;  // with DS "."
};

// Rows show as their case, in test names and failures.
void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name << " (\"" << c.text << "\")"; }

class GeneralNumberTextRows : public testing::TestWithParam<GeneralCase> {};

// The thousands separators differ as well, but must never appear: long integers are written
// without grouping.
TEST_P(GeneralNumberTextRows, WithEachDecimalSeparator) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(GeneralNumberText(c.x, kDotComma), c.text);
  EXPECT_EQ(GeneralNumberText(c.x, kCommaDot), WithDecimal(c.text, ","));
  EXPECT_EQ(GeneralNumberText(c.x, kArabic), WithDecimal(c.text, "\u066B"));
}

// A double is written with up to 15 significant digits and no trailing zeros, so 0.1 + 0.2 shows
// as 0.3. Plain form runs from 0.00001 to below 1E15, with exponent form on both sides. The form
// is chosen after rounding: 999999999999999.9 has 15 digits before its mark, rounds up to
// 1000000000000000 and therefore shows as 1E15. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralNumberTextRows,
    testing::Values(
        GeneralCase{"Biomass", 0.0046, "0.0046"}, GeneralCase{"Nutrient", 0.6, "0.6"},
        GeneralCase{"SmallestPlain", 1e-5, "0.00001"},
        GeneralCase{"SmallestPlainWithDigits", 1.234e-5, "0.00001234"},
        GeneralCase{"LargestExponentForm", 1e-6, "1E-6"},
        GeneralCase{"SmallExponentForm", 1.5e-7, "1.5E-7"},
        GeneralCase{"OneThird", 1.0 / 3, "0.333333333333333"},
        GeneralCase{"TwoThirdsRoundsUp", 2.0 / 3, "0.666666666666667"},
        GeneralCase{"SumShowsFifteenDigits", 0.1 + 0.2, "0.3"}, GeneralCase{"Hundred", 100, "100"},
        GeneralCase{"FifteenDigitInteger", 123456789012345, "123456789012345"},
        GeneralCase{"TenToTheFifteen", 1e15, "1E15"},
        GeneralCase{"SixteenDigitInteger", 1234567890123456, "1.23456789012346E15"},
        GeneralCase{"Large", 2.5e20, "2.5E20"}, GeneralCase{"Negative", -0.5, "-0.5"},
        GeneralCase{"NegativeZero", -0.0, "0"}, GeneralCase{"Zero", 0.0, "0"},
        GeneralCase{"RoundingRaisesExponent", 999999999999999.9, "1E15"},
        GeneralCase{"NegativeExponentForm", -1.5e-7, "-1.5E-7"},
        // Exact binary halves at the 16th digit: halves to even would keep ...562 and ...344.
        GeneralCase{"ExactHalfAwayFromZero", 2.384185791015625e-7, "2.38418579101563E-7"},
        GeneralCase{"ExactHalfInteger", 123456789012344.5, "123456789012345"},
        GeneralCase{"SmallestSubnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
        GeneralCase{"Largest", 1.7976931348623157e308, "1.79769313486232E308"}),
    RowName<GeneralCase>);

// Positive infinity carries a plus sign, which finite numbers do not get. The last line goes
// through the overload for float.
TEST(GeneralNumberText, SpecialValues) {
  EXPECT_EQ(GeneralNumberText(kNan, kDotComma), "Nan");
  EXPECT_EQ(GeneralNumberText(kInfinity, kDotComma), "+Inf");
  EXPECT_EQ(GeneralNumberText(-kInfinity, kDotComma), "-Inf");
  EXPECT_EQ(GeneralNumberText(std::numeric_limits<float>::infinity(), kDotComma), "+Inf");
}

struct SingleCase {
  const char* name;
  float x;
  const char* text;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name << " (\"" << c.text << "\")"; }

class GeneralNumberTextSingleRows : public testing::TestWithParam<SingleCase> {};

// The parameter is a float, which selects the overload with ten digits instead of fifteen.
TEST_P(GeneralNumberTextSingleRows, UsesTenDigits) {
  EXPECT_EQ(GeneralNumberText(GetParam().x, kDotComma), GetParam().text);
}

// 1234567890 is no float; the nearest one is 1234567936, and all ten of its digits are shown. 1e10
// would need eleven and moves to exponent form. -2^-20 is -9.5367431640625E-7, cut to ten digits
// by rounding down.
INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralNumberTextSingleRows,
    testing::Values(SingleCase{"Maintenance", 0.25f, "0.25"},
                    // 0.100000001490116... : ten digits show the single-precision error.
                    SingleCase{"OneTenth", 0.1f, "0.1000000015"},
                    SingleCase{"TenDigitInteger", 1234567890.0f, "1234567936"},
                    SingleCase{"TenToTheTen", 1e10f, "1E10"},
                    SingleCase{"SmallNegative", -0x1p-20f, "-9.536743164E-7"}),
    RowName<SingleCase>);

// ---- Fixed-point text ------------------------------------------------------

struct FixedCase {
  const char* name;
  double x;
  int decimals;
  const char* text;  // with DS "."
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.name << " (" << c.decimals << " decimals, \"" << c.text << "\")";
}

class FixedPointTextRows : public testing::TestWithParam<FixedCase> {};

// With 0 decimals there is no separator in the text, so all three calls must give the same result.
TEST_P(FixedPointTextRows, WithEachDecimalSeparator) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FixedPointText(c.x, c.decimals, kDotComma), c.text);
  EXPECT_EQ(FixedPointText(c.x, c.decimals, kCommaDot), WithDecimal(c.text, ","));
  EXPECT_EQ(FixedPointText(c.x, c.decimals, kArabic), WithDecimal(c.text, "\u066B"));
}

// Rounding looks at the exact binary value, with halves away from zero: 0.125 is an exact half and
// gives 0.13, while 1.005 is stored as 1.00499... and gives 1.00. The double for 0.005 lies
// slightly above the half, so it gives 0.01. A carry may add a digit: 999.9996 becomes 1000.000.
// The sign is dropped if only zeros remain, as with -0.004, but kept for -0.01.
INSTANTIATE_TEST_SUITE_P(
    Examples, FixedPointTextRows,
    testing::Values(
        FixedCase{"Biomass", 0.11577466039193525, 8, "0.11577466"},
        FixedCase{"BiomassChange", 5.209958485154042e-06, 8, "0.00000521"},
        FixedCase{"NutrientKeepsZeros", 0.6, 6, "0.600000"},
        FixedCase{"NoDecimalsNoSeparator", 43, 0, "43"},
        FixedCase{"HalfAwayFromZero", 0.125, 2, "0.13"},
        FixedCase{"HalfToWholeNumber", 2.5, 0, "3"}, FixedCase{"NegativeHalf", -2.5, 0, "-3"},
        FixedCase{"HalfOfOne", 0.5, 0, "1"}, FixedCase{"ExactDecimals", 0.5, 2, "0.50"},
        FixedCase{"NoExponent", 1e20, 2, "100000000000000000000.00"},
        FixedCase{"AllIntegerDigitsExact", 1180591620717411303424.0, 0, "1180591620717411303424"},
        // The doubles nearest to 1.005 and 0.125 lie just below the half.
        FixedCase{"JustBelowHalf", 1.005, 2, "1.00"},
        FixedCase{"JustBelowEighth", 0.12499999999999999, 2, "0.12"},
        FixedCase{"FirstDigitBeyondDecidesUp", 0.005, 2, "0.01"},
        FixedCase{"FirstDigitBeyondDecidesDown", 0.0049, 2, "0.00"},
        FixedCase{"FarBelowLastDecimal", 0.00004, 2, "0.00"},
        FixedCase{"CarryIntoNewDigit", 999.9996, 3, "1000.000"},
        FixedCase{"NegativeRoundsToZero", -0.004, 2, "0.00"},
        FixedCase{"TinyNegative", -1e-10, 8, "0.00000000"},
        FixedCase{"NegativeRoundsAwayFromZero", -0.005, 2, "-0.01"},
        FixedCase{"NegativeZero", -0.0, 2, "0.00"}, FixedCase{"ZeroNoDecimals", 0.0, 0, "0"},
        FixedCase{"TimeReadOut", 17.0, 0, "17"},
        FixedCase{"SubnormalToZero", 4.9406564584124654e-324, 8, "0.00000000"}),
    RowName<FixedCase>);

// Infinity and not-a-number ignore the number of decimals.
TEST(FixedPointText, SpecialValues) {
  EXPECT_EQ(FixedPointText(kNan, 2, kDotComma), "Nan");
  EXPECT_EQ(FixedPointText(kInfinity, 8, kDotComma), "+Inf");
  EXPECT_EQ(FixedPointText(-kInfinity, 0, kDotComma), "-Inf");
}

// The exact value of the double 0.1 has 55 decimals, so with "0." it fills 57 characters; the rest
// up to 2 + 1100 must be zeros. No double has more than 1074 decimals, so 1100 also reaches beyond
// the longest.
TEST(FixedPointText, DecimalsBeyondAnyDoublesDigitsAreZeros) {
  const std::string text = FixedPointText(0.1, 1100, kDotComma);
  ASSERT_EQ(text.size(), 1102u);
  EXPECT_EQ(text.substr(0, 57), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(text.find_first_not_of('0', 57), std::string::npos);
}

// ---- Locale number reading -------------------------------------------------

struct ReadingCase {
  const char* name;
  std::string text;
  NumberSeparators separators;
  // Unused in the table of failures, where the rows just carry 0.
  double value;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << c.name << " (\"" << c.text << "\" with \"" << c.separators.decimal << "\" and \""
      << c.separators.thousands << "\")";
}

class LocaleNumberReadingRows : public testing::TestWithParam<ReadingCase> {};

TEST_P(LocaleNumberReadingRows, ReadsTheNumber) {
  const ReadingCase& c = GetParam();
  EXPECT_TRUE(SameDouble(LocaleNumberReading(c.text, c.separators), c.value));
}

// The accepted forms are generous: missing digits count as zero, so "." and "e3" give 0, and "1e+"
// gives 1. Blanks, tabs and line breaks around the number are skipped. Too large a number becomes
// infinity instead of an error, and "-0" keeps its sign, which SameDouble checks. The same forms
// are tried with a dot and with a comma, since the separator must not change the rules.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LocaleNumberReadingRows,
    testing::Values(ReadingCase{"Dot_Biomass", "0.0046", kDotComma, 0.0046},
                    ReadingCase{"Dot_BlanksAround", "  1.5 ", kDotComma, 1.5},
                    ReadingCase{"Dot_TabsAndLineBreaksAround", "\t1.5\r\n", kDotComma, 1.5},
                    ReadingCase{"Dot_PlusSign", "+5", kDotComma, 5},
                    ReadingCase{"Dot_NoIntegerDigits", "-.5", kDotComma, -0.5},
                    ReadingCase{"Dot_NoDecimals", "5.", kDotComma, 5},
                    ReadingCase{"Dot_Exponent", "1.5e3", kDotComma, 1500},
                    ReadingCase{"Dot_ExponentSignOnly", "1e+", kDotComma, 1},
                    ReadingCase{"Dot_MarkOnly", ".", kDotComma, 0},
                    ReadingCase{"Dot_ExponentOnly", "e3", kDotComma, 0},
                    ReadingCase{"Dot_Infinity", "inf", kDotComma, kInfinity},
                    ReadingCase{"Dot_NegativeInfinity", "-INF", kDotComma, -kInfinity},
                    ReadingCase{"Dot_Overflow", "1e999", kDotComma, kInfinity},
                    ReadingCase{"Dot_NotANumber", "nan", kDotComma, kNan},
                    ReadingCase{"Dot_NegativeZero", "-0", kDotComma, -0.0},
                    ReadingCase{"Comma_Biomass", "0,0046", kCommaDot, 0.0046},
                    ReadingCase{"Comma_BlanksAround", "  1,5 ", kCommaDot, 1.5},
                    ReadingCase{"Comma_PlusSign", "+5", kCommaDot, 5},
                    ReadingCase{"Comma_NoIntegerDigits", "-,5", kCommaDot, -0.5},
                    ReadingCase{"Comma_NoDecimals", "5,", kCommaDot, 5},
                    ReadingCase{"Comma_Exponent", "1,5e3", kCommaDot, 1500},
                    ReadingCase{"Comma_ExponentSignOnly", "1e+", kCommaDot, 1},
                    ReadingCase{"Comma_MarkOnly", ",", kCommaDot, 0},
                    ReadingCase{"Comma_ExponentOnly", "e3", kCommaDot, 0},
                    ReadingCase{"Comma_Infinity", "inf", kCommaDot, kInfinity},
                    ReadingCase{"Comma_NegativeInfinity", "-INF", kCommaDot, -kInfinity},
                    ReadingCase{"Comma_Overflow", "1e999", kCommaDot, kInfinity},
                    ReadingCase{"Comma_NotANumber", "nan", kCommaDot, kNan},
                    ReadingCase{"BlankThousands_Number", "1,5", kCommaBlank, 1.5},
                    ReadingCase{"Arabic_TwoByteSeparator", "1\u066B5", kArabic, 1.5}),
    RowName<ReadingCase>);

class LocaleNumberReadingFailures : public testing::TestWithParam<ReadingCase> {};

TEST_P(LocaleNumberReadingFailures, RaisesTheConversionError) {
  const ReadingCase& c = GetParam();
  EXPECT_THROW(LocaleNumberReading(c.text, c.separators), ConversionError);
}

// A thousands separator is refused rather than skipped: with the comma in that role "0,0046" fails
// instead of being read as 46. If the blank is the thousands separator, blanks around the number
// fail too, although they are trimmed otherwise. A no-break space is never trimmed. "1e" fails
// while "1e+" is accepted, and "inf" is known but the full word is not.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, LocaleNumberReadingFailures,
    testing::Values(ReadingCase{"Dot_CommaIsThousands", "0,0046", kDotComma, 0},
                    ReadingCase{"Dot_Grouped", "1,000.5", kDotComma, 0},
                    ReadingCase{"Dot_EndsAfterExponentMark", "1e", kDotComma, 0},
                    ReadingCase{"Dot_BlankInside", "5 5", kDotComma, 0},
                    ReadingCase{"Dot_BlankAfterSign", "- 5", kDotComma, 0},
                    ReadingCase{"Dot_Hexadecimal", "0x10", kDotComma, 0},
                    ReadingCase{"Dot_LongWord", "Infinity", kDotComma, 0},
                    ReadingCase{"Dot_BlanksOnly", "   ", kDotComma, 0},
                    ReadingCase{"Dot_Empty", "", kDotComma, 0},
                    ReadingCase{"Dot_TypographicSpaceNotTrimmed", "1.5\u00A0", kDotComma, 0},
                    ReadingCase{"Comma_DotIsThousands", "0.0046", kCommaDot, 0},
                    ReadingCase{"Comma_SecondMark", "1,5,5", kCommaDot, 0},
                    ReadingCase{"Comma_Grouped", "1.000,5", kCommaDot, 0},
                    ReadingCase{"Comma_EndsAfterExponentMark", "1e", kCommaDot, 0},
                    ReadingCase{"Comma_BlankInside", "5 5", kCommaDot, 0},
                    ReadingCase{"Comma_BlankAfterSign", "- 5", kCommaDot, 0},
                    ReadingCase{"Comma_Hexadecimal", "0x10", kCommaDot, 0},
                    ReadingCase{"Comma_LongWord", "Infinity", kCommaDot, 0},
                    ReadingCase{"Comma_BlanksOnly", "   ", kCommaDot, 0},
                    ReadingCase{"BlankThousands_LeadingBlank", " 1,5", kCommaBlank, 0},
                    ReadingCase{"BlankThousands_TrailingBlank", "1,5 ", kCommaBlank, 0},
                    ReadingCase{"Arabic_Dot", "1.5", kArabic, 0}),
    RowName<ReadingCase>);

// The blanks and the tab belong to the quoted text, so trimming for the reading must not reach the
// message.
TEST(LocaleNumberReading, ErrorQuotesTheUntouchedText) {
  try {
    LocaleNumberReading(" 1,5x\t", kCommaDot);
    FAIL() << "no ConversionError";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "\" 1,5x\t\" is an invalid float");
  }
}

// The message is read as a C string; a NUL of the text must not cut it short.
TEST(LocaleNumberReading, ErrorShowsANulAsTheReplacementCharacter) {
  try {
    // The length of 3 is needed because a std::string made from a bare literal would end at the
    // NUL. The literal is split because "\05" would be read as one octal escape.
    LocaleNumberReading(std::string("1\0"
                                    "5",
                                    3),
                        kCommaDot);
    FAIL() << "no ConversionError";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(),
                 "\"1\xEF\xBF\xBD"
                 "5\" is an invalid float");
  }
}

// Invisible characters would hide or reorder the words of the message; they
// show as their codes.
TEST(LocaleNumberReading, ErrorShowsInvisibleCharactersAsTheirCodes) {
  // The literals are split after an escape because a hexadecimal escape has no fixed length: a
  // following 0, 5 or 1 would be taken as part of it. A code replaces its character in place, so
  // the message shows where in the text it stood.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"\xE2\x80\x8F"
       "0,3",
       "\"<U+200F>0,3\" is an invalid float"},
      {"1\xE2\x80\x8B"
       "5",
       "\"1<U+200B>5\" is an invalid float"},
      {"\xE2\x80\xAE"
       "5.1\xE2\x81\xA9\xEF\xBB\xBF",
       "\"<U+202E>5.1<U+2069><U+FEFF>\" is an invalid float"},
      {"\xC2\xAD\xD8\x9C"
       "1x",
       "\"<U+00AD><U+061C>1x\" is an invalid float"},
      // Letters beyond ASCII stay as they are.
      {"\xC2\xBA"
       "5",
       "\"\xC2\xBA"
       "5\" is an invalid float"},
  };
  for (const auto& c : cases) {
    try {
      LocaleNumberReading(c.text, kCommaDot);
      ADD_FAILURE() << "no ConversionError for " << c.text;
    } catch (const ConversionError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// ---- Plain number reading --------------------------------------------------

struct PlainCase {
  const char* name;
  std::string text;
  double value;
  // 0 when the whole text was read, otherwise the position of the first bad character counted from
  // 1. A text that ends too early gives its length + 1.
  int errorPos;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name << " (\"" << c.text << "\")"; }

class PlainNumberReadingRows : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumberReadingRows, ValueAndErrorPosition) {
  const PlainCase& c = GetParam();
  // -1 is no valid result, so a reading that forgets to set the position is noticed.
  int errorPos = -1;
  const double value = PlainNumberReading(c.text, errorPos);
  EXPECT_EQ(errorPos, c.errorPos);
  EXPECT_TRUE(SameDouble(value, c.value));
}

// Examples of the position: "1.35 (per hour)" stops at the blank, 5, and "1E" lacks its digits at
// 3. Unlike in the locale reading, blanks are skipped only in front, and neither a tab nor a
// trailing blank is accepted. Too large or too small a number is no error and gives infinity or a
// zero with its sign. Exponents of 200 digits must not wrap round. 254 zeros and a 7 make 255
// characters, the longest text that is read; anything longer fails at 256 whatever it holds.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNumberReadingRows,
    testing::Values(
        PlainCase{"Empty", "", 0, 1}, PlainCase{"SignOnly", "+", 0, 2},
        PlainCase{"EndsAfterExponentMark", "1E", 0, 3},
        PlainCase{"EndsAfterExponentSign", "1e+", 1, 0}, PlainCase{"LeadingBlanks", "   12", 12, 0},
        PlainCase{"LeadingTabNotSkipped", "\t12", 0, 1}, PlainCase{"TrailingBlank", "1.35 ", 0, 5},
        PlainCase{"Unit", "1.35 (per hour)", 0, 5}, PlainCase{"SecondMark", "1.2.3", 0, 4},
        PlainCase{"LetterAfterExponentMark", "1Ex", 0, 3},
        PlainCase{"LetterAfterExponentSign", "1E+x", 0, 4},
        PlainCase{"MarkInExponent", "1e5.5", 0, 4}, PlainCase{"Hexadecimal", "0x10", 0, 2},
        PlainCase{"BlankAfterSign", "- 5", 0, 2}, PlainCase{"Comma", "1,5", 0, 2},
        PlainCase{"BlanksOnly", "  ", 0, 3}, PlainCase{"Infinity", "InF", kInfinity, 0},
        PlainCase{"NegativeInfinity", "  -inf", -kInfinity, 0},
        PlainCase{"NotANumber", "NaN", kNan, 0}, PlainCase{"SignedNotANumber", "-nan", kNan, 0},
        PlainCase{"WordTooLong", "Infinity", 0, 4}, PlainCase{"WordCutShort", "in", 0, 3},
        PlainCase{"WordMismatch", "-inx", 0, 4}, PlainCase{"NoWord", "abc", 0, 1},
        PlainCase{"NegativeZero", "-0", -0.0, 0}, PlainCase{"NegativeMarkOnly", "-.", -0.0, 0},
        PlainCase{"Overflow", "1e400", kInfinity, 0},
        PlainCase{"NegativeOverflow", "-1e400", -kInfinity, 0},
        PlainCase{"Underflow", "1e-400", 0, 0}, PlainCase{"NegativeUnderflow", "-1e-400", -0.0, 0},
        PlainCase{"BelowHalfTheSmallestSubnormal", "2e-324", 0, 0},
        PlainCase{"SmallestSubnormal", "4.9406564584124654e-324", 4.9406564584124654e-324, 0},
        PlainCase{"LongExponent", "1e" + std::string(200, '9'), kInfinity, 0},
        PlainCase{"LongNegativeExponent", "1e-" + std::string(200, '9'), 0, 0},
        PlainCase{"ZeroWithLongExponent", "0e" + std::string(200, '9'), 0, 0},
        PlainCase{"ExponentBalancesDigits", std::string(250, '1') + "e-249", 1.1111111111111112, 0},
        // 2^53 + 1 lies halfway between two doubles; only the digits far behind
        // decide that it is nearer to 2^53 + 2.
        PlainCase{"HalfwayToEven", "9007199254740993", 9007199254740992.0, 0},
        PlainCase{"JustAboveHalfway", "9007199254740993.000000000000001", 9007199254740994.0, 0},
        PlainCase{"LongestReadable", std::string(254, '0') + "7", 7, 0},
        PlainCase{"TooLong", std::string(255, '0') + "7", 0, 256},
        PlainCase{"TooLongFailsBeforeReading", std::string(300, 'x'), 0, 256}),
    RowName<PlainCase>);

// Every text over a small alphabet up to four characters: the error position
// lies in 0..length+1, and a failed reading gives +0.
TEST(PlainNumberReading, ErrorPositionStaysInRange) {
  // Holds the characters the reading tells apart: blank, signs, mark, a digit, both exponent
  // letters, the letters of "inf" and "nan", and an x that fits nowhere. Four characters are
  // enough for a sign with a whole word.
  const std::string alphabet = " +-.1eEinfax";
  std::vector<std::string> texts{""};
  for (std::size_t begin = 0, length = 1; length <= 4; ++length) {
    // The texts from begin to end are those one character shorter; every one is extended by each
    // of the 12 characters, 22621 texts in all with the empty one. The end is fixed before the
    // loop because push_back lengthens the vector, and may move it, which is why indices are used.
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (char c : alphabet) texts.push_back(texts[i] + c);
    }
    begin = end;
  }
  for (const std::string& text : texts) {
    int errorPos = -1;
    const double value = PlainNumberReading(text, errorPos);
    ASSERT_GE(errorPos, 0) << '"' << text << '"';
    ASSERT_LE(errorPos, static_cast<int>(text.size()) + 1) << '"' << text << '"';
    // A value is left unchecked where the reading succeeded, since it may then be infinite,
    // not-a-number or -0.
    if (errorPos != 0) {
      ASSERT_TRUE(SameDouble(value, 0.0)) << '"' << text << '"';
    }
  }
}

// ---- Separators --------------------------------------------------------------

struct ReductionCase {
  const char* name;
  std::string setting;
  // Given back when the setting holds no usable character.
  std::string fallback;
  std::string separator;
};

void PrintTo(const ReductionCase& c, std::ostream* os) {
  *os << c.name << " (\"" << c.setting << "\" -> \"" << c.separator << "\")";
}

class ReduceSeparatorSettingRows : public testing::TestWithParam<ReductionCase> {};

TEST_P(ReduceSeparatorSettingRows, GivesOneCharacter) {
  const ReductionCase& c = GetParam();
  EXPECT_EQ(ReduceSeparatorSetting(c.setting, c.fallback), c.separator);
}

// A usable single character stays as it is, even a no-break space. In longer settings leading
// blanks and direction marks are skipped, a typographic space becomes a blank and a curly quote an
// apostrophe: two narrow no-break spaces give " ". Digits, signs and the exponent letter are
// refused, as they would be ambiguous inside a number. Control characters and malformed UTF-8 also
// lead to the fallback; "\xC0\xAE" is a dot encoded in too many bytes.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReduceSeparatorSettingRows,
    testing::Values(
        ReductionCase{"Comma", ",", ".", ","}, ReductionCase{"Dot", ".", ",", "."},
        ReductionCase{"Blank", " ", ",", " "},
        ReductionCase{"SingleNoBreakSpaceUnchanged", "\u00A0", ",", "\u00A0"},
        ReductionCase{"SingleNarrowNoBreakSpaceUnchanged", "\u202F", ",", "\u202F"},
        ReductionCase{"SingleTwoByteCharacterUnchanged", "\u066B", ".", "\u066B"},
        ReductionCase{"LeadingBlanksSkipped", "  ,", ".", ","},
        ReductionCase{"TypographicSpaceBecomesBlank", "\u202F\u202F", ",", " "},
        ReductionCase{"ThinSpaceAfterBlank", " \u2009", ",", " "},
        ReductionCase{"FigureSpace", "\u2007x", ",", " "},
        ReductionCase{"RightQuoteBecomesApostrophe", "\u2019 ", ",", "'"},
        ReductionCase{"LeftQuoteBecomesApostrophe", "\u2018\u2018", ",", "'"},
        ReductionCase{"DirectionMarkSkipped", "\u200F,", ".", ","},
        ReductionCase{"FirstCharacterKept", ".,", ",", "."}, ReductionCase{"Empty", "", ".", "."},
        ReductionCase{"BlanksOnly", "   ", ",", ","}, ReductionCase{"Digit", "5", ".", "."},
        ReductionCase{"Minus", "-", ",", ","}, ReductionCase{"Plus", " +", ",", ","},
        ReductionCase{"ExponentLetter", "e", ".", "."},
        ReductionCase{"ControlCharacter", "\t", ",", ","},
        ReductionCase{"NotUtf8", "\xE9", ".", "."}, ReductionCase{"CutUtf8", "\xE2\x80", ",", ","},
        ReductionCase{"OverlongUtf8", "\xC0\xAE", ".", "."}),
    RowName<ReductionCase>);

TEST(SeparatorsFromSettings, FallsBackToDotAndComma) {
  EXPECT_EQ(SeparatorsFromSettings("", ""), kDotComma);
  EXPECT_EQ(SeparatorsFromSettings("1", "\x01"), kDotComma);
  EXPECT_EQ(SeparatorsFromSettings(",", "\u202F"), (NumberSeparators{",", "\u202F"}));
  EXPECT_EQ(SeparatorsFromSettings(" ,", " \u00A0"), kCommaBlank);
}

// The rules without separators use the process-wide ones.
class CurrentSeparatorsTest : public testing::Test {
 protected:
  // The pair is shared by the whole process, so a test that left the comma in force would change
  // the results of later ones. TearDown also runs after a failed assertion.
  void SetUp() override { saved_ = CurrentSeparators(); }
  void TearDown() override { SetCurrentSeparators(saved_); }

 private:
  NumberSeparators saved_;
};

TEST_F(CurrentSeparatorsTest, RulesFollowTheCurrentSeparators) {
  SetCurrentSeparators(kCommaDot);
  EXPECT_EQ(CurrentSeparators(), kCommaDot);
  EXPECT_EQ(GeneralNumberText(0.0046), "0,0046");
  EXPECT_EQ(GeneralNumberText(0.25f), "0,25");
  EXPECT_EQ(FixedPointText(0.5, 2), "0,50");
  EXPECT_EQ(LocaleNumberReading("0,0046"), 0.0046);
  EXPECT_THROW(LocaleNumberReading("0.0046"), ConversionError);

  // Switching back must take effect at once: the text that was read with the comma a moment ago
  // now raises the error.
  SetCurrentSeparators(kDotComma);
  EXPECT_EQ(GeneralNumberText(0.0046), "0.0046");
  EXPECT_THROW(LocaleNumberReading("0,0046"), ConversionError);
}

}  // namespace
}  // namespace kelvox
