/*
 * Moves the run options between the settings and a RunOptions value. Reading takes a stored value
 * only if it is a number that its check accepts; otherwise the field keeps its default.
 */
#include "app/stored_run_options.h"

#include <QString>

#include "app/support/settings_file.h"
#include "params/rules/run_option_text.h"

namespace kelvox {

namespace {

const QString kEndAtKey = QStringLiteral("run/endAtHours");
const QString kLagKey = QStringLiteral("run/lagHours");

}  // namespace

RunOptions StoredRunOptions() {
  const ProgramSettings settings;
  RunOptions options;
  bool isNumber = false;
  const double endAt = settings.value(kEndAtKey).toDouble(&isNumber);
  // Checked before the cast: a double beyond the range of int32_t has no defined conversion.
  if (isNumber && CheckEndAtHours(endAt).empty()) options.endAtHours = static_cast<int32_t>(endAt);
  const double lag = settings.value(kLagKey).toDouble(&isNumber);
  if (isNumber && CheckLagHours(lag).empty()) options.lagHours = lag;
  return options;
}

void StoreRunOptions(const RunOptions& options) {
  ProgramSettings settings;
  if (options.endAtHours) {
    settings.setValue(kEndAtKey, *options.endAtHours);
  } else {
    // Without this an older end would come back at the next start.
    settings.remove(kEndAtKey);
  }
  settings.setValue(kLagKey, options.lagHours);
}

}  // namespace kelvox
