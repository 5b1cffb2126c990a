/*
 * Builds one text from a culture's names, its parameters and the rows of a run, in the notation
 * given by the separators. The field separator is derived once from the decimal separator and then
 * used for every line. Free and translated texts pass through TextField, which escapes them, and
 * values pass through NumberField, which only exchanges the decimal point.
 */
#include "app/rules/spreadsheet_table.h"

#include <string_view>

#include "base/translated_text.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Numbers skip TextField, so a negative value keeps its leading minus without an apostrophe and
// stays a number. Text without a point, such as a whole number, is left as it is.
std::string NumberField(double x, const NumberSeparators& separators) {
  std::string text = RoundTripNumberText(x);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separators.decimal);
  return text;
}

std::string TextField(const std::string& text, char fieldSeparator) {
  std::string field = text;
  // A leading = + - @ makes a spreadsheet evaluate the cell as a formula.
  if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos) {
    // Added before the quoting test, so that the apostrophe ends up inside the quotes of a field
    // that needs both.
    field.insert(0, 1, '\'');
  }
  if (field.find_first_of(std::string{fieldSeparator, '"', '\r', '\n'}) == std::string::npos) {
    return field;
  }
  std::string quoted = "\"";
  for (const char c : field) {
    // A quote within a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

char SpreadsheetFieldSeparator(const NumberSeparators& separators) {
  // A decimal comma would split an unquoted number into two fields, so the semicolon takes over
  // there.
  return separators.decimal == "," ? ';' : ',';
}

std::string SpreadsheetTable(const std::vector<RunTableRow>& rows, const TableCulture& culture,
                             const NumberSeparators& separators) {
  const char separator = SpreadsheetFieldSeparator(separators);
  std::string table(kByteOrderMark);
  const auto line = [&](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) table += separator;
      table += field;
      first = false;
    }
    table += kLineEnd;
  };
  const auto number = [&](double x) { return NumberField(x, separators); };
  const GrowthParameters& p = culture.parameters;
  line({TextField(Translated("TfKelvox", "Bacteria"), separator),
        TextField(culture.bacteriaName, separator)});
  line({TextField(Translated("TfKelvox", "Nutrient"), separator),
        TextField(culture.nutrientName, separator)});
  // These fixed labels hold no separator, quote or line break and do not start like a formula, so
  // they go in without TextField. A new label must keep to that.
  line({"N0 [g/l]", number(p.N0)});
  line({"S0 [g/l]", number(p.S0)});
  line({"r [1/h]", number(p.r)});
  line({"a [g/l]", number(p.a)});
  line({"γ", number(p.gamma)});
  line({"m [1/h]", number(p.m)});
  // An empty line without separators divides the culture's description from the column headers.
  table += kLineEnd;
  line({TextField(Translated("Kelvox", "Time [h]"), separator),
        TextField(Translated("Kelvox", "Biomass N [g/l]"), separator),
        TextField(Translated("Kelvox", "Nutrient S [g/l]"), separator)});
  for (const RunTableRow& row : rows) {
    line({number(row.time), number(row.bacteria), number(row.nutrient)});
  }
  return table;
}

}  // namespace kelvox
