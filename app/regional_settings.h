#pragma once

class QCoreApplication;

namespace kelvox {

// Takes the decimal and thousands separators from the user's regional settings:
// on Windows those of the Control Panel, elsewhere what the C library gives for
// LC_NUMERIC (after LC_ALL, before LANG).
void TakeRegionalSeparators();

// Takes them again whenever the application is told that the settings changed.
void WatchRegionalSettings(QCoreApplication& application);

}  // namespace kelvox
