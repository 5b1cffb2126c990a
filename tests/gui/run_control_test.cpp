// The animated run through the real main window: Start, Stop, Pause, Resume and
// the ticks, driven by calling the tick handler instead of waiting on the timer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/kelvox_main.h"
#include "app/series_arrays.h"
#include "app/support/field_colour.h"
#include "gui_test_support.h"

using namespace kelvox;
using Probe = TfKelvoxProbe;

// Makes FieldColour storable in a QVariant, which the test table of tinyChangeIsStillWritten needs
// for addColumn and QFETCH. The macro specialises a Qt template, so it has to stand outside any
// namespace and name the type in full.
Q_DECLARE_METATYPE(kelvox::FieldColour)

class RunControlTest : public QObject {
  Q_OBJECT

 private:
  // One set of windows for each test row, built by init() and dropped by cleanup(). Window() and
  // Ui() read the global fKelvox at each call, so they follow when a test rebuilds the set; a
  // reference kept across that reset would dangle.
  std::unique_ptr<ProgramWindows> windows_;

  TfKelvox& Window() { return *fKelvox; }
  Ui::TfKelvox& Ui() { return fKelvox->ui; }
  FakeDialogs& Dialogs() { return windows_->dialogs; }

  // Calls the handler whether or not the timer is active, so a test has to check the run's state
  // itself. It also bypasses the timer's connection and the guard there: an exception in a frame
  // would come straight out into the test.
  void Tick() { Window().tiBacteriaTimer(); }

