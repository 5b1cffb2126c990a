#include <langinfo.h>
#include <locale.h>

#include <string>

#include "app/system_separators.h"

namespace kelvox {

// The separators the C library gives for LC_NUMERIC, so that numbers are typed
// as in the system's other programs. Qt's own locale data can disagree (en_ZA,
// fr_CH). The environment is read anew each time (LC_ALL, LC_NUMERIC, LANG);
// a locale the system does not have gives the C library's default, as it does
// for every other program. The text is taken as UTF-8: a separator in another
// encoding that is no ASCII cannot be read and falls back.
NumberSeparators SystemSeparators() {
  locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (numeric == static_cast<locale_t>(nullptr)) return SeparatorsFromSettings(".", "");
  const std::string decimal = nl_langinfo_l(RADIXCHAR, numeric);
  const std::string thousands = nl_langinfo_l(THOUSEP, numeric);
  freelocale(numeric);
  return SeparatorsFromSettings(decimal, thousands);
}

}  // namespace kelvox
