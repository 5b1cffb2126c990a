#pragma once

// The texts of the program's message boxes, composed here so that every
// front end shows the same words.

#include <string>
#include <string_view>

namespace kelvox {

// The standard error box: the message with a full stop, unless it ends with
// one, a blank line and the two lines on OK and Abort.
std::string ErrorBoxText(std::string_view message);

// The "Invalid data" box: the message and "!".
std::string InvalidDataText(std::string_view message);

// The About notice: what the program does, a blank line (two carriage
// returns, which the notice shows as line breaks) and its version.
std::string AboutText();

}  // namespace kelvox
