#include "app/regional_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "params/separators.h"

namespace kelvox {

void TakeRegionalSeparators() {
  const QLocale system = QLocale::system();
  SetCurrentSeparators(SeparatorsFromSettings(system.decimalPoint().toStdString(),
                                              system.groupSeparator().toStdString()));
}

namespace {
class RegionalSettingsWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
      TakeRegionalSeparators();
    }
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

void WatchRegionalSettings(QCoreApplication& application) {
  application.installEventFilter(new RegionalSettingsWatcher(&application));
}

}  // namespace kelvox
