/*
 * Checks which language the program shows and which locale name that decision starts from.
 * ChooseLanguage takes a known explicit choice first, then looks at the messages locale, and then
 * goes through the system's language list in order. English is the result when nothing matches.
 * MessagesLocaleName picks the locale name from three settings, the first having precedence.
 */
#include "app/rules/language_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kelvox {
namespace {

struct LanguageCase {
  const char* name;
  std::string chosen;
  std::string messagesLocale;
  std::vector<std::string> uiLanguages;
  std::string expected;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguageChoiceTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, PicksTheShownLanguage) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(ChooseLanguage(c.chosen, c.messagesLocale, c.uiLanguages), c.expected);
}

// Tags match by their language part, whatever their case: "ES-es" gives "es". In the list pt-BR is
// passed over and "fr" wins before "de" is reached. An empty, C or POSIX locale gives English
// without regard to the list, yet an explicit "fr" still holds under C. The unknown choice "it"
// counts as no choice.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    testing::Values(
        LanguageCase{"German system", "", "de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, "de"},
        LanguageCase{"LANGUAGE list first match", "", "de_DE.UTF-8",
                     {"pt-BR", "fr", "fr-FR", "de", "de-DE"}, "fr"},
        LanguageCase{"English before German", "", "en_GB.UTF-8", {"en-GB", "de-DE"}, "en"},
        LanguageCase{"unknown language falls back", "", "pt_BR.UTF-8", {"pt-BR", "pt"}, "en"},
        LanguageCase{"C locale ignores LANGUAGE", "", "C", {"fr", "fr-FR"}, "en"},
        LanguageCase{"C.UTF-8 ignores LANGUAGE", "", "C.UTF-8", {"fr"}, "en"},
        LanguageCase{"POSIX", "", "POSIX", {"es"}, "en"},
        LanguageCase{"no locale at all", "", "", {"es"}, "en"},
        LanguageCase{"upper-case tag", "", "es_ES", {"ES-es"}, "es"},
        LanguageCase{"choice wins over the system", "es", "de_DE.UTF-8", {"de-DE"}, "es"},
        LanguageCase{"choice of English under German", "en", "de_DE.UTF-8", {"de"}, "en"},
        LanguageCase{"choice wins under C", "fr", "C", {"C"}, "fr"},
        LanguageCase{"unknown choice follows the system", "it", "de_DE.UTF-8", {"de"}, "de"}));

// Null and empty both count as unset. With nothing set the result is empty, which ChooseLanguage
// treats like the C locale.
TEST(MessagesLocaleNameTest, TakesTheFirstSetVariableAsTheCLibraryDoes) {
  EXPECT_EQ(MessagesLocaleName("C", "de_DE.UTF-8", "fr_FR.UTF-8"), "C");
  EXPECT_EQ(MessagesLocaleName("", "de_DE.UTF-8", "fr_FR.UTF-8"), "de_DE.UTF-8");
  EXPECT_EQ(MessagesLocaleName(nullptr, nullptr, "fr_FR.UTF-8"), "fr_FR.UTF-8");
  EXPECT_EQ(MessagesLocaleName(nullptr, "", nullptr), "");
}

}  // namespace
}  // namespace kelvox