  // Ticks until the run has ended; the number of ticks, at most `limit`.
  int TicksToTheEnd(int limit = 1000) {
    int ticks = 0;
    // A paused run has its timer off too, so this loop ends at once for it and gives 0. The limit
    // keeps a run that never stops its timer from hanging the test.
    while (Window().tiBacteria.isActive() && ticks < limit) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

  // The state of a run, read from the two buttons and the timer.
  QString RunState() {
    // "+" marks an enabled button and "-" a disabled one, so "Stop+" is a Start button that now
    // reads Stop and can be pressed.
    const QString start = Ui().btStart->text() + (Ui().btStart->isEnabled() ? "+" : "-");
    const QString pause = Ui().btPause->text() + (Ui().btPause->isEnabled() ? "+" : "-");
    const bool timer = Window().tiBacteria.isActive();
    if (start == "Start+" && pause == "Pause-" && !timer) return "Idle";
    if (start == "Stop+" && pause == "Pause+" && timer) return "Running";
    if (start == "Stop+" && pause == "Resume+" && !timer) return "Paused";
    if (start == "Start-" && pause == "Pause-" && !timer) return "Ended";
    // A mix that fits none of the four states comes back spelled out, such as "Stop+ Pause- timer
    // off", so that a failed comparison shows which part is wrong.
    return start + " " + pause + (timer ? " timer on" : " timer off");
  }

  // QRect::contains() with a rectangle asks for all of it, so a 25 by 25 picture that sticks out
  // over the culture's edge by one pixel gives false.
  bool PicturesInsideTheCulture(int count) {
    const QRect culture = Ui().shCulture->geometry();
    for (const QPoint& place : Probe::Places(Window(), count)) {
      if (!culture.contains(QRect(place, QSize(25, 25)))) return false;
    }
    return true;
  }

 private slots:
  // Qt Test runs this before each test function and each data row, so no row sees another's fields
  // or run. The decimal separator is the comma, which is why numbers here are typed and expected
  // as "0,6".
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  // Destroys the windows before the next init() runs; otherwise make_unique would build a second
  // set while the first still exists.
  void cleanup() { windows_.reset(); }

  void changeIsExplainedBeforeAnyRun() {
    const QString explanation = QStringLiteral(
        "ΔN: the change of the biomass over the last model minute, not over the hour shown");
    QCOMPARE(Ui().edSimBacteriaDiff->toolTip(), explanation);
    QCOMPARE(Ui().Label15->toolTip(), explanation);
  }

  // A run of 43 hours takes 45 ticks: the first shows the starting values, the next 43 show hours
  // 1 to 43, and one more ends the run without changing the display.
  void wholeDefaultRun() {
    QCOMPARE(Window().tiBacteria.interval(), 10);
    Ui().btStart->click();
    QCOMPARE(RunState(), QStringLiteral("Running"));
    QCOMPARE(Probe::iHours(Window()), 43);
    QCOMPARE(Window().tiBacteria.interval(), 10);  // the first tick sets it

    Tick();
    // The first frame is hour 0: it shows the starting values, while time and change stay empty
    // because nothing has elapsed yet.
    QCOMPARE(Ui().edSimBacteria->text(), QStringLiteral("0,00460000 g/l"));
    QCOMPARE(Ui().edSimNutrient->text(), QStringLiteral("0,600000 g/l"));
    QVERIFY(Ui().edSimTime->text().isEmpty());
    QVERIFY(Ui().edSimBacteriaDiff->text().isEmpty());
    QCOMPARE(Probe::iImagesMax(Window()), 600);
    QCOMPARE(Probe::VisiblePictures(Window()), 24);
    // The bar is at its full width of 1150 because the current nutrient still equals the first
    // one; it shrinks to 0 by the last frame.
    QCOMPARE(Ui().shNutrient->geometry(), QRect(116, 717, 1150, 17));
    QCOMPARE(Window().tiBacteria.interval(), 1000);
    int ticks = 1;

    bool grew = false;
    bool declined = false;
    for (int hour = 1; hour <= 43; ++hour) {
      // Taken before the tick, to compare with the places after it.
      const QList<QPoint> kept = Probe::Places(Window(), Probe::iImagesShown(Window()));
      Tick();
      ++ticks;
      QCOMPARE(Ui().edSimTime->text(), QStringLiteral("%1 h").arg(hour));
      const int shown = Probe::iImagesShown(Window());
      QCOMPARE(Probe::VisiblePictures(Window()), shown);
      QVERIFY(PicturesInsideTheCulture(shown));
      // Pictures are added and removed at the end of the list. If 24 become 40, the first 24 must
      // not move; if 40 become 30, the first 30 must not. Hence the smaller count is compared.
      const int stayed = std::min<int>(shown, kept.size());
      QCOMPARE(Probe::Places(Window(), stayed), kept.mid(0, stayed));
      const QString change = Ui().edSimBacteriaDiff->text();
      const FieldColour colour = GetFieldColour(Ui().edSimBacteriaDiff);
      // Elided or not, the tool tip says what the change is taken over.
      QVERIFY(Ui().edSimBacteriaDiff->toolTip().endsWith(
          "ΔN: the change of the biomass over the last model minute, not over the hour shown"));
      // Hour 43 is left out because the last frame leaves the change empty and in the default
      // colour, as checked after the loop.
      if (hour < 43) {
        QVERIFY2(change.endsWith(" g/l"), qPrintable(change));
        // Takes the sign from the text, which works while declines reach the shown decimals. A
        // smaller one is red without a minus sign, as tinyChangeIsStillWritten shows.
        QCOMPARE(colour, change.startsWith('-') ? FieldColour::kRed : FieldColour::kLime);
        grew = grew || colour == FieldColour::kLime;
        declined = declined || colour == FieldColour::kRed;
      }
    }
    // Without this, the colour check above would also pass for a run that only grew or only
    // declined.
    QVERIFY(grew && declined);

    // The last frame: maintenance has let the culture die down.
    QCOMPARE(Ui().edSimTime->text(), QStringLiteral("43 h"));
    QCOMPARE(Ui().edSimBacteria->text(), QStringLiteral("0,00000000 g/l"));
    QCOMPARE(Ui().edSimNutrient->text(), QStringLiteral("0,000000 g/l"));
    QVERIFY(Ui().edSimBacteriaDiff->text().isEmpty());
    QCOMPARE(GetFieldColour(Ui().edSimBacteriaDiff), FieldColour::kDefault);
    QCOMPARE(Probe::VisiblePictures(Window()), 0);
    QCOMPARE(Ui().shNutrient->geometry(), QRect(116, 717, 0, 17));
    // Showing the last frame does not end the run; the next tick does.
    QCOMPARE(RunState(), QStringLiteral("Running"));

    Tick();
    ++ticks;
    QCOMPARE(ticks, 43 + 2);
    QCOMPARE(RunState(), QStringLiteral("Ended"));
    QCOMPARE(Ui().edSimTime->text(), QStringLiteral("43 h"));
    QCOMPARE(Ui().edSimBacteria->text(), QStringLiteral("0,00000000 g/l"));
  }

  // N0 = 0.0046 and m = 0, so the largest biomass is N0 + 0.23 S0 and the
  // growth ratio 1 + 50 S0.
  void imagesMaxFollowsTheGrowthRatio_data() {
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<int>("imagesMax");
    QTest::addColumn<int>("firstPictures");
    QTest::newRow("ratio 10, held up to 400") << "0,18" << 400 << 40;
    QTest::newRow("ratio 20") << "0,38" << 500 << 25;
    QTest::newRow("ratio 30, held down to 600") << "0,58" << 600 << 20;
    QTest::newRow("ratio 5001") << "100" << 600 << 0;
  }

  // The first frame's pictures are the maximum divided by the growth ratio: 400 / 10 = 40, 500 /
  // 20 = 25, 600 / 30 = 20. For ratio 5001 the quotient is about 0.12, so no picture shows.
  void imagesMaxFollowsTheGrowthRatio() {
    QFETCH(QString, nutrient);
    QFETCH(int, imagesMax);
    QFETCH(int, firstPictures);
    Ui().edNutrient->setText(nutrient);
    Ui().edMaintenance->setText("0");
    Ui().btStart->click();
    Tick();
    QCOMPARE(Probe::iImagesMax(Window()), imagesMax);
    QCOMPARE(Probe::VisiblePictures(Window()), firstPictures);
  }

  // Runs whose pictures once made a tick fail, and every tick after it.
  void extremeRunsPlayToTheEnd_data() {
    // 1E-320 and 1E-310 lie below the smallest normal double, about 2.2E-308. A quotient by them
    // overflows: 100000 / 1E-320 would be 1E325, beyond the largest double of about 1.8E308.
    QTest::addColumn<QStringList>("numbers");  // N0, S0, r, a, gamma, m
    QTest::newRow("tiny biomass, much nutrient")
        << QStringList{"1E-320", "100000", "1000", "0,004", "1", "0,25"};
    QTest::newRow("tiny biomass, no maintenance")
        << QStringList{"1E-310", "0,6", "100", "0,004", "0,23", "0"};
    QTest::newRow("huge growth rate") << QStringList{"0,0046", "0,6", "1E20", "0,004", "0,23", "0"};
  }

  void extremeRunsPlayToTheEnd() {
    QFETCH(QStringList, numbers);
    Ui().mSettingsMaintenance0->setChecked(true);
    // The order has to match the numbers in the data rows, since the loop below pairs them by
    // index.
    const QList<QLineEdit*> fields{Ui().edBacteria,       Ui().edNutrient,   Ui().edGrowthRate,
                                   Ui().edHalfSaturation, Ui().edYieldCoeff, Ui().edMaintenance};
    for (int i = 0; i < fields.size(); ++i) fields[i]->setText(numbers[i]);
    Ui().btStart->click();
    QCOMPARE(RunState(), QStringLiteral("Running"));
    const int ticks = TicksToTheEnd();
    // Checked before the tick count, because a failing frame also stops the timer and would
    // otherwise appear merely as a count that is too small.
    QVERIFY(Dialogs().shown.empty());
    // One tick for the starting values and one to end the run come on top of the hours. With the
    // default limit of 1000 ticks this holds for runs of up to 998 hours.
    QCOMPARE(ticks, Probe::iHours(Window()) + 2);
    QCOMPARE(RunState(), QStringLiteral("Ended"));
  }

  void runButtons_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("state");
    QTest::newRow("at start-up") << QStringList{} << "Idle";
    QTest::newRow("start") << QStringList{"start"} << "Running";
    QTest::newRow("pause") << QStringList{"start", "tick", "pause"} << "Paused";
    QTest::newRow("resume") << QStringList{"start", "tick", "pause", "resume"} << "Running";
    QTest::newRow("stop while running") << QStringList{"start", "tick", "stop"} << "Ended";
    QTest::newRow("stop while paused") << QStringList{"start", "tick", "pause", "stop"} << "Ended";
    QTest::newRow("stop before the first tick") << QStringList{"start", "stop"} << "Ended";
    QTest::newRow("new after stop") << QStringList{"start", "tick", "stop", "new"} << "Idle";
    QTest::newRow("new while running") << QStringList{"start", "tick", "new"} << "Idle";
    QTest::newRow("new while paused") << QStringList{"start", "tick", "pause", "new"} << "Idle";
    QTest::newRow("start again after new")
        << QStringList{"start", "stop", "new", "start"} << "Running";
  }

