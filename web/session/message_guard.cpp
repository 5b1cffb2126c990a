/*
 * Runs a command and turns a std::exception it throws into the Message for a box, without undoing
 * what the command changed before it threw.
 */
#include "web/session/message_guard.h"

#include <exception>

#include "base/invalid_data_error.h"
#include "base/translated_text.h"
#include "params/rules/message_text.h"

namespace kelvox::web {

Message Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const InvalidDataError& error) {
    return {Translated("Kelvox", "Invalid data"), InvalidDataText(error.what()), false};
  } catch (const std::exception& error) {
    return {kProgramName, ErrorBoxText(error.what()), true};
  }
  return {};
}

}  // namespace kelvox::web
