// The separators follow the user's regional settings, as the environment gives
// them, and are taken again when the application hears that they changed.
#include "app/regional_settings.h"

#include <QtTest>

#include "params/separators.h"

using namespace kelvox;

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void germanSettingsGiveADecimalComma() {
    TakeRegionalSeparators();
    QCOMPARE(CurrentSeparators(), (NumberSeparators{",", "."}));
  }

  void aChangeOfTheSettingsIsTakenAgain() {
    WatchRegionalSettings(*QCoreApplication::instance());
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(CurrentSeparators(), (NumberSeparators{".", ","}));
  }
};

int main(int argc, char** argv) {
  // The settings a German user starts the program with.
  qputenv("LC_ALL", "de_DE.UTF-8");
  QApplication application(argc, argv);
  RegionalSettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "regional_settings_test.moc"