  void runButtons() {
    QFETCH(QStringList, actions);
    QFETCH(QString, state);
    for (const QString& action : actions) {
      if (action == "tick") {
        Tick();
      } else if (action == "new") {
        Ui().mFileNew->trigger();
      } else {
        // The buttons act by their captions: check each press is the one meant.
        const bool onStart = action == "start" || action == "stop";
        // Start and stop share one button, pause and resume the other. A step out of order, such
        // as "resume" while the button reads Pause, fails at the caption check.
        QPushButton* button = onStart ? Ui().btStart : Ui().btPause;
        QCOMPARE(button->text().toLower(), action);
        // click() does nothing on a disabled button, so a press that was not possible shows up in
        // the final state.
        button->click();
      }
    }
    QCOMPARE(RunState(), state);
    QVERIFY(Dialogs().shown.empty());
  }

  void stopFreezesTheDisplay() {
    Ui().btStart->click();
    // Six ticks are the starting frame and hours 1 to 5, hence "5 h" below.
    for (int i = 0; i < 6; ++i) Tick();
    const QStringList texts{Ui().edSimTime->text(), Ui().edSimBacteria->text(),
                            Ui().edSimBacteriaDiff->text(), Ui().edSimNutrient->text()};
    const int shown = Probe::VisiblePictures(Window());
    const int bar = Ui().shNutrient->width();
    // The same button now reads Stop, so this press ends the run.
    Ui().btStart->click();
    QCOMPARE(RunState(), QStringLiteral("Ended"));
    QCOMPARE(texts, (QStringList{Ui().edSimTime->text(), Ui().edSimBacteria->text(),
                                 Ui().edSimBacteriaDiff->text(), Ui().edSimNutrient->text()}));
    QCOMPARE(texts[0], QStringLiteral("5 h"));
    QCOMPARE(Probe::VisiblePictures(Window()), shown);
    QCOMPARE(Ui().shNutrient->width(), bar);
    // Makes sure the run had moved on from its first frame, with 24 pictures and a bar of 1150.
    // Otherwise a display put back to the start could pass as frozen.
    QVERIFY(shown > 24 && bar < 1150);
  }

