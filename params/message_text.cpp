/*
 * Composes the message box texts from translated pieces; the caller's message goes in as it
 * stands, so it has to be translated beforehand.
 */
#include "params/message_text.h"

#include "params/translated_text.h"

namespace kelvox {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // "Disk full" gains a full stop and "Disk full." stays as it is; an empty message becomes a lone
  // full stop.
  if (!text.ends_with('.')) text += '.';
  text += "\n\n";
  text += Translated("Kelvox", "Press OK to ignore and risk data corruption.");
  text += '\n';
  text += Translated("Kelvox", "Press Abort to kill the program.");
  return text;
}

// Each language places the exclamation mark: French sets a narrow space
// before it.
std::string InvalidDataText(std::string_view message) {
  return WithArguments(Translated("Kelvox", "%1!"), {message});
}

std::string AboutText() {
  return Translated("Kelvox", "Bacteria growth on 1 substrate (based on extended Monod model).") +
         "\r\r" +
         Translated("Kelvox", "Version 1.0 - Kelvox, a classroom simulation of bacterial growth");
}

}  // namespace kelvox
