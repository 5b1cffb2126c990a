#include "graph/plot/column_extremes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/core/row_name.h"

namespace kelvox {
namespace {

struct ThinningCase {
  std::string name;
  std::vector<PlotPoint> points;
  std::vector<PlotPoint> kept;
};

class ColumnExtremesTable : public testing::TestWithParam<ThinningCase> {};

TEST_P(ColumnExtremesTable, KeepsFirstLowestHighestAndLastOfEachColumn) {
  EXPECT_EQ(ColumnExtremes(GetParam().points), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ColumnExtremesTable,
    testing::Values(
        ThinningCase{"empty", {}, {}},
        ThinningCase{"one_point", {{5, 7}}, {{5, 7}}},
        ThinningCase{"one_point_per_column", {{1, 9}, {2, 8}, {3, 9}}, {{1, 9}, {2, 8}, {3, 9}}},
        // Rising through a column: its first and last are its extremes.
        ThinningCase{"rising_column",
                     {{1, 10}, {2, 9}, {2, 8}, {2, 7}, {2, 6}, {3, 5}},
                     {{1, 10}, {2, 9}, {2, 6}, {3, 5}}},
        // Down to 12 and up to 3 inside column 4, in that order, ending at 8.
        ThinningCase{"down_then_up",
                     {{4, 5}, {4, 9}, {4, 12}, {4, 7}, {4, 3}, {4, 6}, {4, 8}, {5, 8}},
                     {{4, 5}, {4, 12}, {4, 3}, {4, 8}, {5, 8}}},
        // Up first: the highest comes before the lowest.
        ThinningCase{"up_then_down",
                     {{4, 5}, {4, 2}, {4, 6}, {4, 11}, {4, 4}},
                     {{4, 5}, {4, 2}, {4, 11}, {4, 4}}},
        // A flat stretch keeps one point per column.
        ThinningCase{"flat", {{1, 4}, {1, 4}, {1, 4}, {2, 4}, {2, 4}}, {{1, 4}, {2, 4}}},
        // The same column met again later is a run of its own.
        ThinningCase{"column_met_twice",
                     {{1, 1}, {1, 3}, {2, 2}, {1, 5}, {1, 0}},
                     {{1, 1}, {1, 3}, {2, 2}, {1, 5}, {1, 0}}}),
    RowName<ThinningCase>);

class StraightPointsTable : public testing::TestWithParam<ThinningCase> {};

TEST_P(StraightPointsTable, DropsOnlyPointsOnTheLineBetweenTheirNeighbours) {
  EXPECT_EQ(WithoutStraightThroughPoints(GetParam().points), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, StraightPointsTable,
    testing::Values(
        ThinningCase{"empty", {}, {}},
        ThinningCase{"two_points", {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}},
        ThinningCase{"flat_run", {{1, 4}, {2, 4}, {3, 4}, {4, 4}}, {{1, 4}, {4, 4}}},
        ThinningCase{"diagonal_then_corner",
                     {{0, 0}, {1, 1}, {2, 2}, {3, 2}},
                     {{0, 0}, {2, 2}, {3, 2}}},
        // Up a column and back down it: the turning point stays.
        ThinningCase{"turning_back", {{5, 9}, {5, 3}, {5, 7}}, {{5, 9}, {5, 3}, {5, 7}}},
        // On the line, but beyond the next point: the curve turns back there.
        ThinningCase{"overshoot", {{0, 0}, {4, 0}, {2, 0}}, {{0, 0}, {4, 0}, {2, 0}}},
        ThinningCase{"slope_two",
                     {{0, 0}, {1, 2}, {2, 4}, {3, 5}},
                     {{0, 0}, {2, 4}, {3, 5}}}),
    RowName<ThinningCase>);

// A long decaying curve with hundreds of points to a column: each column keeps
// the span of rows that the whole curve covers there, with at most four points.
TEST(ColumnExtremes, LongCurveKeepsEachColumnsSpanInFewPoints) {
  std::vector<PlotPoint> points;
  uint32_t noise = 1;
  for (int32_t i = 0; i <= 300000; ++i) {
    noise = noise * 1664525u + 1013904223u;  // a fixed pseudo-random sequence
    const int32_t x = 90 + static_cast<int32_t>(int64_t{i} * 1010 / 300000);
    const int32_t y = 560 - static_cast<int32_t>(noise % 500) / (1 + i / 3000);
    points.push_back({x, y});
  }
  const auto spans = [](const std::vector<PlotPoint>& curve) {
    std::map<int32_t, std::pair<int32_t, int32_t>> span;
    for (const PlotPoint& p : curve) {
      auto [it, inserted] = span.try_emplace(p.x, p.y, p.y);
      it->second = {std::min(it->second.first, p.y), std::max(it->second.second, p.y)};
    }
    return span;
  };
  const std::vector<PlotPoint> kept = ColumnExtremes(points);
  EXPECT_EQ(spans(kept), spans(points));
  EXPECT_EQ(kept.front(), points.front());
  EXPECT_EQ(kept.back(), points.back());
  std::map<int32_t, int> perColumn;
  for (const PlotPoint& p : kept) ++perColumn[p.x];
  for (const auto& [x, count] : perColumn) EXPECT_LE(count, 4) << "column " << x;
}

}  // namespace
}  // namespace kelvox
