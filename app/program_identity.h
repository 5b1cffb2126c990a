#pragma once

namespace kelvox {

// Names the program to Qt, before the application object exists: the
// organisation and application names under which settings are kept, the
// version that --version prints and the desktop entry that desktops match the
// windows with. The application name stays the program file's name, which the
// error box shows as its caption.
void NameTheProgram();

// The window icon: the bacterium of the desktop entry's icon, at its PNG sizes.
// Needs the program's resources registered.
void SetProgramIcon();

}  // namespace kelvox
