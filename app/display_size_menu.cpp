// Settings > Display size: one check mark among six sizes, remembered in the
// settings and taken into use at the next start.

#include <array>
#include <utility>

#include "app/command_wiring.h"
#include "app/display_size.h"
#include "app/kelvox_main.h"

namespace kelvox {

std::array<std::pair<QAction*, DisplaySize>, 6> TfKelvox::DisplaySizeItems() const {
  return {{{ui.mSettingsDisplayAuto, DisplaySize::kAutomatic},
           {ui.mSettingsDisplayFit, DisplaySize::kFitToScreen},
           {ui.mSettingsDisplay75, DisplaySize::kPercent75},
           {ui.mSettingsDisplay100, DisplaySize::kPercent100},
           {ui.mSettingsDisplay125, DisplaySize::kPercent125},
           {ui.mSettingsDisplay150, DisplaySize::kPercent150}}};
}

void TfKelvox::ConnectDisplaySizeMenu() {
  for (const auto& [item, choice] : DisplaySizeItems()) {
    ConnectMenuItem(item, this, [this, choice = choice] { mSettingsDisplayClick(choice); });
  }
  TickDisplaySize(StoredDisplaySize());
}

void TfKelvox::mSettingsDisplayClick(DisplaySize choice) {
  TickDisplaySize(choice);
  StoreDisplaySize(choice);
}

void TfKelvox::TickDisplaySize(DisplaySize choice) {
  for (const auto& [item, size] : DisplaySizeItems()) item->setChecked(size == choice);
}

}  // namespace kelvox
