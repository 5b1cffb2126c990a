/*
 * Keeps the graph options in the program's settings, under one key for each option. The units are
 * stored by name and the other three options as booleans, and both functions use the same keys, so
 * what one writes the other reads back.
 */
#include "graph/stored_graph_options.h"

#include <QString>

#include "app/support/settings_file.h"

namespace kelvox {

namespace {

const QString kUnitsKey = QStringLiteral("graph/units");
const QString kLogKey = QStringLiteral("graph/logScale");
const QString kMarksKey = QStringLiteral("graph/modelMarks");
const QString kReadValuesKey = QStringLiteral("graph/readValues");

}  // namespace

GraphOptions StoredGraphOptions() {
  const ProgramSettings settings;
  GraphOptions options;
  // A name that UnitsNamed does not know gives kDesign instead of failing.
  options.units =
      UnitsNamed(settings.value(kUnitsKey).toString().toStdString()).value_or(GraphUnits::kDesign);
  options.logBiomass = settings.value(kLogKey, false).toBool();
  options.modelMarks = settings.value(kMarksKey, false).toBool();
  options.readValues = settings.value(kReadValuesKey, false).toBool();
  return options;
}

void StoreGraphOptions(const GraphOptions& options) {
  ProgramSettings settings;
  const std::string_view units = UnitsName(options.units);
  // The length is passed along, as a string_view need not end in a null character.
  settings.setValue(kUnitsKey,
                    QString::fromUtf8(units.data(), static_cast<qsizetype>(units.size())));
  settings.setValue(kLogKey, options.logBiomass);
  settings.setValue(kMarksKey, options.modelMarks);
  settings.setValue(kReadValuesKey, options.readValues);
}

}  // namespace kelvox
