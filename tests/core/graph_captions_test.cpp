#include "graph/plot/graph_captions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/growth_parameters.h"
#include "tests/core/decimal_comma.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

// Each name between U+2068 and U+2069: the direction controls of a name end
// with it and cannot carry the rest of the title along.
TEST(GraphTitle, NamesTheCultureEachNameIsolated) {
  EXPECT_EQ(GraphTitle("E. coli", "glucose"),
            "Growth of \u2068E. coli\u2069 on \u2068glucose\u2069.");
  EXPECT_EQ(GraphTitle("", "\u05D2\u05DC\u05D5\u05E7\u05D5\u05D6"),
            "Growth of \u2068\u2069 on \u2068\u05D2\u05DC\u05D5\u05E7\u05D5\u05D6\u2069.");
  EXPECT_EQ(GraphTitle("E. coli", "glu\u200Fcose \u202Eevil"),
            "Growth of \u2068E. coli\u2069 on \u2068glu\u200Fcose \u202Eevil\u2069.");
}

struct ModelCaptionCase {
  const char* name;
  double r, m;
  const char* caption;
};

void PrintTo(const ModelCaptionCase& c, std::ostream* out) { *out << c.name; }

// The captions follow the separators in force, here a decimal comma.
class ModelCaptionRows : public testing::TestWithParam<ModelCaptionCase> {
 private:
  DecimalCommaInForce separators_;
};

TEST_P(ModelCaptionRows, NamesTheModelAndItsConstants) {
  const ModelCaptionCase& c = GetParam();
  EXPECT_EQ(ModelCaption(GrowthParameters{0.0046, 0.6, c.r, 0.004, 0.23, c.m}), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ModelCaptionRows,
    testing::Values(ModelCaptionCase{"PlainMonod", 1.35, 0.0,
                                     "Monod model:  r=1,35  a=0,004  γ=0,23"},
                    ModelCaptionCase{"NegativeZeroIsPlain", 1.35, -0.0,
                                     "Monod model:  r=1,35  a=0,004  γ=0,23"},
                    ModelCaptionCase{"Extended", 1.35, 0.25,
                                     "Extended Monod model:  r=1,35  a=0,004  γ=0,23  m=0,25"},
                    ModelCaptionCase{"GeneralNumberText", 0.000001, 0.25,
                                     "Extended Monod model:  r=1E-6  a=0,004  γ=0,23  m=0,25"}),
    RowName<ModelCaptionCase>);

}  // namespace
}  // namespace kelvox
