/*
 * Ties the six display size items to their choices and, when the submenu opens, marks the sizes
 * that do not fit. The mark lives in the item's own text, so code that wants the bare text goes
 * through Unmarked.
 */
#include "app/display_size_menu.h"

#include <QCoreApplication>
#include <QMenu>

#include "app/scaled_windows.h"
#include "app/support/command_guard.h"
#include "ui_kelvox_main.h"

namespace kelvox {

namespace {

QString TooLargeMark() {
  return QStringLiteral(" ") + QCoreApplication::translate("Kelvox", "(too large for this screen)");
}

// The item's text without any mark.
QString Unmarked(const QAction& item) {
  QString text = item.text();
  // Taking the mark off first keeps it from piling up when the menu is opened again. The
  // comparison uses the current translation, so a mark set in another language would stay.
  if (text.endsWith(TooLargeMark())) text.chop(TooLargeMark().size());
  return text;
}

}  // namespace

DisplaySizeMenu::DisplaySizeMenu(QObject& window, const Ui::TfKelvox& ui)
    : ChoiceMenu(window,
                 {{ui.mSettingsDisplayAuto, DisplaySize::kAutomatic},
                  {ui.mSettingsDisplayFit, DisplaySize::kFitToScreen},
                  {ui.mSettingsDisplay75, DisplaySize::kPercent75},
                  {ui.mSettingsDisplay100, DisplaySize::kPercent100},
                  {ui.mSettingsDisplay125, DisplaySize::kPercent125},
                  {ui.mSettingsDisplay150, DisplaySize::kPercent150}},
                 StoredDisplaySize(), StoreDisplaySize) {
  // With this as context the connection ends with the menu object.
  connect(ui.mSettingsDisplay, &QMenu::aboutToShow, this,
          [this] { Guarded([this] { MarkSizesThatDoNotFit(); }); });
}

QString DisplaySizeMenu::ItemText(DisplaySize choice) const {
  for (const auto& [item, size] : items()) {
    if (size == choice) return Unmarked(*item);
  }
  // Reached for a choice that has no item.
  return {};
}

// The screen is the one the window is on when the menu opens: it may have
// moved to another since the start.
void DisplaySizeMenu::MarkSizesThatDoNotFit() {
  for (const auto& [item, size] : items()) {
    const QString text = Unmarked(*item);
    item->setText(DisplaySizeFitsTheScreen(size) ? text : text + TooLargeMark());
  }
}

}  // namespace kelvox
