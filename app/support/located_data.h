#pragma once

#include <string>

namespace kelvox {

// Where the program reads a help text, the samples folder or a sample named
// relative to the working directory: there first, as the program always did,
// then in the data folder installed beside the program (share/kelvox next to
// its bin folder), so that it also works started from any other folder.
std::string LocateData(const std::string& name);

// As LocateData, for a help text: its translation into the language the
// program shows where there is one (help1.de.txt for help1.txt), else the
// English original.
std::string LocateTranslatedData(const std::string& name);

}  // namespace kelvox
