#pragma once

#include <optional>

namespace kelvox {

// Carries out the program's command line, when the arguments are meant for it:
// writes what it asks for and gives the exit status, with messages on standard
// error. Opens no window and needs no display. Nothing when the arguments are
// the window's. The program must be named to Qt first.
std::optional<int> RunCommandLine(int argc, char** argv);

}  // namespace kelvox
