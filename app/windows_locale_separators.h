#pragma once

#include "params/separators.h"

namespace kelvox {

// The separators of a Windows locale, by its name ("de-DE"); nullptr stands for
// the user's own regional settings, with the changes made to them in the
// Control Panel. A locale that Windows does not know gives "." and ",".
NumberSeparators WindowsLocaleSeparators(const wchar_t* localeName);

}  // namespace kelvox
