// The separators follow what the C library gives for LC_NUMERIC under the
// user's regional settings, as the environment gives them, and are taken again
// when the application hears that they changed. The locales come from a
// folder of the build tree (LOCPATH), made by the test's fixture.
#include "app/startup/regional_settings.h"

#include <QtTest>

#include "params/rules/separators.h"

using namespace kelvox;

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void germanSettingsGiveADecimalComma() {
    TakeRegionalSeparators();
    QCOMPARE(CurrentSeparators(), (NumberSeparators{",", "."}));
  }

  // Where Qt's locale data differ from the C library's (a decimal comma for
  // en_ZA and fr_CH), the C library's settings decide.
  void theCLibraryDecides_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::newRow("en_ZA") << QByteArray("en_ZA.UTF-8") << "."
                           << ",";
    // A thousands separator of one character is taken as it stands.
    QTest::newRow("fr_CH") << QByteArray("fr_CH.UTF-8") << "." << QString::fromUtf8("’");
    QTest::newRow("not on the system") << QByteArray("xx_XX.UTF-8") << "."
                                       << ",";
  }

  void theCLibraryDecides() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    qputenv("LC_ALL", locale);
    TakeRegionalSeparators();
    qputenv("LC_ALL", "de_DE.UTF-8");
    QCOMPARE(CurrentSeparators(),
             (NumberSeparators{decimal.toStdString(), thousands.toStdString()}));
  }

  void aChangeOfTheSettingsIsTakenAgain() {
    WatchRegionalSettings(*QCoreApplication::instance());
    TakeRegionalSeparators();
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
