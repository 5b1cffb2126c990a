/*
 * Takes the number separators from the system, on request and again at each locale change the
 * application object receives.
 */
#include "app/regional_settings.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/system_separators.h"

namespace kelvox {

void TakeRegionalSeparators() { SetCurrentSeparators(SystemSeparators()); }

namespace {
class RegionalSettingsWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An application-wide filter also sees events bound for other objects; without this check one
    // change could act repeatedly.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
      TakeRegionalSeparators();
    }
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

void WatchRegionalSettings(QCoreApplication& application) {
  // The application owns the watcher as its child.
  application.installEventFilter(new RegionalSettingsWatcher(&application));
}

}  // namespace kelvox
