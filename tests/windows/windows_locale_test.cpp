// The separators of Windows locales, as the locale API of the system the tests
// run on gives them (wine's data follow Unicode CLDR, as those of Windows 10
// and 11 do), and the user's own changes to them.
#include "app/windows_locale_separators.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/system_separators.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

struct LocaleCase {
  std::string name;
  const wchar_t* locale;
  NumberSeparators expected;
};

class WindowsLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(WindowsLocale, GivesItsSeparators) {
  EXPECT_EQ(WindowsLocaleSeparators(GetParam().locale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsLocale,
    testing::Values(
        LocaleCase{"EnglishUS", L"en-US", {".", ","}},
        LocaleCase{"EnglishUK", L"en-GB", {".", ","}},
        LocaleCase{"German", L"de-DE", {",", "."}},
        LocaleCase{"Spanish", L"es-ES", {",", "."}},
        LocaleCase{"Dutch", L"nl-NL", {",", "."}},
        LocaleCase{"BrazilianPortuguese", L"pt-BR", {",", "."}},
        // A separator of one character is taken as it stands: the no-break
        // space, the Swiss typographic apostrophe.
        LocaleCase{"French", L"fr-FR", {",", "\u00A0"}},
        LocaleCase{"Swedish", L"sv-SE", {",", "\u00A0"}},
        LocaleCase{"Russian", L"ru-RU", {",", "\u00A0"}},
        LocaleCase{"SouthAfricanEnglish", L"en-ZA", {",", "\u00A0"}},
        LocaleCase{"SwissGerman", L"de-CH", {".", "\u2019"}},
        LocaleCase{"Hindi", L"hi-IN", {".", ","}},
        LocaleCase{"Japanese", L"ja-JP", {".", ","}},
        // Names that Windows knows no locale by.
        LocaleCase{"UnknownRegion", L"xx-XX", {".", ","}},
        LocaleCase{"NoLocaleName", L"not a locale", {".", ","}}),
    RowName<LocaleCase>);

// Changes one of the user's settings as the Control Panel does, and puts the
// old one back at the end.
class UserSetting {
 public:
  UserSetting(LCTYPE setting, const wchar_t* value) : setting_(setting) {
    GetLocaleInfoW(LOCALE_USER_DEFAULT, setting_, old_, static_cast<int>(std::size(old_)));
    EXPECT_NE(SetLocaleInfoW(LOCALE_USER_DEFAULT, setting_, value), 0);
  }
  ~UserSetting() { SetLocaleInfoW(LOCALE_USER_DEFAULT, setting_, old_); }
  UserSetting(const UserSetting&) = delete;
  UserSetting& operator=(const UserSetting&) = delete;

 private:
  LCTYPE setting_;
  wchar_t old_[8] = {};
};

// The tests run with wine's user locale English (United States), from the
// environment's C locale; a change is read at the next call.
TEST(UserSettings, ChangedSeparatorsAreTaken) {
  EXPECT_EQ(SystemSeparators(), (NumberSeparators{".", ","}));
  UserSetting decimal(LOCALE_SDECIMAL, L",");
  UserSetting thousands(LOCALE_STHOUSAND, L"\u2019");
  EXPECT_EQ(SystemSeparators(), (NumberSeparators{",", "\u2019"}));
  EXPECT_EQ(WindowsLocaleSeparators(nullptr), (NumberSeparators{",", "\u2019"}));
}

// Longer settings are reduced to one character, and an unusable one falls back.
TEST(UserSettings, UnusableSettingsFallBack) {
  UserSetting decimal(LOCALE_SDECIMAL, L"");
  UserSetting thousands(LOCALE_STHOUSAND, L" \u00A0");
  EXPECT_EQ(SystemSeparators(), (NumberSeparators{".", " "}));
}

}  // namespace
}  // namespace kelvox
