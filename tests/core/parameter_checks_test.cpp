/*
 * Checks which message CheckParameters gives for a set of growth parameters, and how
 * ParseParameters turns eight texts into names and numbers before those checks run. The rows start
 * from a valid culture, kDesignedCulture, or its texts, kDefaultTexts, and With and TextsWith
 * replace a single field, so a message can be traced to that field. A failed bound comes back as
 * text, a NaN as an exception. The parsing tests need a decimal comma in force, which their
 * fixture holds during each test.
 */
#include "params/rules/parameter_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "decimal_comma.h"
#include "model/float_rule.h"
#include "model/growth_parameters.h"
#include "params/rules/double_bits.h"
#include "params/rules/number_text.h"
#include "tests/core/cultures.h"
#include "tests/core/row_name.h"

namespace kelvox {

// Found by argument lookup in the parameters' own namespace.
void PrintTo(const GrowthParameters& p, std::ostream* os) {
  *os << "{" << p.N0 << ", " << p.S0 << ", " << p.r << ", " << p.a << ", " << p.gamma << ", " << p.m
      << "}";
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Works on a copy, so rows cannot disturb one another: With(&P::m, -0.25) is the valid culture
// with only m changed.
GrowthParameters With(double GrowthParameters::*field, double value) {
  GrowthParameters p = kDesignedCulture;
  p.*field = value;
  return p;
}

// ---- CheckParameters -------------------------------------------------------

struct CheckCase {
  const char* name;
  GrowthParameters parameters;
  // Picks the bound for m: with true, 0 passes and a negative value fails; with false, 0 fails as
  // well.
  bool zeroAllowed;
  const char* message;  // "" when all checks pass
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  const GrowthParameters& p = c.parameters;
  *os << c.name << " (N0 " << p.N0 << ", S0 " << p.S0 << ", r " << p.r << ", a " << p.a
      << ", gamma " << p.gamma << ", m " << p.m << (c.zeroAllowed ? ", zero m allowed)" : ")");
}

class ParameterChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(ParameterChecks, GiveTheFirstFailingMessage) {
  EXPECT_EQ(CheckParameters(GetParam().parameters, GetParam().zeroAllowed), GetParam().message);
}

using P = GrowthParameters;
constexpr const char* kBiomass = "Initial bacteria biomass must be greater than 0";
constexpr const char* kNutrient = "Initial nutrient concentration must be greater than 0";
constexpr const char* kRate = "Bacteria growth rate must be greater than 0";
constexpr const char* kHalfSat = "Half-saturation constant must be greater than 0";
constexpr const char* kYield = "Growth yield coefficient must be greater than 0";
constexpr const char* kMaintenance = "Maintenance energy must be greater than 0";
// Given only where zero is allowed: m = -0.25 yields this text with zeroAllowed true and
// kMaintenance with false.
constexpr const char* kMaintenanceOrZero = "Maintenance energy must be greater than or equal to 0";

// Rows with several bad values fix the order of the checks: P{1, 0, 0, 1, 1, 1} fails for both S0
// and r, and the nutrient's text is the answer. Negative zero compares equal to 0, so it fails a
// check for greater than 0 but passes one that allows 0. There is no tolerance near zero: the
// smallest subnormal double, about 4.9e-324, passes.
INSTANTIATE_TEST_SUITE_P(
    Table, ParameterChecks,
    testing::Values(
        CheckCase{"Defaults", kDesignedCulture, false, ""},
        CheckCase{"ZeroBiomass", With(&P::N0, 0.0), true, kBiomass},
        CheckCase{"NegativeZeroBiomass", With(&P::N0, -0.0), true, kBiomass},
        CheckCase{"ZeroNutrient", With(&P::S0, 0.0), true, kNutrient},
        CheckCase{"NegativeRate", With(&P::r, -1.35), true, kRate},
        CheckCase{"ZeroHalfSaturation", With(&P::a, 0.0), true, kHalfSat},
        CheckCase{"ZeroYield", With(&P::gamma, 0.0), true, kYield},
        CheckCase{"EverythingZeroReportsTheBiomass", P{0, 0, 0, 0, 0, 0}, true, kBiomass},
        CheckCase{"NutrientBeforeRate", P{1, 0, 0, 1, 1, 1}, true, kNutrient},
        CheckCase{"YieldBeforeMaintenance", P{1, 1, 1, 1, 0, -1}, true, kYield},
        CheckCase{"ZeroMaintenanceNotAllowed", With(&P::m, 0.0), false, kMaintenance},
        CheckCase{"ZeroMaintenanceAllowed", With(&P::m, 0.0), true, ""},
        CheckCase{"NegativeZeroMaintenanceAllowed", With(&P::m, -0.0), true, ""},
        CheckCase{"NegativeZeroMaintenanceNotAllowed", With(&P::m, -0.0), false, kMaintenance},
        CheckCase{"NegativeMaintenanceAllowed", With(&P::m, -0.25), true, kMaintenanceOrZero},
        CheckCase{"NegativeMaintenanceNotAllowed", With(&P::m, -0.25), false, kMaintenance},
        CheckCase{"InfiniteRatePasses", With(&P::r, kInf), false, ""},
        CheckCase{"SmallestPositiveBiomassPasses",
                  With(&P::N0, std::numeric_limits<double>::denorm_min()), false, ""}),
    RowName<CheckCase>);

// An ordered comparison with NaN is false, so a plain test would either let it pass or blame the
// bound; the exception keeps it apart from both.
TEST(ParameterChecks, NotANumberIsAnInvalidOperation) {
  for (double GrowthParameters::*field : {&P::N0, &P::S0, &P::r, &P::a, &P::gamma, &P::m}) {
    for (bool zeroAllowed : {false, true}) {
      EXPECT_THROW(CheckParameters(With(field, kNan), zeroAllowed), FloatingPointError);
    }
  }
  // An earlier failing check answers before the not-a-number is reached.
  EXPECT_EQ(CheckParameters(P{0, kNan, 1, 1, 1, 1}, true), kBiomass);
}

// ---- ParseParameters -------------------------------------------------------

const ParameterTexts kDefaultTexts{
    "Escherichia coli", "glucose", "0,0046", "0,6", "1,35", "0,004", "0,23", "0,25"};

ParameterTexts TextsWith(std::string ParameterTexts::*field, std::string text) {
  ParameterTexts texts = kDefaultTexts;
  texts.*field = std::move(text);
  return texts;
}

struct ParseCase {
  const char* name;
  ParameterTexts texts;
  bool zeroAllowed;
  // Expected contents after the call, also when a check fails, because the numbers are stored
  // before they are checked.
  GrowthParameters parameters;
  const char* bacteriaName;
  const char* nutrientName;
  const char* errorText;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  const ParameterTexts& t = c.texts;
  *os << c.name << " (\"" << t.bacteriaName << "\", \"" << t.nutrientName << "\", \"" << t.bacteria
      << "\", \"" << t.nutrient << "\", \"" << t.growthRate << "\", \"" << t.halfSaturation
      << "\", \"" << t.yieldCoefficient << "\", \"" << t.maintenance << "\""
      << (c.zeroAllowed ? ", zero m allowed)" : ")");
}

// Parameters to the bit, so that -0 differs from 0.
bool SameBits(const GrowthParameters& x, const GrowthParameters& y) {
  const auto bits = [](double v) { return BitsOf(v); };
  return bits(x.N0) == bits(y.N0) && bits(x.S0) == bits(y.S0) && bits(x.r) == bits(y.r) &&
         bits(x.a) == bits(y.a) && bits(x.gamma) == bits(y.gamma) && bits(x.m) == bits(y.m);
}

class ParseParametersRows : public testing::TestWithParam<ParseCase> {
  // GoogleTest makes a new fixture for each test, so this member exists before the body starts and
  // until it ends. Texts such as "0,0046" rely on it to be read as numbers.
  DecimalCommaInForce separators_;
};

TEST_P(ParseParametersRows, StoreAllEightThenCheck) {
  const ParseCase& c = GetParam();
  // Values that no row expects, so an output the call left alone would show. A passing call must
  // also clear an old error text.
  std::string bacteriaName = "earlier", nutrientName = "earlier", errorText = "earlier";
  GrowthParameters parameters{-7, -7, -7, -7, -7, -7};
  ParseParameters(c.texts, c.zeroAllowed, bacteriaName, nutrientName, parameters, errorText);
  EXPECT_PRED2(SameBits, parameters, c.parameters);
  EXPECT_EQ(bacteriaName, c.bacteriaName);
  EXPECT_EQ(nutrientName, c.nutrientName);
  EXPECT_EQ(errorText, c.errorText);
}

using T = ParameterTexts;

// With zero not allowed, empty numbers become 0 for the first four, 0.23 for gamma and 0.25 for m,
// so the biomass check fails with all six stored. Empty maintenance is 0 where zero is allowed. A
// name gets its default only when it is empty; a single blank is kept. Blanks around a number are
// skipped: " 1,0005e3 " is 1.0005 * 1000 = 1000.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseParametersRows,
    testing::Values(
        ParseCase{"Defaults", kDefaultTexts, false, kDesignedCulture, "Escherichia coli", "glucose",
                  ""},
        ParseCase{"EmptyNamesGetDefaults",
                  T{"", "", "0,0046", "0,6", "1,35", "0,004", "0,23", "0,25"}, false,
                  kDesignedCulture, "Some bacteria", "some nutrient", ""},
        ParseCase{"BlankNamesAreKept",
                  T{" ", " ", "0,0046", "0,6", "1,35", "0,004", "0,23", "0,25"}, false,
                  kDesignedCulture, " ", " ", ""},
        ParseCase{"EmptyNumbersGetDefaults", T{"x", "y", "", "", "", "", "", ""}, false,
                  P{0, 0, 0, 0, 0.23, 0.25}, "x", "y", kBiomass},
        ParseCase{"EmptyMaintenanceWithZeroAllowedIsZero", TextsWith(&T::maintenance, ""), true,
                  With(&P::m, 0.0), "Escherichia coli", "glucose", ""},
        ParseCase{"EmptyMaintenanceWithZeroNotAllowedIsTheDefault", TextsWith(&T::maintenance, ""),
                  false, kDesignedCulture, "Escherichia coli", "glucose", ""},
        ParseCase{"NegativeZeroMaintenanceKeepsItsSign", TextsWith(&T::maintenance, "-0"), true,
                  With(&P::m, -0.0), "Escherichia coli", "glucose", ""},
        ParseCase{"FailedCheckStoresTheNumbersRead", TextsWith(&T::yieldCoefficient, "-1"), true,
                  With(&P::gamma, -1.0), "Escherichia coli", "glucose", kYield},
        ParseCase{"BlanksAndExponent", TextsWith(&T::nutrient, " 1,0005e3 "), false,
                  With(&P::S0, 1000.5), "Escherichia coli", "glucose", ""}),
    RowName<ParseCase>);

// Takes over the decimal comma without the rows. Its tests are TEST_F and have no parameter, so
// they must not call GetParam.
class ParseParametersErrors : public ParseParametersRows {};

// Reading stops at a field that is no number: the names, the numbers before it
// are stored, that field and the later ones keep their values.
TEST_F(ParseParametersErrors, NoNumberStopsTheReading) {
  // Finding the error text empty at the end shows that it is cleared even when the reading throws.
  std::string bacteriaName, nutrientName, errorText = "earlier";
  GrowthParameters parameters{-7, -7, -7, -7, -7, -7};
  try {
    // A point is no decimal separator while the comma is in force, so the third number fails after
    // two have been stored.
    ParseParameters(TextsWith(&T::growthRate, "1.35"), false, bacteriaName, nutrientName,
                    parameters, errorText);
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "\"1.35\" is an invalid float");
  }
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_PRED2(SameBits, parameters, (P{0.0046, 0.6, -7, -7, -7, -7}));
  EXPECT_EQ(bacteriaName, "Escherichia coli");
  EXPECT_EQ(nutrientName, "glucose");
  EXPECT_EQ(errorText, "");
}

// The text NaN reads as a number, so there is no conversion error; the fault comes later, when a
// is checked against its bound.
TEST_F(ParseParametersErrors, NotANumberReachingItsCheckIsAnInvalidOperation) {
  std::string bacteriaName, nutrientName, errorText;
  GrowthParameters parameters;
  EXPECT_THROW(ParseParameters(TextsWith(&T::halfSaturation, "NaN"), false, bacteriaName,
                               nutrientName, parameters, errorText),
               FloatingPointError);
  // NaN is unequal even to itself, so an equality test could not confirm it.
  EXPECT_TRUE(std::isnan(parameters.a));
  EXPECT_EQ(parameters.m, 0.25);  // all read before the checks
}

}  // namespace
}  // namespace kelvox
