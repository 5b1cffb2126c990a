#pragma once

#include "graph/plot/graph_options.h"

namespace kelvox {

// The graph window's options as the user left them; the defaults when none
// are stored or a stored value is not one the program writes.
GraphOptions StoredGraphOptions();
void StoreGraphOptions(const GraphOptions& options);

}  // namespace kelvox
