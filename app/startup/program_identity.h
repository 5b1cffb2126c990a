#pragma once

class QWidget;

namespace kelvox {

// Names the program to Qt, before the application object exists: the
// organisation and application names under which settings are kept, the
// version that --version prints and the desktop entry that desktops match the
// windows with. The application name stays the program file's name, which the
// error box shows as its caption.
void NameTheProgram();

// The window icon: the bacterium of the desktop entry's icon, at its PNG sizes,
// set once `window` has been painted for the first time. Reading the seven
// pictures would put off the window's first paint; desktops take a window's
// icon when it comes. Needs the program's resources registered.
void SetProgramIconOncePainted(QWidget& window);

}  // namespace kelvox
