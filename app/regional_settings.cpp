#include "app/regional_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "params/separators.h"

namespace kelvox {

namespace {
// Qt reads the Unix locale variables once per process; a change must be read
// from the environment again, in the order of precedence that Qt uses.
QLocale RegionalLocale() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return QLocale(name.section(QLatin1Char('.'), 0, 0));
  }
#endif
  return QLocale::system();
}
}  // namespace

void TakeRegionalSeparators() {
  const QLocale regional = RegionalLocale();
  SetCurrentSeparators(SeparatorsFromSettings(regional.decimalPoint().toStdString(),
                                              regional.groupSeparator().toStdString()));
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
