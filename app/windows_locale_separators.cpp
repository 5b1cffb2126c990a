#include "app/windows_locale_separators.h"

#include <windows.h>

#include <iterator>
#include <string>

#include "app/system_separators.h"

namespace kelvox {

namespace {

// One setting of a locale in UTF-8, or "" when the locale or the setting is
// unknown. Windows holds at most three characters for either separator; a
// longer text does not fit the buffer and is taken as unknown.
std::string LocaleSetting(const wchar_t* localeName, LCTYPE setting) {
  wchar_t text[8];
  if (GetLocaleInfoEx(localeName, setting, text, static_cast<int>(std::size(text))) == 0) return "";
  char utf8[32];
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, static_cast<int>(std::size(utf8)),
                                         nullptr, nullptr);
  return length > 0 ? std::string(utf8, static_cast<size_t>(length - 1)) : std::string();
}

}  // namespace

NumberSeparators WindowsLocaleSeparators(const wchar_t* localeName) {
  const wchar_t* name = localeName != nullptr ? localeName : LOCALE_NAME_USER_DEFAULT;
  return SeparatorsFromSettings(LocaleSetting(name, LOCALE_SDECIMAL),
                                LocaleSetting(name, LOCALE_STHOUSAND));
}

// The user's settings as Windows gives them to every program, so that numbers
// are typed as in a spreadsheet on the same computer.
NumberSeparators SystemSeparators() { return WindowsLocaleSeparators(nullptr); }

}  // namespace kelvox
