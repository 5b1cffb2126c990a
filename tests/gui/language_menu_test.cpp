// Settings > Language: the check mark, the remembered choice and the language
// the next start takes from it; English source texts when nothing is chosen
// under the C locale.

#include <QtTest>

#include "app/kelvox_main.h"
#include "app/support/settings_file.h"
#include "app/support/translations.h"
#include "gui_test_support.h"

namespace kelvox {

namespace {

// The objectNames of the ticked language items.
QStringList Ticked(const TfKelvox& window) {
  QStringList ticked;
  for (const QAction* item : window.ui.mSettingsLanguage->actions()) {
    if (item->isChecked()) ticked << item->objectName();
  }
  return ticked;
}

}  // namespace

class LanguageMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ProgramSettings().clear();
    // The system's language is English here, whatever the machine says.
    qputenv("LC_ALL", "C");
  }

  void nothingChosenFollowsTheSystemInTheSourceTexts() {
    ProgramWindows windows;
    QCOMPARE(Ticked(*fKelvox), QStringList{QStringLiteral("mSettingsLanguageSystem")});
    QCOMPARE(StartupLanguage(), std::string("en"));
    QCOMPARE(fKelvox->ui.btSamples->text(), QStringLiteral("Samples"));
    QCOMPARE(fKelvox->ui.mSettings->title(), QStringLiteral("Settings"));
  }

  void aChoiceIsTickedRememberedAndTakenAtTheNextStart_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "mSettingsLanguageEn" << "en";
    QTest::newRow("German") << "mSettingsLanguageDe" << "de";
    QTest::newRow("Spanish") << "mSettingsLanguageEs" << "es";
    QTest::newRow("French") << "mSettingsLanguageFr" << "fr";
  }

  void aChoiceIsTickedRememberedAndTakenAtTheNextStart() {
    QFETCH(QString, item);
    QFETCH(QString, code);
    {
      ProgramWindows windows;
      fKelvox->findChild<QAction*>(item)->trigger();
      QCOMPARE(Ticked(*fKelvox), QStringList{item});
      // This start keeps its language: the menu says the new one comes next time.
      QCOMPARE(fKelvox->ui.btSamples->text(), QStringLiteral("Samples"));
      QVERIFY(!fKelvox->ui.mSettingsLanguageNote->isEnabled());
    }
    QCOMPARE(ProgramSettings().value(QStringLiteral("language")).toString(), code);
    QCOMPARE(StartupLanguage(), code.toStdString());
    ProgramWindows nextStart;
    QCOMPARE(Ticked(*fKelvox), QStringList{item});
  }

  void theSystemDefaultForgetsTheChoice() {
    ProgramSettings().setValue(QStringLiteral("language"), QStringLiteral("fr"));
    ProgramWindows windows;
    QCOMPARE(Ticked(*fKelvox), QStringList{QStringLiteral("mSettingsLanguageFr")});
    fKelvox->ui.mSettingsLanguageSystem->trigger();
    QCOMPARE(Ticked(*fKelvox), QStringList{QStringLiteral("mSettingsLanguageSystem")});
    QVERIFY(!ProgramSettings().contains(QStringLiteral("language")));
    QCOMPARE(StartupLanguage(), std::string("en"));
  }
};

}  // namespace kelvox

QTEST_MAIN(kelvox::LanguageMenuTest)
#include "language_menu_test.moc"
