#pragma once

#include <QString>
#include <functional>
#include <string>

namespace kelvox {

// Shows the standard error box for `message`; ends the program at once when the
// user chooses Abort.
void ShowStandardErrorBox(const std::string& message);

// Shows the "Invalid data" box: error icon, one OK button, the message and "!".
void ShowInvalidData(const std::string& message);

// Shows the error being handled, to be called inside a catch block: an
// InvalidDataError in the "Invalid data" box, a FileWriteError in a message box
// "File not written" (the file was left as it was), anything else in the
// standard error box.
void ShowCaughtError() noexcept;

// Runs one command. An exception that leaves it ends the command there and is
// shown by ShowCaughtError; OK goes back to the event loop with everything as
// the command left it. Exceptions never unwind into Qt's frames.
void Guarded(const std::function<void()>& command) noexcept;

}  // namespace kelvox
