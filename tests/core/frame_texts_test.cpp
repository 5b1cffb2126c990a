/*
 * Checks the texts of the read-outs, from the number of decimals and the unit to the cases that
 * show no text, with a decimal comma in force.
 */
#include "app/frame_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/decimal_comma.h"

namespace kelvox {
namespace {

TEST(FrameTexts, ReadOutsWithTheirDecimalsAndUnits) {
  // Has to exist before the table, since the read-outs are formatted while the list of cases is
  // being built.
  const DecimalCommaInForce comma;
  struct Case {
    std::string text, expected;
  };
  // Biomass and its change have eight decimals, nutrient six: 2.5e-7 is less than half of the
  // sixth decimal and shows as zeros.
  for (const Case& c : {Case{BiomassReadOut(0.0046), "0,00460000 g/l"},
                        Case{BiomassReadOut(0.0), "0,00000000 g/l"},
                        Case{BiomassReadOut(12.3456789), "12,34567890 g/l"},
                        Case{NutrientReadOut(0.6), "0,600000 g/l"},
                        Case{NutrientReadOut(2.5e-7), "0,000000 g/l"},
                        Case{TimeReadOut(43.0), "43 h"},
                        Case{TimeReadOut(1.0), "1 h"},
                        Case{ChangeReadOut(0.000123454), "0,00012345 g/l"},
                        Case{ChangeReadOut(-0.0000002), "-0,00000020 g/l"},
                        // Too small for 8 decimals: still written, without a sign.
                        Case{ChangeReadOut(-1e-12), "0,00000000 g/l"},
                        Case{ChangeReadOut(0.0), ""},
                        Case{ChangeReadOut(-0.0), ""},
                        Case{ChangeReadOutExplanation(),
                             "ΔN: the change of the biomass over the last model minute, not over "
                             "the hour shown"}}) {
    EXPECT_EQ(c.text, c.expected);
  }
}

}  // namespace
}  // namespace kelvox
