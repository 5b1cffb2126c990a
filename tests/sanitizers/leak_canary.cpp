// Negative control of the leak check: a button's handler, connected and
// guarded as the program's handlers are and run by the event loop, leaks one
// block of an odd size. Its test passes only when LeakSanitizer, with the
// options the whole suite uses, reports that block.
#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <cstddef>

#include "app/support/command_wiring.h"

namespace {

constexpr std::size_t kCanaryBytes = 4099;

class Canary : public QObject {
 public:
  void LeakInHandler() {
    char* block = new char[kCanaryBytes];
    block[0] = 1;
    // The compiler must believe the block is used, so that it is allocated.
    asm volatile("" : : "r"(block) : "memory");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Canary canary;
  QPushButton button;
  kelvox::ConnectClick(&button, &canary, &Canary::LeakInHandler);
  QTimer::singleShot(0, &button, &QPushButton::click);
  QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return QApplication::exec();
}
