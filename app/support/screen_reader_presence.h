#pragma once

// Whether a screen reader listens, as Qt last told its observers. Qt turns
// its accessibility on once the program runs and a screen reader asks for it,
// and off again when none is left; the windows change their form for a
// screen reader's user only while one listens.

namespace kelvox {

bool ScreenReaderListens();

}  // namespace kelvox
