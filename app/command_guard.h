#pragma once

#include <QString>
#include <functional>
#include <string>

namespace kelvox {

// The text of the standard error box for an error message.
QString ErrorBoxText(const std::string& message);

// Shows the standard error box for `message`; ends the program at once when the
// user chooses Abort.
void ShowStandardErrorBox(const std::string& message);

// Runs one command. An exception that leaves it ends the command there and is
// shown in the standard error box; OK goes back to the event loop with
// everything as the command left it. Exceptions never unwind into Qt's frames.
void Guarded(const std::function<void()>& command) noexcept;

}  // namespace kelvox
