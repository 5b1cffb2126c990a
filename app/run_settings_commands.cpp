// Settings > End the run at... and Settings > Lag phase...: each asks for its
// value in an input box; the menu item is ticked while its setting is in use.
#include <QString>
#include <string>

#include "app/dialogs.h"
#include "app/kelvox_main.h"
#include "app/run_settings_store.h"
#include "model/invalid_data_error.h"
#include "params/input_box_text.h"
#include "params/run_settings_text.h"

namespace kelvox {

void TfKelvox::SetRunOptions(const RunOptions& options) {
  runOptions = options;
  ui.mSettingsEndAt->setChecked(runOptions.endAtHours.has_value());
  ui.mSettingsLag->setChecked(runOptions.lagHours != 0);
}

// Cancel keeps the setting; a confirmed empty answer removes the end. A new
// value counts from the next Start or Graph.
void TfKelvox::mSettingsEndAtClick() {
  const QString defaultText = QString::fromStdString(EndAtHoursText(runOptions.endAtHours));
  const InputBoxText box = EndAtBoxText();
  const QString text = CurrentDialogs().InputBox(QString::fromStdString(box.caption),
                                                 QString::fromStdString(box.prompt), defaultText);
  RunOptions options = runOptions;
  const std::string error = EndAtHoursFromText(text.toStdString(), options.endAtHours);
  if (!error.empty()) throw InvalidDataError(error);
  SetRunOptions(options);
  StoreRunOptions(runOptions);
}

void TfKelvox::mSettingsLagClick() {
  const QString defaultText = QString::fromStdString(LagHoursText(runOptions.lagHours));
  const InputBoxText box = LagBoxText();
  const QString text = CurrentDialogs().InputBox(QString::fromStdString(box.caption),
                                                 QString::fromStdString(box.prompt), defaultText);
  RunOptions options = runOptions;
  const std::string error = LagHoursFromText(text.toStdString(), options.lagHours);
  if (!error.empty()) throw InvalidDataError(error);
  SetRunOptions(options);
  StoreRunOptions(runOptions);
}

}  // namespace kelvox