  void resumeGoesOnWithTheNextFrame() {
    Ui().btStart->click();
    for (int i = 0; i < 3; ++i) Tick();
    QCOMPARE(Ui().edSimTime->text(), QStringLiteral("2 h"));
    // The first press pauses, the second resumes.
    Ui().btPause->click();
    Ui().btPause->click();
    // Resuming keeps the run's interval; the short 10 ms wait belongs to a new start.
    QCOMPARE(Window().tiBacteria.interval(), 1000);
    Tick();
    QCOMPARE(Ui().edSimTime->text(), QStringLiteral("3 h"));
  }

  // With m = 0 the series ends above the planned largest biomass, so the
  // pictures wanted exceed the 600 that exist from the fourth frame on.
  void neverMoreThan600PicturesWithoutMaintenance() {
    Ui().edMaintenance->setText("0");
    Ui().btStart->click();
    int most = 0;
    int frames = 0;
    // Ends on the Start button, which is disabled once the run has ended, with a cap of 1000
    // frames against an endless loop.
    while (Ui().btStart->isEnabled() && frames < 1000) {
      Tick();
      ++frames;
      const int shown = Probe::iImagesShown(Window());
      QVERIFY(shown <= kCulturePictures);
      QCOMPARE(Probe::VisiblePictures(Window()), shown);
      most = std::max(most, shown);
    }
    QCOMPARE(frames, 8 + 2);
    // The planned maximum is 0.0046 + 0.23 * 0.6 = 0.1426 g/l, but the series ends at 0.14313579.
    // In proportion that asks for about 602 pictures, so the count has to be held at 600.
    QCOMPARE(most, kCulturePictures);
    // Without maintenance the last frame keeps its biomass and its pictures.
    QCOMPARE(Ui().edSimBacteria->text(), QStringLiteral("0,14313579 g/l"));
    QCOMPARE(Probe::VisiblePictures(Window()), kCulturePictures);
  }

  // A culture of 1e-9 g/l changes by far less than the last shown decimal; the
  // read-out is still written and coloured by the change's sign.
  void tinyChangeIsStillWritten_data() {
    QTest::addColumn<QString>("growthRate");
    QTest::addColumn<FieldColour>("colour");
    QTest::newRow("growth") << "1,35" << FieldColour::kLime;
    QTest::newRow("decline, no minus sign on zeros") << "0,1" << FieldColour::kRed;
  }

