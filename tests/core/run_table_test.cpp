/*
 * Tests the export of a simulated run: number text that reads back to the same double, table rows
 * picked hourly or per minute from the planned series, and the CSV and spreadsheet texts built
 * from those rows. The streamed CSV writer is held against the table built from a stored series,
 * so the two paths must agree character for character. A separate table of file names covers the
 * choice of picture format by extension. Expected figures are compared exactly, without tolerance.
 */
#include "app/rules/run_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/rules/spreadsheet_table.h"
#include "graph/plot/image_format.h"
#include "model/float_rule.h"
#include "model/planned_run.h"
#include "params/rules/double_bits.h"
#include "params/rules/number_text.h"
#include "tests/core/cultures.h"
#include "tests/core/row_name.h"

namespace kelvox {

// Stands outside the unnamed namespace, beside the row type, so that googletest finds it by
// argument-dependent lookup. Round-trip text lets a failure show two rows that differ in the last
// bit, which a shorter format would print alike.
void PrintTo(const RunTableRow& row, std::ostream* os) {
  *os << "{" << RoundTripNumberText(row.time) << ", " << RoundTripNumberText(row.bacteria) << ", "
      << RoundTripNumberText(row.nutrient) << "}";
}

namespace {

// The window's default culture with a chosen maintenance constant.

std::vector<RunTableRow> DefaultRows(double m, RowSpacing spacing) {
  // Run mode keeps the values in g/l, the unit of the table's headings; graph mode would scale
  // them.
  return RunTableRows(PlanGrowthRun(WithMaintenance(m), SeriesMode::kRun), spacing);
}

// ---- Round-trip number text ------------------------------------------------

struct TextCase {
  const char* name;
  double x;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << ": " << c.text; }

class RoundTripTextRows : public testing::TestWithParam<TextCase> {};

TEST_P(RoundTripTextRows, ShortestForm) {
  EXPECT_EQ(RoundTripNumberText(GetParam().x), GetParam().text);
}

// The rows pin where the notation changes and how many digits are kept: 123456789 stays plain
// while 1e21 takes an exponent, and 0.1 + 0.2 needs 17 significant digits to stay apart from 0.3.
// Negative zero keeps its sign, so its text is -0 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTripTextRows,
    testing::Values(TextCase{"Zero", 0.0, "0"}, TextCase{"WholeHour", 43.0, "43"},
                    TextCase{"InitialBiomass", 0.0046, "0.0046"},
                    TextCase{"InitialNutrient", 0.6, "0.6"},
                    TextCase{"OneMinute", 0.016666666666666666, "0.016666666666666666"},
                    TextCase{"SumWithItsLastBit", 0.1 + 0.2, "0.30000000000000004"},
                    TextCase{"SmallWithExponent", 5.209958485154042e-06, "5.209958485154042e-06"},
                    TextCase{"LargeWithExponent", 1e21, "1e+21"},
                    TextCase{"LargeWhole", 123456789.0, "123456789"},
                    TextCase{"Negative", -0.5, "-0.5"}, TextCase{"NegativeZero", -0.0, "-0"}),
    RowName<TextCase>);

// Reads a number as other programs do, with the standard library: from_chars,
// or strtod where the library has no floating-point from_chars (emscripten's C
// library reads the "C" notation in every locale). Gives the characters read.
std::size_t ReadAsOtherPrograms(const std::string& text, double& value) {
#if defined(__cpp_lib_to_chars)
  // A failed read leaves value as it was and gives a count of 0, so the caller notices a failure
  // by comparing the count with the text's length.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<std::size_t>(result.ptr - text.data());
#else
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return static_cast<std::size_t>(end - text.c_str());
#endif
}

// Reading the text back gives the same double to the last bit, over doubles of
// every magnitude, and the text never carries a locale's decimal comma.
TEST(RoundTripText, ReadsBackAsTheSameDouble) {
  // The fixed seed repeats the same doubles on each run, so a failure can be reproduced.
  std::mt19937_64 generator(20261222);
  for (int i = 0; i < 100000; ++i) {
    // Random bit patterns spread over the exponents evenly, where a uniform draw from a range
    // would give almost no tiny numbers. About one pattern in 2048 has the exponent of infinity or
    // NaN, some 49 of the 100000, and is skipped below.
    const double x = DoubleOfBits(generator());
    if (!std::isfinite(x)) continue;
    const std::string text = RoundTripNumberText(x);
    double back = 0.0;
    // The count must equal the whole length, or a text with unread characters after a valid number
    // would pass.
    ASSERT_EQ(ReadAsOtherPrograms(text, back), text.size()) << text;
    // Bits are compared because 0.0 == -0.0 would hide a lost sign.
    ASSERT_EQ(BitsOf(back), BitsOf(x)) << text;
    ASSERT_EQ(text.find(','), std::string::npos) << text;
  }
}

// ---- Rows of a run -----------------------------------------------------------

TEST(RunTableRows, HourlyWithMaintenanceEndsAtTheModelsBiomass) {
  const std::vector<RunTableRow> rows = DefaultRows(0.25, RowSpacing::kHourly);
  ASSERT_EQ(rows.size(), 44u);  // hours 0 to 43
  EXPECT_EQ(rows.front(), (RunTableRow{0.0, 0.0046, 0.6}));
  // The hours must be exact, since a time summed minute by minute would drift off the whole
  // numbers.
  for (std::size_t hour = 0; hour < rows.size(); ++hour) {
    EXPECT_EQ(rows[hour].time, static_cast<double>(hour));
  }
  // The series ends at 5.209958485154042e-06, which the last frame shows as 0
  // but the table keeps.
  EXPECT_EQ(rows.back(), (RunTableRow{43.0, 5.209958485154042e-06, 0.0}));
}

TEST(RunTableRows, EveryMinuteWithMaintenance) {
  const std::vector<RunTableRow> rows = DefaultRows(0.25, RowSpacing::kEveryMinute);
  // 43 hours of 60 steps make 2580, and the starting state adds one row.
  ASSERT_EQ(rows.size(), 2581u);
  EXPECT_EQ(rows[1], (RunTableRow{0.016666666666666666, 0.004683647902869757, 0.5995529801324503}));
  EXPECT_EQ(rows.back(), (RunTableRow{43.0, 5.209958485154042e-06, 0.0}));
}

// Without maintenance the last frame shows the series' own last value, which a
// negative zero does not change.
TEST(RunTableRows, WithoutMaintenanceTheLastBiomassStays) {
  for (const double m : {0.0, -0.0}) {
    const std::vector<RunTableRow> rows = DefaultRows(m, RowSpacing::kHourly);
    ASSERT_EQ(rows.size(), 9u) << m;
    EXPECT_EQ(rows.back().time, 8.0);
    EXPECT_EQ(rows.back().bacteria, 0.14313578728402646);
  }
}

TEST(RunTableRows, EachHourIsItsSixtiethMinute) {
  const std::vector<RunTableRow> hours = DefaultRows(0.25, RowSpacing::kHourly);
  const std::vector<RunTableRow> minutes = DefaultRows(0.25, RowSpacing::kEveryMinute);
  for (std::size_t hour = 0; hour < hours.size(); ++hour) {
    // Hourly rows are picked, not averaged or simulated with a longer step: hour 43 is minute row
    // 2580, the last one.
    EXPECT_EQ(hours[hour], minutes[hour * 60]) << hour;
  }
}

// The table written as it is simulated is the one of the series the window
// keeps, with lag and end of the run too, the rule of the last row included.
TEST(WriteRunTableCsv, IsTheTableOfTheWindowsSeries) {
  const struct {
    const char* name;
    GrowthParameters parameters;
    RunOptions options;
  } cultures[] = {
      {"default", WithMaintenance(0.25), {}},
      {"no maintenance, lag", WithMaintenance(0.0), {2.5, std::nullopt}},
      {"cut short", WithMaintenance(0.25), {0.0, 20}},
      {"other culture", {0.01, 2.0, 0.9, 0.012, 0.5, 0.1}, {1.0, std::nullopt}},
  };
  for (const auto& c : cultures) {
    const PlannedRun run = PlanGrowthRun(c.parameters, SeriesMode::kRun, c.options);
    // This overload plans the length without keeping a series, as the empty time array confirms.
    // The writer therefore simulates again from the parameters and options, which must be the ones
    // the length was planned with.
    const PlannedRun length = PlanRun(c.parameters, SeriesMode::kRun, c.options);
    EXPECT_TRUE(length.time.empty()) << c.name;
    for (const RowSpacing spacing : {RowSpacing::kHourly, RowSpacing::kEveryMinute}) {
      std::string written;
      WriteRunTableCsv(length, c.parameters, c.options, spacing,
                       [&written](std::string_view piece) { written += piece; });
      EXPECT_EQ(written, RunTableCsv(RunTableRows(run, spacing))) << c.name;
    }
  }
}

// A long run per minute goes to the writer in pieces of bounded size, whose
// sum is the whole table.
TEST(WriteRunTableCsv, WritesPiecesOfBoundedSize) {
  // With so little maintenance the biomass falls roughly as e^(-0.0001 t), leaving about 0.106 g/l
  // after 3000 hours. The culture is still alive then, so the run keeps its full 3000 * 60 =
  // 180000 steps.
  const GrowthParameters slow = WithMaintenance(0.0001);
  const RunOptions options{0.0, 3000};
  const PlannedRun length = PlanRun(slow, SeriesMode::kRun, options);
  ASSERT_EQ(length.steps, 180000);
  std::string written;
  std::size_t pieces = 0;
  std::size_t largest = 0;
  // Each piece is a view, so its characters are copied during the call and not kept by reference.
  WriteRunTableCsv(length, slow, options, RowSpacing::kEveryMinute, [&](std::string_view piece) {
    written += piece;
    ++pieces;
    largest = std::max(largest, piece.size());
  });
  const PlannedRun run = PlanGrowthRun(slow, SeriesMode::kRun, options);
  EXPECT_EQ(written, RunTableCsv(RunTableRows(run, RowSpacing::kEveryMinute)));
  EXPECT_GT(pieces, 10u);
  // The bound is 80 * 1024 = 81920 characters. Together with the count of pieces it rules out a
  // writer that gathers the whole table first.
  EXPECT_LT(largest, std::size_t{80} << 10);
}

// A floating-point fault in the series is raised before the first row.
TEST(WriteRunTableCsv, FaultBeforeTheFirstRow) {
  const GrowthParameters culture = WithMaintenance(0.25);
  // Planned with the sound culture, because planning with the tiny gamma would itself raise the
  // error and the writer would never be reached. Swapping gamma afterwards makes -1 / gamma
  // overflow in the writer's own simulation.
  PlannedRun length = PlanRun(culture, SeriesMode::kRun);
  GrowthParameters overflowing = culture;
  overflowing.gamma = 1e-320;
  std::size_t pieces = 0;
  EXPECT_THROW(WriteRunTableCsv(length, overflowing, {}, RowSpacing::kHourly,
                                [&](std::string_view) { ++pieces; }),
               FloatingPointError);
  // Not even the header may have gone out, so a failed export leaves no partial table with the
  // receiver.
  EXPECT_EQ(pieces, 0u);
}

// ---- CSV -------------------------------------------------------------------

TEST(RunTableCsv, HeaderThenOneRecordPerRowWithCrLf) {
  const std::vector<RunTableRow> rows{{0.0, 0.0046, 0.6}, {1.0, 5.209958485154042e-06, 0.0}};
  EXPECT_EQ(RunTableCsv(rows),
            "Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n"
            "0,0.0046,0.6\r\n"
            "1,5.209958485154042e-06,0\r\n");
  // No rows still give the header record with its line end.
  EXPECT_EQ(RunTableCsv({}), "Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n");
}

// ---- Spreadsheet in the regional settings -----------------------------------

const std::vector<RunTableRow> kTwoRows{{0.0, 0.0046, 0.6}, {1.0, 5.209958485154042e-06, 0.0}};
const TableCulture kColi{"Escherichia coli", "glucose", WithMaintenance(0.25)};

// The decimal comma takes the comma away as a field separator, so fields are parted by semicolons.
// The three leading bytes are the UTF-8 byte order mark, and the culture block is set off from the
// rows by an empty record.
TEST(SpreadsheetTable, DecimalCommaWithSemicolons) {
  EXPECT_EQ(SpreadsheetTable(kTwoRows, kColi, {",", "."}),
            "\xEF\xBB\xBF"
            "Bacteria;Escherichia coli\r\n"
            "Nutrient;glucose\r\n"
            "N0 [g/l];0,0046\r\n"
            "S0 [g/l];0,6\r\n"
            "r [1/h];1,35\r\n"
            "a [g/l];0,004\r\n"
            "γ;0,23\r\n"
            "m [1/h];0,25\r\n"
            "\r\n"
            "Time [h];Biomass N [g/l];Nutrient S [g/l]\r\n"
            "0;0,0046;0,6\r\n"
            "1;5,209958485154042e-06;0\r\n");
}

TEST(SpreadsheetTable, DecimalPointWithCommas) {
  const std::string table = SpreadsheetTable(kTwoRows, kColi, {".", ","});
  // The literal is split after the mark because a hex escape takes in as many hex digits as
  // follow, and the B, a and c of Bacteria are such digits.
  EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF" "Bacteria,Escherichia coli\r\n")) << table;
  EXPECT_TRUE(table.ends_with("Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n"
                              "0,0.0046,0.6\r\n"
                              "1,5.209958485154042e-06,0\r\n"))
      << table;
  // Thousands separators would split a number for a spreadsheet.
  EXPECT_NE(SpreadsheetTable({{1234.5, 0.0, 0.0}}, kColi, {",", "."}).find("\r\n1234,5;0;0\r\n"),
            std::string::npos);
  // The choice hangs on the decimal mark: one that is not a comma leaves the comma free to part
  // the fields.
  EXPECT_EQ(SpreadsheetFieldSeparator({"٫", "٬"}), ',');
}

// A name starting with =, +, - or @ would be taken for a formula, so an apostrophe goes in front;
// a minus further in, as in K-12, needs none. Quoting comes after that: =HYPERLINK("x") gains the
// apostrophe, then its quotes are doubled and the field is wrapped in quotes.
TEST(SpreadsheetTable, NamesStayTextAndInTheirCell) {
  const struct {
    const char* name;
    const char* typed;
    const char* field;
  } cases[] = {
      {"plain", "Bacillus subtilis", "Bacillus subtilis"},
      {"field separator", "E. coli; K-12", "\"E. coli; K-12\""},
      {"quotes", "the \"wild\" type", "\"the \"\"wild\"\" type\""},
      {"formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"plus", "+1", "'+1"},
      {"minus", "-strain", "'-strain"},
      {"at", "@home", "'@home"},
      {"minus inside", "K-12", "K-12"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    const TableCulture culture{c.typed, "glucose", WithMaintenance(0.25)};
    const std::string table = SpreadsheetTable({}, culture, {",", "."});
    // The expected text runs to the line end, so characters left over after the field would fail
    // too.
    EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF" "Bacteria;" + std::string(c.field) + "\r\n"))
        << c.name << ": " << table;
  }
}

// ---- Picture format by extension --------------------------------------------

struct FormatCase {
  const char* name;
  const char* fileName;
  // Empty when the name's extension is not a known picture format.
  std::optional<ImageFormat> format;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name << ": " << c.fileName; }

class ImageFormatRows : public testing::TestWithParam<FormatCase> {};

TEST_P(ImageFormatRows, ByExtension) {
  EXPECT_EQ(ImageFormatOf(GetParam().fileName), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImageFormatRows,
    testing::Values(FormatCase{"Png", "growth.png", ImageFormat::kPng},
                    FormatCase{"PngUpperCase", "GROWTH.PNG", ImageFormat::kPng},
                    FormatCase{"SvgInFolder", "slides/growth.Svg", ImageFormat::kSvg},
                    FormatCase{"Jpeg", "growth.jpg", std::nullopt},
                    FormatCase{"NoDot", "growthpng", std::nullopt},
                    FormatCase{"PngThenMore", "growth.png.txt", std::nullopt},
                    FormatCase{"FolderNamedSvg", "x.svg/growth", std::nullopt}),
    RowName<FormatCase>);

}  // namespace
}  // namespace kelvox
