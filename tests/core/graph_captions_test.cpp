#include "graph/graph_captions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/growth_parameters.h"
#include "tests/core/decimal_comma.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

TEST(GraphTitle, NamesTheCulture) {
  EXPECT_EQ(GraphTitle("E. coli", "glucose"), "Growth of E. coli on glucose.");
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
