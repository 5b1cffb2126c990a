#include "app/kelvox_main.h"

namespace kelvox {
void TfKelvox::mHelpBacteriaClick() {}
void TfKelvox::mHelpHelpClick() {}
void TfKelvox::mHelpAboutClick() {}
}  // namespace kelvox
