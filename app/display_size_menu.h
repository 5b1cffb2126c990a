#pragma once

// Settings > Display size: one check mark among six sizes, remembered in the
// settings and taken into use at the next start. A size too large for the
// screen the window is on says so in its item.

#include <QString>

#include "app/rules/display_scale.h"
#include "app/support/choice_menu.h"

namespace Ui {
class TfKelvox;
}

namespace kelvox {

class DisplaySizeMenu : public ChoiceMenu<DisplaySize> {
 public:
  DisplaySizeMenu(QObject& window, const Ui::TfKelvox& ui);

  // The text of a choice's item, without any mark.
  QString ItemText(DisplaySize choice) const;

 private:
  void MarkSizesThatDoNotFit();
};

}  // namespace kelvox
