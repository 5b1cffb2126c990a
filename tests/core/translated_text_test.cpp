/*
 * Checks how numbered markers are filled with arguments and how the translator set for the whole
 * program changes what Translated returns.
 */
#include "base/translated_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox {
namespace {

TEST(WithArgumentsTest, ReplacesNumberedMarkersInAnyOrder) {
  EXPECT_EQ(WithArguments("Growth of %1 on %2.", {"E. coli", "glucose"}),
            "Growth of E. coli on glucose.");
  EXPECT_EQ(WithArguments("Wachstum auf %2 von %1.", {"E. coli", "Glucose"}),
            "Wachstum auf Glucose von E. coli.");
}

TEST(WithArgumentsTest, LeavesArgumentsAndStrayMarkersAsTheyAre) {
  // A name holding "%2" stays as typed: arguments are not searched again.
  EXPECT_EQ(WithArguments("%1 and %2", {"50 %2", "x"}), "50 %2 and x");
  // One argument leaves %3 without a value, and the first % has no digit after it.
  EXPECT_EQ(WithArguments("100 % left, %3", {"a"}), "100 % left, %3");
  EXPECT_EQ(WithArguments("ends with %", {}), "ends with %");
}

TEST(TranslatedTest, IsTheSourceWithoutATranslatorAndTheTranslationWithOne) {
  EXPECT_EQ(Translated("Kelvox", "Invalid data"), "Invalid data");
  SetTextTranslator(
      [](const char* context, const char* source) { return std::string(context) + ":" + source; });
  EXPECT_EQ(Translated("Kelvox", "Invalid data"), "Kelvox:Invalid data");
  // The translator outlives this test unless it is taken out, and later tests in the same process
  // would get its prefix.
  SetTextTranslator(nullptr);
  EXPECT_EQ(Translated("Kelvox", "Invalid data"), "Invalid data");
}

}  // namespace
}  // namespace kelvox
