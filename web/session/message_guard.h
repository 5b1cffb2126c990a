#pragma once

#include <functional>

#include "web/session/web_session.h"

namespace kelvox::web {

// The program's name, the caption of the standard error box.
inline constexpr char kProgramName[] = "kelvox";

// Every error ends the command that raised it and becomes the page's box: bad
// data the "Invalid data" box, anything else the standard error box.
Message Guarded(const std::function<void()>& command);

}  // namespace kelvox::web
