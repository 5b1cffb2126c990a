// The Samples button and the Reset command through the real main window, with
// the open-file dialog scripted and sample files written to temporary folders.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "app/kelvox_main.h"
#include "gui_test_support.h"

using namespace kelvox;
using Probe = TfKelvoxProbe;

namespace {

// Goes back to the working directory it found, however the test ends.
class WorkingDirectory {
 public:
  // The initializer reads the current folder before the body changes it; QDir::currentPath() is
  // absolute, so going back works even when the given path is relative.
  explicit WorkingDirectory(const QString& path) : previous_(QDir::currentPath()) {
    QDir::setCurrent(path);
  }
  ~WorkingDirectory() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

// True only when the file opens and every byte is accepted; write() gives -1 on failure, which
// never equals the size. WriteOnly empties an existing file first, so tests can write the same
// name again.
bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

}  // namespace

// Qt Test runs init and cleanup around each data row, so every row starts with fresh windows,
// while the temporary folder and its files are shared by all tests.
class SamplesResetTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;
  QTemporaryDir folder_;

  // Looked up at each call, so after windows_ is rebuilt this gives the new window. A reference
  // kept across the rebuild would dangle.
  TfKelvox& Window() { return *fKelvox; }
  Ui::TfKelvox& Ui() { return fKelvox->ui; }
  FakeDialogs& Dialogs() { return windows_->dialogs; }

  // The order of the fields is a contract: the expected lists in
  // resetPutsTheDefaultExampleBack_data follow it position by position.
  QStringList ParameterTexts() {
    QStringList texts;
    for (QLineEdit* field :
         {Ui().edBacteriaName, Ui().edBacteria, Ui().edNutrientName, Ui().edNutrient,
          Ui().edGrowthRate, Ui().edHalfSaturation, Ui().edYieldCoeff, Ui().edMaintenance}) {
      texts << field->text();
    }
    return texts;
  }

  // Writes a sample with decimal commas, a line without a key and a value followed by its unit,
  // and gives its path, or an empty string when writing fails. The expected half saturation of
  // 0.012 comes from the line "A=12 (mg/l)", that is 12 / 1000.
  QString ExampleSample() {
    const QString path = folder_.filePath("Bacillus_subtilis_sucrose.txt");
    const bool written = WriteFile(path,
                                   "Bacteria=Bacillus subtilis\n"
                                   "Nutrient=sucrose in broth\n"
                                   "Example values for a classroom run\n"
                                   "R=0,9\n"
                                   "A=12 (mg/l)\n");
    return written ? path : QString();
  }

  // Calls the timer handler directly instead of waiting for real ticks. The limit of 1000 keeps a
  // run that never stops its timer from hanging the test; the caller's check on Start then has to
  // notice it.
  void EndARun() {
    Ui().btStart->click();
    for (int ticks = 0; Window().tiBacteria.isActive() && ticks < 1000; ++ticks) {
      Window().tiBacteriaTimer();
    }
  }

 private slots:
  // A failure here makes Qt Test skip the test functions, so they need not check the folder again.
  void initTestCase() { QVERIFY(folder_.isValid()); }
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  void cleanup() { windows_.reset(); }

