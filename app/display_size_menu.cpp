// Settings > Display size: one check mark among six sizes, remembered in the
// settings and taken into use at the next start. A size too large for the
// screen the window is on says so in its item.

#include <QCoreApplication>
#include <QMenu>
#include <array>
#include <utility>

#include "app/kelvox_main.h"
#include "app/scaled_windows.h"
#include "app/support/command_guard.h"
#include "app/support/command_wiring.h"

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
  connect(ui.mSettingsDisplay, &QMenu::aboutToShow, this,
          [this] { Guarded([this] { MarkDisplaySizesThatDoNotFit(); }); });
}

namespace {
QString TooLargeMark() {
  return QStringLiteral(" ") + QCoreApplication::translate("Kelvox", "(too large for this screen)");
}
}  // namespace

QString TfKelvox::DisplaySizeItemText(DisplaySize choice) const {
  for (const auto& [item, size] : DisplaySizeItems()) {
    if (size != choice) continue;
    QString text = item->text();
    if (text.endsWith(TooLargeMark())) text.chop(TooLargeMark().size());
    return text;
  }
  return {};
}

// The screen is the one the window is on when the menu opens: it may have
// moved to another since the start.
void TfKelvox::MarkDisplaySizesThatDoNotFit() {
  for (const auto& [item, size] : DisplaySizeItems()) {
    const QString text = DisplaySizeItemText(size);
    item->setText(DisplaySizeFitsTheScreen(size) ? text : text + TooLargeMark());
  }
}

void TfKelvox::mSettingsDisplayClick(DisplaySize choice) {
  TickDisplaySize(choice);
  StoreDisplaySize(choice);
}

void TfKelvox::TickDisplaySize(DisplaySize choice) {
  for (const auto& [item, size] : DisplaySizeItems()) item->setChecked(size == choice);
}

}  // namespace kelvox