  void tinyChangeIsStillWritten() {
    QFETCH(QString, growthRate);
    QFETCH(FieldColour, colour);
    Ui().edBacteria->setText("0,000000001");
    Ui().edGrowthRate->setText(growthRate);
    Ui().btStart->click();
    // The first tick shows the starting values with an empty change; the second is the first to
    // write one.
    Tick();
    Tick();
    QCOMPARE(Ui().edSimBacteriaDiff->text(), QStringLiteral("0,00000000 g/l"));
    QCOMPARE(GetFieldColour(Ui().edSimBacteriaDiff), colour);
  }

  void newDuringARunStopsIt() {
    Ui().btStart->click();
    for (int i = 0; i < 4; ++i) Tick();
    Ui().mFileNew->trigger();
    QCOMPARE(RunState(), QStringLiteral("Idle"));
    QVERIFY(Ui().edSimBacteria->text().isEmpty());
    QCOMPARE(Probe::VisiblePictures(Window()), 0);

    // The new run must begin with its own first frame and 24 pictures, not carry on from where the
    // old one was stopped.
    Ui().btStart->click();
    Tick();
    QCOMPARE(Ui().edSimBacteria->text(), QStringLiteral("0,00460000 g/l"));
    QVERIFY(Ui().edSimTime->text().isEmpty());
    QCOMPARE(Probe::VisiblePictures(Window()), 24);
  }

  // One generator, seeded once with a fixed value: a second run draws new
  // places, a second start of the program replays the first one's.
  void picturePlacesRepeatFromStartToStart() {
    Ui().btStart->click();
    Tick();
    const QList<QPoint> firstRun = Probe::Places(Window(), 24);
    QVERIFY(PicturesInsideTheCulture(24));
    Ui().mFileNew->trigger();
    Ui().btStart->click();
    Tick();
    // New does not seed the generator again, so the second run goes on in the same sequence and
    // gets other places.
    QVERIFY(Probe::Places(Window(), 24) != firstRun);

    // The old windows go first: assigning make_unique directly would build the new set while the
    // old one still exists.
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
    Ui().btStart->click();
    Tick();
    QCOMPARE(Probe::Places(Window(), 24), firstRun);
  }

  void intervalTakesEffectAtTheNextRunsFirstTick() {
    Ui().btStart->click();
    Tick();
    // The answer has to be queued before the menu item is triggered, because the input dialog is
    // answered during trigger(). It is in seconds: "2" becomes an interval of 2000 ms.
    Dialogs().inputAnswers.push_back("2");
    Ui().mSettingsTimeCustom->trigger();
    Tick();
    QCOMPARE(Window().tiBacteria.interval(), 1000);
    // Stop leaves the Start button disabled, so New has to come before the next Start.
    Ui().btStart->click();
    Ui().mFileNew->trigger();
    Ui().btStart->click();
    QCOMPARE(Window().tiBacteria.interval(), 10);  // the first frame comes at once
    Tick();
    QCOMPARE(Window().tiBacteria.interval(), 2000);
  }

  // A run with a long interval must not make the next run wait it out.
  void everyRunShowsItsFirstFrameAtOnce() {
    Dialogs().inputAnswers.push_back("8");
    Ui().mSettingsTimeCustom->trigger();
    Ui().btStart->click();
    Tick();
    QCOMPARE(Window().tiBacteria.interval(), 8000);
    Ui().mFileNew->trigger();
    // Back to the automatic interval of 1000 ms, so the 8000 ms left on the timer could come only
    // from the earlier run.
    Ui().mSettingsTimeAuto->trigger();
    Ui().btStart->click();
    QCOMPARE(Window().tiBacteria.interval(), 10);
    Tick();
    QCOMPARE(Window().tiBacteria.interval(), 1000);
  }

  // A frame that fails would fail again at every tick; the run stops before
  // the error box shows, so the box cannot come back by itself.
  void failingTickEndsTheRun_data() {
    QTest::addColumn<int>("goodTicks");
    QTest::newRow("first frame") << 0;
    QTest::newRow("later frame") << 3;
  }