  // Both rows load the same file, written with commas. The row with the decimal point therefore
  // shows that "0,9" is still read as 0.9 and is displayed in the program's own format.
  void samplesLoadsTheChosenFile_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("growthRate");
    QTest::addColumn<QString>("halfSaturation");
    QTest::newRow("decimal comma") << ","
                                   << "0,9"
                                   << "0,012";
    QTest::newRow("decimal point") << "."
                                   << "0.9"
                                   << "0.012";
  }

  void samplesLoadsTheChosenFile() {
    QFETCH(QString, decimal);
    QFETCH(QString, growthRate);
    QFETCH(QString, halfSaturation);
    // init has already built windows. Without this reset the new set would be constructed before
    // the old one is destroyed, and both would exist at once around the global fKelvox.
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(decimal == "," ? NumberSeparators{",", "."}
                                                               : NumberSeparators{".", ","});
    // Read after the rebuild, because the text depends on the decimal separator.
    const QString initialBiomass = Ui().edBacteria->text();
    const QString sample = ExampleSample();
    QVERIFY(!sample.isEmpty());
    // Queued before the click, since the dialog takes its answer while click() is still running.
    Dialogs().fileAnswers.push_back(sample);

    Ui().btSamples->click();

    QCOMPARE(Dialogs().shown.size(), size_t{1});
    QCOMPARE(Dialogs().shown[0].kind, QStringLiteral("open file"));
    QCOMPARE(Dialogs().shown[0].caption, QStringLiteral("Open samples file"));
    QCOMPARE(Dialogs().shown[0].text, QDir::toNativeSeparators("./samples"));
    QCOMPARE(Ui().edBacteriaName->text(), QStringLiteral("Bacillus subtilis"));
    QCOMPARE(Ui().edNutrientName->text(), QStringLiteral("sucrose in broth"));
    QCOMPARE(Ui().edGrowthRate->text(), growthRate);
    QCOMPARE(Ui().edHalfSaturation->text(), halfSaturation);
    QCOMPARE(Ui().edBacteria->text(), initialBiomass);  // a sample gives only four values
    QCOMPARE(Probe::sBacteriaName(Window()), std::string("Bacillus subtilis"));
    QCOMPARE(Probe::sNutrientName(Window()), std::string("sucrose in broth"));
    // Compared with == because QCOMPARE allows a small tolerance for doubles; the parsed values
    // must be exactly those of the literals.
    QVERIFY(Probe::rGrowthRate(Window()) == 0.9);
    QVERIFY(Probe::rHalfSat(Window()) == 0.012);
  }

  // Loaded texts show their start, even when they are wider than the field.
  void loadedTextsShowTheirStart() {
    // A relative path, so the test has to run from the folder that contains samples.
    Dialogs().fileAnswers.push_back(
        "samples/Activated_sludge_heterotrophs_biodegradable_COD_20.txt");
    Ui().btSamples->click();
    for (QLineEdit* field :
         {Ui().edBacteriaName, Ui().edNutrientName, Ui().edGrowthRate, Ui().edHalfSaturation}) {
      QVERIFY(!field->text().isEmpty());
      // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to its tail;
      // position 0 brings the start into view.
      QCOMPARE(field->cursorPosition(), 0);
    }
  }

  void samplesCancelledChangesNothing() {
    Dialogs().fileAnswers.push_back(ExampleSample());
    Ui().btSamples->click();
    // Makes field and stored value differ: the field says 2 while the program still holds 0.9. A
    // cancel that reread the fields would store 2, and one that reloaded the sample would put
    // "0,9" back.
    Ui().edGrowthRate->setText("2");
    const QStringList texts = ParameterTexts();

    Ui().btSamples->click();  // no answer scripted: cancelled

    QCOMPARE(Dialogs().Texts("open file").size(), 2);
    QCOMPARE(ParameterTexts(), texts);
    QCOMPARE(Probe::sBacteriaName(Window()), std::string("Bacillus subtilis"));
    QVERIFY(Probe::rGrowthRate(Window()) == 0.9);
    QVERIFY(Probe::rHalfSat(Window()) == 0.012);
  }

  void samplesThatCannotBeReadLeaveTheFields_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("missing file") << "no_such_sample.txt"
                                  << "File not found.";
    QTest::newRow("missing folder") << "no_such_folder/sample.txt"
                                    << "Invalid filename.";
    QTest::newRow("a folder") << ""
                              << "Access denied.";
  }

  void samplesThatCannotBeReadLeaveTheFields() {
    QFETCH(QString, relativePath);
    QFETCH(QString, firstLine);
    const QStringList texts = ParameterTexts();
    Dialogs().fileAnswers.push_back(folder_.filePath(relativePath));

    Ui().btSamples->click();

    const QStringList boxes = Dialogs().Texts("error box");
    QCOMPARE(boxes.size(), 1);
    // Only the first line is fixed; the rest of the message is left open. The size check above
    // returns on failure, so boxes[0] exists here.
    QCOMPARE(boxes[0].section('\n', 0, 0), firstLine);
    QCOMPARE(ParameterTexts(), texts);
  }

  void resetPutsTheDefaultExampleBack_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("decimal comma") << "," << QStringList{"Escherichia coli",
                                                         "0,0046",
                                                         "glucose at 37 ºC",
                                                         "0,6",
                                                         "1,35",
                                                         "0,004",
                                                         "0,23",
                                                         "0,25"};
    QTest::newRow("decimal point") << "." << QStringList{"Escherichia coli",
                                                         "0.0046",
                                                         "glucose at 37 ºC",
                                                         "0.6",
                                                         "1.35",
                                                         "0.004",
                                                         "0.23",
                                                         "0.25"};
  }

  void resetPutsTheDefaultExampleBack() {
    QFETCH(QString, decimal);
    QFETCH(QStringList, texts);
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(decimal == "," ? NumberSeparators{",", "."}
                                                               : NumberSeparators{".", ","});
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    // Leaves a run paused halfway, so that read-outs, captions and timer all have something for
    // the reset to undo.
    Ui().btStart->click();
    for (int i = 0; i < 3; ++i) Window().tiBacteriaTimer();
    Ui().btPause->click();
    for (QLineEdit* field :
         {Ui().edBacteriaName, Ui().edBacteria, Ui().edNutrientName, Ui().edNutrient,
          Ui().edGrowthRate, Ui().edHalfSaturation, Ui().edYieldCoeff, Ui().edMaintenance}) {
      // Not a number, so a reset that parsed the old fields before replacing them would be likely
      // to show an error box, which the last check rules out.
      field->setText("x");
    }
    // Triggering a checkable action toggles it; the check below expects it to be still off after
    // the reset. Likewise the answer "2" must remain as an interval of 2000.
    Ui().mSettingsMaintenance0->trigger();
    Dialogs().inputAnswers.push_back("2");
    Ui().mSettingsTimeCustom->trigger();
    // Puts the focus away from Start, so that finding it there afterwards is the work of the
    // reset.
    Ui().edBacteria->setFocus();

    Ui().mFileReset->trigger();

    QCOMPARE(ParameterTexts(), texts);
    QCOMPARE(Probe::sBacteriaName(Window()), std::string("Escherichia coli"));
    QCOMPARE(Probe::sNutrientName(Window()), std::string("glucose at 37 ºC"));
    QVERIFY(Probe::rGrowthRate(Window()) == 1.35);
    QVERIFY(Probe::rHalfSat(Window()) == 0.004);
    for (QLineEdit* readOut :
         {Ui().edSimTime, Ui().edSimBacteria, Ui().edSimBacteriaDiff, Ui().edSimNutrient}) {
      QVERIFY(readOut->text().isEmpty());
    }
    QCOMPARE(Probe::VisiblePictures(Window()), 0);
    QCOMPARE(Ui().btStart->text(), QStringLiteral("Start"));
    QVERIFY(Ui().btStart->isEnabled());
    // focusWidget() names the window's focus child even when the window is not active, which
    // hasFocus() would require. The cast gives QCOMPARE two operands of the same type.
    QCOMPARE(Window().focusWidget(), static_cast<QWidget*>(Ui().btStart));
    QCOMPARE(Ui().btPause->text(), QStringLiteral("Pause"));
    QVERIFY(!Ui().btPause->isEnabled());
    QVERIFY(!Window().tiBacteria.isActive());
    // The settings stay as they were.
    QVERIFY(!Ui().mSettingsMaintenance0->isChecked());
    QCOMPARE(Probe::iInterval(Window()), 2000);
    QVERIFY(Dialogs().Texts("error box").isEmpty());
  }

  void resetWithoutTheDefaultFile_data() {
    QTest::addColumn<bool>("samplesFolder");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("no default file") << true << "File not found.";
    QTest::newRow("no samples folder") << false << "Invalid filename.";
  }

  // Reset looks for its file relative to the working directory, so an empty temporary folder there
  // is enough to make it fail. Everything typed and shown before must survive that failure.
  void resetWithoutTheDefaultFile() {
    QFETCH(bool, samplesFolder);
    QFETCH(QString, firstLine);
    QTemporaryDir workingFolder;
    QVERIFY(workingFolder.isValid());
    if (samplesFolder) QVERIFY(QDir(workingFolder.path()).mkdir("samples"));
    Ui().btStart->click();
    Window().tiBacteriaTimer();
    Ui().btStart->click();  // stopped: only New makes Start available again
    // An edit that differs from the default, so a partial reset would show up in the comparison of
    // the texts.
    Ui().edBacteria->setText("7");
    const QStringList texts = ParameterTexts();
    const QString time = Ui().edSimTime->text();
    const QString biomass = Ui().edSimBacteria->text();
    {
      // The guard needs a name, or it would be destroyed before the trigger. Its block ends before
      // the checks, and so before workingFolder is deleted, which some platforms refuse for the
      // current directory.
      const WorkingDirectory inWorkingFolder(workingFolder.path());
      Ui().mFileReset->trigger();
    }

    const QStringList boxes = Dialogs().Texts("error box");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].section('\n', 0, 0), firstLine);
    QCOMPARE(ParameterTexts(), texts);
    QCOMPARE(Ui().edSimTime->text(), time);
    QCOMPARE(Ui().edSimBacteria->text(), biomass);
    // Two empty texts would also compare equal, so this proves that a read-out was there to keep.
    QVERIFY(!biomass.isEmpty());
    QVERIFY(!Ui().btStart->isEnabled());  // New was not performed
  }

  void resetAfterARunHasEndedMakesStartAvailable() {
    EndARun();
    QVERIFY(!Ui().btStart->isEnabled());
    Ui().mFileReset->trigger();
    QCOMPARE(Ui().btStart->text(), QStringLiteral("Start"));
    QVERIFY(Ui().btStart->isEnabled());
    QVERIFY(!Ui().btPause->isEnabled());
    // An enabled button alone does not prove that a new run can begin; the caption "Stop" does.
    Ui().btStart->click();
    QCOMPARE(Ui().btStart->text(), QStringLiteral("Stop"));
  }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source and its generated code has to see it.
QTEST_MAIN(SamplesResetTest)
#include "samples_reset_test.moc"
