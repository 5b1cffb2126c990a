#pragma once

namespace kelvox {

// Creates the three windows in their order: the main window fKelvox, the
// graph window fKelvoxG and the help window fKelvoxH. None is shown. Numbers
// are written with the separators in force.
void CreateWindows();

// Releases the windows and the series, when the program ends.
void DestroyWindows();

}  // namespace kelvox
