#pragma once

#include "params/separators.h"

namespace kelvox {

// The decimal and thousands separators of the user's regional settings as the
// system gives them to every program, read anew at each call.
NumberSeparators SystemSeparators();

}  // namespace kelvox
