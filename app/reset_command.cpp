#include "app/kelvox_main.h"

namespace kelvox {
void TfKelvox::mFileResetClick() {}
}  // namespace kelvox
