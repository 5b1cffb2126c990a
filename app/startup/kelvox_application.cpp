/*
 * Hands events to Qt and shows what their handlers throw as an error.
 */
#include "app/startup/kelvox_application.h"

#include "app/support/command_guard.h"

namespace kelvox {

KelvoxApplication::KelvoxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KelvoxApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCaughtError();
  }
  // After an exception the event counts as not handled.
  return false;
}

}  // namespace kelvox
