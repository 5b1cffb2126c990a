#pragma once

// Settings > Language: one check mark among the system's language and the
// program's four, remembered in the settings and taken into use at the next
// start, when every window is built in the new language.

#include <QString>

#include "app/support/choice_menu.h"

namespace Ui {
class TfKelvox;
}

namespace kelvox {

class LanguageMenu : public ChoiceMenu<QString> {
 public:
  LanguageMenu(QObject& window, const Ui::TfKelvox& ui);
};

}  // namespace kelvox
