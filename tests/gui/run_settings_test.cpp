// Settings > End the run at... and Settings > Lag phase... through the real
// main window: the input boxes, the check marks and the stored settings, which
// live in the build tree's settings folder and are cleared before each test.
#include <QAction>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/kelvox_main.h"
#include "gui_test_support.h"

using namespace kelvox;
using Probe = TfKelvoxProbe;

namespace {

// Triggers the Settings menu items with queued answers and checks the outcome in three places: the
// options the program holds, the tick on the item and, after the windows are rebuilt, the options
// read back from the store. Main and Options go through the global fKelvox at each call, so they
// follow a Restart. An answer has to be queued before its item is triggered, because the box takes
// it during the trigger.
Ui::TfKelvox& Main() { return fKelvox->ui; }
RunOptions Options() { return Probe::runOptions(*fKelvox); }

void ClearSettings() {
  QSettings settings(QStringLiteral("Kelvox"), QStringLiteral("kelvox"));
  settings.clear();
  settings.sync();
}

}  // namespace

// QtTest runs init and cleanup around each test slot and around each row of a _data table, so no
// case starts with options left by another.
class RunSettingsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;
  FakeDialogs& Dialogs() { return windows_->dialogs; }

  // Destroys the old windows before building new ones; a plain assignment would construct the new
  // set while the old one still lived. The dialogs belong to the windows, so queued answers and
  // the list of shown boxes start afresh too.
  void Restart() {
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
  }

 private slots:
  // QtTest runs this first and skips the test slots if it fails, so init does not get to clear a
  // store in some other folder.
  void initTestCase() {
    // The settings must be the build tree's, never the user's own.
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME").endsWith("/run_settings_test"));
  }
  void init() {
    ClearSettings();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
  }
  // The windows go before the store is cleared, so nothing they might write on the way out is left
  // for the next case.
  void cleanup() {
    windows_.reset();
    ClearSettings();
  }

  void defaultsAsDesigned() {
    QVERIFY(Options() == RunOptions{});
    QVERIFY(Main().mSettingsEndAt->isCheckable());
    QVERIFY(!Main().mSettingsEndAt->isChecked());
    QVERIFY(!Main().mSettingsLag->isChecked());
    QCOMPARE(Main().mSettingsEndAt->text(), QStringLiteral("End the run at..."));
    QCOMPARE(Main().mSettingsLag->text(), QStringLiteral("Lag phase..."));
  }

  void endAtIsAskedTickedAndKept() {
    Dialogs().inputAnswers.push_back("20");
    Main().mSettingsEndAt->trigger();
    QCOMPARE(Dialogs().shown.size(), size_t{1});
    QCOMPARE(Dialogs().shown[0].kind, QStringLiteral("input box"));
    QCOMPARE(Dialogs().shown[0].caption, QStringLiteral("End the run at"));
    // No end is offered as an empty text, whereas the lag box offers 0 when no lag is set.
    QCOMPARE(Dialogs().shown[0].defaultText, QString());
    QVERIFY(Options().endAtHours == std::optional<int32_t>(20));
    QVERIFY(Main().mSettingsEndAt->isChecked());

    Restart();
    QVERIFY(Options().endAtHours == std::optional<int32_t>(20));
    QVERIFY(Main().mSettingsEndAt->isChecked());
    Main().mSettingsEndAt->trigger();  // cancelled: the box offered the value and keeps it
    QCOMPARE(Dialogs().shown.back().defaultText, QStringLiteral("20"));
    QVERIFY(Options().endAtHours == std::optional<int32_t>(20));
    QVERIFY(Main().mSettingsEndAt->isChecked());

    // An empty answer differs from a cancelled box: cancelling kept 20, while this removes the
    // end, and the Restart below shows that the removal is stored as well.
    Dialogs().inputAnswers.push_back("");
    Main().mSettingsEndAt->trigger();
    QVERIFY(!Options().endAtHours);
    QVERIFY(!Main().mSettingsEndAt->isChecked());
    Restart();
    QVERIFY(Options() == RunOptions{});
  }

  void lagIsAskedTickedAndKept() {
    // The comma is the decimal separator given to ProgramWindows. 1.5 has an exact binary form, so
    // comparing with == is sound.
    Dialogs().inputAnswers.push_back("1,5");
    Main().mSettingsLag->trigger();
    QCOMPARE(Dialogs().shown[0].caption, QStringLiteral("Lag phase"));
    QCOMPARE(Dialogs().shown[0].defaultText, QStringLiteral("0"));
    QVERIFY(Options().lagHours == 1.5);
    QVERIFY(Main().mSettingsLag->isChecked());
    QVERIFY(!Main().mSettingsEndAt->isChecked());

    Restart();
    QVERIFY(Options().lagHours == 1.5);
    QVERIFY(Main().mSettingsLag->isChecked());
    // Answering 0 turns the lag off and takes the tick away; the box still offers the old value,
    // written with the comma again.
    Dialogs().inputAnswers.push_back("0");
    Main().mSettingsLag->trigger();
    QCOMPARE(Dialogs().shown.back().defaultText, QStringLiteral("1,5"));
    QVERIFY(Options().lagHours == 0.0);
    QVERIFY(!Main().mSettingsLag->isChecked());
  }

  void badAnswersAreInvalidData_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("end at 0") << "mSettingsEndAt"
                              << "0"
                              << "The end of the run must be a whole number of hours from 1 to "
                                 "10000!";
    // 2,5 parses as a number and fails only the whole-number rule, so it gets the range message;
    // "soon" fails earlier, in the parsing, and gets the other one.
    QTest::newRow("end at a fraction") << "mSettingsEndAt"
                                       << "2,5"
                                       << "The end of the run must be a whole number of hours "
                                          "from 1 to 10000!";
    QTest::newRow("end at no number") << "mSettingsEndAt"
                                      << "soon"
                                      << "\"soon\" is an invalid float!";
    QTest::newRow("negative lag") << "mSettingsLag"
                                  << "-1"
                                  << "The lag time must be from 0 to 10000 hours!";
    QTest::newRow("lag no number") << "mSettingsLag"
                                   << "2 h"
                                   << "\"2 h\" is an invalid float!";
  }

  // The setting and its mark stay as they were, in the program and stored.
  void badAnswersAreInvalidData() {
    QFETCH(QString, item);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QAction* action = fKelvox->findChild<QAction*>(item);
    QVERIFY(action);
    // 12 is valid for both items, so each row starts from a set, ticked and stored value that a
    // bad answer could spoil.
    Dialogs().inputAnswers.push_back("12");
    action->trigger();
    const RunOptions before = Options();
    QVERIFY(action->isChecked());

    Dialogs().inputAnswers.push_back(answer);
    action->trigger();
    // Exactly one message also proves that the valid 12 raised none.
    QCOMPARE(Dialogs().Texts("message"), QStringList{message});
    QCOMPARE(Dialogs().shown.back().caption, QStringLiteral("Invalid data"));
    QVERIFY(Options() == before);
    QVERIFY(action->isChecked());
    Restart();
    QVERIFY(Options() == before);
  }

  void outOfRangeStoredValuesCountAsNotSet() {
    windows_.reset();
    {
      // The inner scope ends the life of this QSettings, which writes the values out before
      // Restart reads them.
      QSettings settings(QStringLiteral("Kelvox"), QStringLiteral("kelvox"));
      // 0.5 is below the least end of 1 hour and not whole, and -3 is below the least lag of 0, so
      // both fall back to the defaults.
      settings.setValue("run/endAtHours", "0.5");
      settings.setValue("run/lagHours", "-3");
    }
    Restart();
    QVERIFY(Options() == RunOptions{});
    QVERIFY(!Main().mSettingsEndAt->isChecked());
    QVERIFY(!Main().mSettingsLag->isChecked());
  }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(RunSettingsTest)
#include "run_settings_test.moc"
