// Negative control of UndefinedBehaviorSanitizer: a button's handler,
// connected and guarded as the program's handlers are and run by the event
// loop, overflows a signed whole number. Its test passes only when the
// sanitizer reports it.
#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <climits>

#include "app/support/command_wiring.h"

namespace {

class Canary : public QObject {
 public:
  void OverflowInHandler() {
    volatile int count = INT_MAX;
    count = count + 1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Canary canary;
  QPushButton button;
  kelvox::ConnectClick(&button, &canary, &Canary::OverflowInHandler);
  QTimer::singleShot(0, &button, &QPushButton::click);
  QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return QApplication::exec();
}
