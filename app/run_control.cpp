#include "app/kelvox_main.h"

namespace kelvox {
void TfKelvox::btStartClick() {}
void TfKelvox::btPauseClick() {}
void TfKelvox::tiBacteriaTimer() {}
}  // namespace kelvox
