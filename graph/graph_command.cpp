#include "app/kelvox_main.h"

namespace kelvox {
void TfKelvox::btGraphClick() {}
}  // namespace kelvox
