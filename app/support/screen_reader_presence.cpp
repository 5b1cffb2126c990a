#include "app/support/screen_reader_presence.h"

#include <QAccessible>

namespace kelvox {

namespace {

class Presence : public QAccessible::ActivationObserver {
 public:
  Presence() : listening_(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override { listening_ = active; }
  bool listening() const { return listening_; }

 private:
  bool listening_;
};

}  // namespace

bool ScreenReaderListens() {
  // Lives until the program ends, as Qt's list of observers does.
  static Presence presence;
  return presence.listening();
}

}  // namespace kelvox