  void failingTickEndsTheRun() {
    QFETCH(int, goodTicks);
    Ui().btStart->click();
    // The zero below is written after Start and the good ticks, so that the failure falls in a
    // tick and not in the start of the run.
    for (int i = 0; i < goodTicks; ++i) Tick();
    // The nutrient bar's width is a quotient by the first nutrient.
    aNutrient[0] = 0;
    // Through the timer's own connection, which holds the guard.
    QVERIFY(QMetaObject::invokeMethod(&Window().tiBacteria, "timeout"));
    QCOMPARE(Dialogs().Texts("error box").size(), 1);
    QCOMPARE(RunState(), QStringLiteral("Ended"));
  }

  // Disabling the focused Start button must not hand the keyboard to the
  // name field with its text selected.
  void endOfRunLeavesTheNameAlone_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("Stop") << true;
    QTest::newRow("end of the run") << false;
  }

  void endOfRunLeavesTheNameAlone() {
    QFETCH(bool, stop);
    // Keyboard focus is real only in a shown, active window, so this test has to show it and wait,
    // unlike those that just click.
    Window().show();
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    Ui().btStart->setFocus();
    Ui().btStart->click();
    if (stop) {
      Ui().btStart->click();
    } else {
      TicksToTheEnd();
    }
    QCOMPARE(RunState(), QStringLiteral("Ended"));
    QVERIFY(!Ui().edBacteriaName->hasSelectedText());
    QWidget* focus = QApplication::focusWidget();
    // Once Start is disabled there may be no focus widget; the key then goes to the window. Had
    // the name field the focus with its text selected, the typed x would replace the name.
    QTest::keyClick(focus ? focus : &Window(), Qt::Key_X);
    QCOMPARE(Ui().edBacteriaName->text(), QStringLiteral("Escherichia coli"));
  }

  // A read-out too narrow for its text shows the text's start and an
  // ellipsis, never a tail that reads as another number.
  void readOutTooNarrowShowsItsStart() {
    Ui().edBacteria->setText("12345");
    Ui().btStart->click();
    Tick();
    // The visible part has to reach past the decimal comma, so the whole number of grams can still
    // be read; the tool tip carries the full text.
    const QString shown = Ui().edSimBacteria->text();
    QVERIFY2(shown.startsWith("12345,") && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QCOMPARE(Ui().edSimBacteria->toolTip(), QStringLiteral("12345,00000000 g/l"));
    QCOMPARE(Ui().edSimNutrient->text(), QStringLiteral("0,600000 g/l"));  // it fits
    QVERIFY(Ui().edSimNutrient->toolTip().isEmpty());
  }

  // "message" rows are refused by the program's own checks and captioned "Invalid data"; "error
  // box" rows come from an exception and carry the application name. "0.0046" is no number here
  // because the decimal separator is the comma, while "Inf" is read and fails later, in the
  // planning.
  void startRefusesParameters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("invalid value") << "edBacteria"
                                   << "0"
                                   << "message"
                                   << "Initial bacteria biomass must be greater than 0!";
    QTest::newRow("no number") << "edBacteria"
                               << "0.0046"
                               << "error box"
                               << "\"0.0046\" is an invalid float.\n\n";
    QTest::newRow("floating-point error while planning") << "edGrowthRate"
                                                         << "Inf"
                                                         << "error box"
                                                         << "Invalid floating point operation.\n\n";
    QTest::newRow("culture without an end")
        << "edMaintenance"
        << "0,000000001"
        << "message"
        << "The culture does not come to its end within 10000 hours!";
  }

  void startRefusesParameters() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // The name is the widget's object name. findChild() gives null for one that does not exist, so
    // a misspelled row would crash here.
    Window().findChild<QLineEdit*>(field)->setText(text);
    Ui().btStart->click();
    // QCOMPARE leaves the function on failure, so front() below is not reached with an empty list.
    QCOMPARE(Dialogs().shown.size(), size_t{1});
    const FakeDialogs::Shown& shown = Dialogs().shown.front();
    QCOMPARE(shown.kind, kind);
    QCOMPARE(shown.caption, kind == "message" ? QStringLiteral("Invalid data")
                                              : QCoreApplication::applicationName());
    // Compares just the start, since the error box's text may go on after the message.
    QVERIFY2(shown.text.startsWith(message), qPrintable(shown.text));
    // A refused start leaves the buttons as before any run, so the user can correct the field and
    // press Start again without New.
    QCOMPARE(RunState(), QStringLiteral("Idle"));
    QVERIFY(Ui().edSimBacteria->text().isEmpty());
  }
};

QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
