#pragma once

#include "model/run_options.h"

namespace kelvox {

// The lag and the end of the run are kept from one start of the program to
// the next, like a desktop program's other preferences. A stored value that is
// out of range (a hand-edited file) counts as not set.
RunOptions StoredRunOptions();
void StoreRunOptions(const RunOptions& options);

}  // namespace kelvox
