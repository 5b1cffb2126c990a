// Help > About this sample and the hint for values with which the biomass can
// only decline, through the real main window with scripted dialogs.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/kelvox_help.h"

using namespace kelvox;

namespace {

// Loads samples and presses menu items and buttons, then reads the result from the fields, the
// help text, the graph's plan and the hint label. A sample's values go to the main window's fields
// and its remarks to the help window, where lesson buttons can send values back to the main
// window. The hint cases fill in the fields first and then press Start or Graph, since setting the
// fields does not bring the hint up. The helpers use the global window pointers at each call, and
// init builds new windows for each case.
Ui::TfKelvox& Main() { return fKelvox->ui; }
QString HelpText() { return fKelvoxH->ui.memoHelp->toPlainText(); }
// isVisibleTo asks whether the label would show if the main window were shown, so the answer does
// not depend on the window itself being on screen.
bool HintShown() { return Main().laGrowthHint->isVisibleTo(fKelvox); }
// Finds the buttons by the start of their object names and sorts them from left to right, so index
// 0 is the leftmost whatever order findChildren returns. Call it again after the help text changes
// rather than keeping the list.
QList<QPushButton*> Lessons() {
  QList<QPushButton*> buttons =
      fKelvoxH->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^btLesson")));
  std::sort(buttons.begin(), buttons.end(),
            [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
  return buttons;
}

// True only if the file opened and took every byte. QFile closes when it goes out of scope, so the
// contents can be read once this returns.
bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

}  // namespace

class SampleNotesHintTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;
  // Shared by all the tests and removed with the test object; files written by one test stay there
  // for the later ones.
  QTemporaryDir folder_;

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  void cleanup() { windows_.reset(); }

  // Each "In class" remark of the loaded sample is a button beside Close that
  // puts its values into the fields and settings; other help texts have none.
  void aboutThisSampleOffersItsLessons() {
    // init and cleanup do not clear the stored settings here, so this test does it itself. The
    // guard also runs when a failed QVERIFY returns early.
    const auto clearSettings = qScopeGuard([] {
      QSettings settings(QStringLiteral("Kelvox"), QStringLiteral("kelvox"));
      settings.clear();
    });
    // The path starts from the current directory, so the test has to run where the samples folder
    // lies.
    windows_->dialogs.fileAnswers.push_back(
        QDir::current().filePath("samples/Lactobacillus_casei_lactose_in_whey.txt"));
    Main().btSamples->click();
    Main().mSettingsMaintenance0->trigger();  // untick: the lesson ticks it again
    QVERIFY(!Main().mSettingsMaintenance0->isChecked());
    Main().mHelpSample->trigger();
    QStringList captions;
    for (const QPushButton* button : Lessons()) captions << button->text();
    QCOMPARE(captions, (QStringList{"Use the window's values", "Use S0 = 50, m = 0",
                                    "Use S0 = 50, m = 0,05, ends at 72 h"}));
    for (const QPushButton* button : Lessons()) {
      QVERIFY(button->isVisibleTo(fKelvoxH));
      // The right edge of each lesson button must stay left of Close, so a longer caption cannot
      // run under it.
      QVERIFY(button->geometry().right() < fKelvoxH->ui.btClose->x());
    }

    // The lesson sets S0 and m, which its caption names. It names no end, so the end setting must
    // stay unticked.
    Lessons()[1]->click();
    QCOMPARE(Main().edNutrient->text(), QStringLiteral("50"));
    QCOMPARE(Main().edMaintenance->text(), QStringLiteral("0"));
    QCOMPARE(Main().edBacteria->text(), QStringLiteral("0,0046"));
    QVERIFY(Main().mSettingsMaintenance0->isChecked());
    QVERIFY(!Main().mSettingsEndAt->isChecked());
    // Lesson 2 follows lesson 1 without a reload, so m has to go from 0 to 0,05 and the end has to
    // be switched on.
    Lessons()[2]->click();
    QCOMPARE(Main().edMaintenance->text(), QStringLiteral("0,05"));
    QVERIFY(Main().mSettingsEndAt->isChecked());
    // The run the remark promises: 313 h, ended at 72 h.
    Main().btGraph->click();
    QCOMPARE(fKelvoxG->plan.hours, 72);
    QVERIFY(windows_->dialogs.shown.size() == 1);  // the open-file dialog alone

    // Another help topic must take the buttons away, or they would offer a sample's values beside
    // a text that is not about it.
    Main().mHelpBacteria->trigger();
    QVERIFY(Lessons().isEmpty());
  }

  void aboutThisSampleBeforeAnyLoad() {
    Main().mHelpSample->trigger();
    QVERIFY(fKelvoxH->isVisible());
    QVERIFY(HelpText().contains("No sample file has been loaded yet."));
    QVERIFY(windows_->dialogs.shown.empty());
  }

  void aboutThisSampleShowsTheLoadedRemarks() {
    const QString path = folder_.filePath("Bacillus_subtilis_sucrose.txt");
    // Mixes marked remarks, an unmarked line without "=" and value lines. The two escaped bytes
    // are the UTF-8 form of U+00BA. The literal is split before "C" because C is a hex digit and
    // would be read as part of the escape.
    QVERIFY(WriteFile(path,
                      "# Kelvox sample: Bacillus subtilis.\n"
                      "Bacteria=Bacillus subtilis\n"
                      "Example values for a classroom run\n"
                      "R=0,9\n"
                      "A=12 (mg/l)\n"
                      "#   at 30 \xc2\xba"
                      "C\n"));
    windows_->dialogs.fileAnswers.push_back(path);
    Main().btSamples->click();
    QCOMPARE(Main().edGrowthRate->text(), QStringLiteral("0,9"));  // the values as ever

    Main().mHelpSample->trigger();
    QVERIFY(fKelvoxH->isVisible());
    // Value lines are left out, and the unmarked line is kept as it is. A marked line loses the #
    // and one blank, so the three blanks before "at 30" become two and the indent survives.
    QCOMPARE(HelpText(), "About this sample\n=================\n\nFile: " + path +
                             "\n\nKelvox sample: Bacillus subtilis.\n"
                             "Example values for a classroom run\n"
                             "  at 30 \u00baC\n");
  }

  // Reset loads the default sample, whose remarks then show; a failed load
  // keeps the remarks of the sample loaded before.
  void resetLoadsTheDefaultRemarks() {
    Main().mFileReset->trigger();
    Main().mHelpSample->trigger();
    QVERIFY(HelpText().contains("File: ./samples/Escherichia_coli_glucose_37.txt"));
    QVERIFY(HelpText().contains("Kelvox sample: Escherichia coli on glucose"));

    // No test writes missing.txt, so this load fails with one error box and must leave the remarks
    // of the default sample in place.
    windows_->dialogs.fileAnswers.push_back(folder_.filePath("missing.txt"));
    Main().btSamples->click();
    QCOMPARE(windows_->dialogs.Texts("error box").size(), 1);
    Main().mHelpSample->trigger();
    QVERIFY(HelpText().contains("File: ./samples/Escherichia_coli_glucose_37.txt"));
  }

  void hintAfterStartOrGraph_data() {
    QTest::addColumn<bool>("graph");
    QTest::addColumn<QString>("growthRate");
    QTest::addColumn<QString>("halfSaturation");
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QString>("words");
    // With S0 = 0.6, μ(S0) − m = 1.35·0.6 / 0.604 − 0.25 = 1.09 per hour: growth, but not fast
    // enough for a hint.
    QTest::newRow("start, window values") << false << "1,35"
                                          << "0,004"
                                          << "0,25" << false << "";
    // Equality counts as no growth: r has to be above m, not just reach it.
    QTest::newRow("start, r equal to m") << false << "0,25"
                                         << "0,008"
                                         << "0,25" << true << "growth rate r is not above";
    QTest::newRow("graph, r below m") << true << "0,0375"
                                      << "0,0005"
                                      << "0,25" << true << "growth rate r is not above";
    // The same r as in the row before, but now 0.0375·0.6 / 0.6005 − 0.005 = 0.032 per hour is
    // positive, so slow growth alone brings no hint.
    QTest::newRow("graph, small m") << true << "0,0375"
                                    << "0,0005"
                                    << "0,005" << false << "";
    // Here r is above m, yet μ(S0) = 0.435·0.6 / 27.65 = 0.0094 per hour is far below 0.25. The
    // advice is therefore a larger S0, not a larger r.
    QTest::newRow("start, start rate below m") << false << "0,435"
                                               << "27,05"
                                               << "0,25" << true << "larger S0";
    // μ(S0) − m = 3·0.6 / 0.604 = 2.98 and 20·0.6 / 0.604 − 0.25 = 19.62 per hour.
    QTest::newRow("start, fast growth") << false << "3"
                                        << "0,004"
                                        << "0" << true << "grow fast (μ(S0) − m = 2,98 per hour)";
    QTest::newRow("graph, very fast growth")
        << true << "20"
        << "0,004"
        << "0,25" << true << "grow fast (μ(S0) − m = 19,62 per hour)";
  }

  // Start and Graph do what they always do; the hint only comes with them.
  void hintAfterStartOrGraph() {
    QFETCH(bool, graph);
    QFETCH(QString, growthRate);
    QFETCH(QString, halfSaturation);
    QFETCH(QString, maintenance);
    QFETCH(bool, hint);
    QFETCH(QString, words);
    Main().edGrowthRate->setText(growthRate);
    Main().edHalfSaturation->setText(halfSaturation);
    Main().edMaintenance->setText(maintenance);
    QVERIFY(!HintShown());

    (graph ? Main().btGraph : Main().btStart)->click();

    // The hint is a label and not a message box, so it must not interrupt the user. The checks
    // below show that the graph opened or the run started all the same.
    QVERIFY(windows_->dialogs.shown.empty());
    if (graph) {
      QVERIFY(fKelvoxG->isVisible());
    } else {
      QCOMPARE(Main().btStart->text(), QStringLiteral("Stop"));
    }
    QCOMPARE(HintShown(), hint);
    if (hint)
      QVERIFY2(Main().laGrowthHint->text().contains(words),
               qPrintable(Main().laGrowthHint->text()));
  }

  void hintGoesWhenAValueChanges_data() {
    QTest::addColumn<QString>("field");
    // These are the object names of the six value fields; the test looks each field up by its
    // name.
    for (const char* name : {"edBacteria", "edNutrient", "edGrowthRate", "edHalfSaturation",
                             "edYieldCoeff", "edMaintenance"}) {
      QTest::newRow(name) << name;
    }
  }

  void hintGoesWhenAValueChanges() {
    QFETCH(QString, field);
    // 0,2 lies below the window's m of 0,25, so pressing Start brings the hint up.
    Main().edGrowthRate->setText("0,2");
    Main().btStart->click();
    QVERIFY(HintShown());
    Main().edBacteriaName->setText("another name");  // names do not count
    QVERIFY(HintShown());

    // insert adds a digit at the cursor, so the text changes whatever value the field holds.
    fKelvox->findChild<QLineEdit*>(field)->insert("1");
    QVERIFY(!HintShown());
  }

  void hintGoesWhenASampleIsLoaded() {
    Main().edGrowthRate->setText("0,2");
    Main().btGraph->click();
    QVERIFY(HintShown());
    // Reset writes the default sample into the fields, which must remove the hint just as typing
    // does.
    Main().mFileReset->trigger();
    QVERIFY(!HintShown());
  }
};

QTEST_MAIN(SampleNotesHintTest)
#include "sample_notes_hint_test.moc"
