#include "app/kelvox_main.h"

namespace kelvox {
void TfKelvox::btSamplesClick() {}
}  // namespace kelvox
