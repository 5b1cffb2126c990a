#pragma once

class QCoreApplication;

namespace kelvox {

// Takes the decimal and thousands separators from the user's regional settings
// (Qt's system locale, which follows LC_ALL, LC_NUMERIC and LANG).
void TakeRegionalSeparators();

// Takes them again whenever the application is told that the settings changed.
void WatchRegionalSettings(QCoreApplication& application);

}  // namespace kelvox
