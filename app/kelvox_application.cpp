/*
 * Shows an exception that escapes event delivery in an error box, so that the event loop keeps
 * running.
 */
#include "app/kelvox_application.h"

#include <exception>

#include "app/command_guard.h"

namespace kelvox {

KelvoxApplication::KelvoxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KelvoxApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowStandardErrorBox(e.what());
  } catch (...) {
    ShowStandardErrorBox("Unknown error");
  }
  // An event whose handler threw counts as not handled.
  return false;
}

}  // namespace kelvox
