/*
 * Checks the main window from its layout to the end of the program: places, fonts and Tab order,
 * the idle state, New, the interval setting, the reading of the parameter fields, and the boxes
 * that report errors. Each test or data row runs between init() and cleanup() on its own
 * ProgramWindows, whose FakeDialogs takes the place of the real boxes. A test queues answers in
 * the fake, triggers an action or calls a function, then reads from shown which boxes came up. The
 * tests of Qt's own boxes take the fake out for a while and put it back. Number texts use a
 * decimal comma unless a test sets other separators.
 */
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "app/kelvox_main.h"
#include "app/series_arrays.h"
#include "app/support/command_guard.h"
#include "app/support/culture_pictures.h"
#include "app/support/field_colour.h"
#include "app/support/font_pixel_sizes.h"
#include "base/invalid_data_error.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/kelvox_help.h"
#include "model/run_planning.h"
#include "params/read_parameters.h"
#include "params/rules/number_text.h"

using namespace kelvox;

// QFETCH and addColumn pass values through Qt's meta-type system; without these two declarations
// the types could not be test columns.
Q_DECLARE_METATYPE(FieldColour)
Q_DECLARE_METATYPE(std::function<void()>)

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the windows and the fake dialogs. Resetting it in the middle of a test leaves references
  // taken from Window() or Dialogs() dangling, so fetch them again afterwards.
  std::unique_ptr<ProgramWindows> windows_;

  TfKelvox& Window() { return *fKelvox; }
  FakeDialogs& Dialogs() { return windows_->dialogs; }

 private slots:
  void init() {
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
    Window().ensurePolished();  // the fonts come from the style sheet
  }
  void cleanup() { windows_.reset(); }

  // The empty text means "no text to compare" for shapes and labels, but for a line edit it
  // demands an empty field, as with the four read-outs.
  void controlsHaveTheirPlaceAndText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The name serves twice: as the row's tag in the test log and as the objectName to search for.
    const auto row = [](const char* name, int x, int y, int w, int h, const QString& text) {
      QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h) << text;
    };
    row("edSimTime", 64, 16, 100, 28, "");
    row("edSimBacteria", 344, 16, 100, 28, "");
    row("edSimBacteriaDiff", 630, 16, 100, 28, "");
    row("edSimNutrient", 904, 16, 100, 28, "");
    row("shCulture", 16, 66, 1250, 637, "");
    row("imBacteria", 1216, 88, 25, 25, "");
    // Both bars start with the same rectangle; shNutrient is the one that changes its width later,
    // as the test of New shows.
    row("shNutrient0", 116, 717, 1150, 17, "");
    row("shNutrient", 116, 717, 1150, 17, "");
    row("Label14", 16, 714, 96, 23, "Nutrient");
    row("edBacteriaName", 1280, 71, 224, 28, "Escherichia coli");
    row("edBacteria", 1280, 135, 128, 28, "0,0046");
    row("edNutrientName", 1280, 239, 224, 28, QString::fromUtf8("glucose at 37 ºC"));
    row("edNutrient", 1280, 304, 128, 28, "0,6");
    row("edGrowthRate", 1280, 407, 128, 28, "1,35");
    row("edHalfSaturation", 1280, 471, 128, 28, "0,004");
    row("edYieldCoeff", 1280, 535, 128, 28, "0,23");
    row("edMaintenance", 1280, 631, 128, 28, "0,25");
    row("btSamples", 1280, 672, 94, 31, "Samples");
    row("btPause", 1410, 672, 94, 31, "Pause");
    row("btGraph", 1280, 710, 94, 31, "Graph");
    row("btStart", 1410, 710, 94, 31, "Start");
  }

  // The geometry is compared for every control; the text only for the kinds of widget that have
  // one, found by qobject_cast.
  void controlsHaveTheirPlaceAndText() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto* control = Window().findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), geometry);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty()) {
      QCOMPARE(label->text(), text);
    }
  }

  void labelsAndUnitsHaveTheirPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heading");
    // Headings are the exception, so the flag defaults to false and only the four group titles
    // pass true.
    const auto row = [](const char* name, int x, int y, const char* text, bool heading = false) {
      QTest::newRow(name) << QString::fromLatin1(name) << QPoint(x, y) << QString::fromUtf8(text)
                          << heading;
    };
    row("Label12", 16, 20, "Time t");
    row("Label13", 266, 20, "Bacteria N");
    row("Label15", 543, 20, "Bacteria ΔN");
    row("Label16", 830, 20, "Nutrient S");
    row("Label2", 1280, 16, "Bacteria", true);
    row("Label0", 1280, 48, "Name");
    row("Label3", 1280, 112, "Initial biomass");
    row("laBacteriaUnit", 1416, 139, "g/l");
    row("Label6", 1280, 184, "Nutrient", true);
    row("Label1", 1280, 216, "Description");
    row("Label4", 1280, 281, "Initial concentration");
    row("laNutrientUnit", 1416, 308, "g/l");
    row("Label7", 1280, 352, "Bacteria/Nutrient values", true);
    row("Label5", 1280, 384, "Maximal growth rate");
    row("laGrowthRateUnit", 1416, 411, "per hour");
    row("Label8", 1280, 448, "Half-saturation constant");
    row("laHalfsatUnit", 1416, 475, "g/l");
    row("Label9", 1280, 512, "Growth yield coefficient");
    row("Label11", 1280, 576, "Maintenance energy", true);
    row("Label10", 1280, 608, "Maintenance energy constant");
    row("laMaintenanceUnit", 1416, 635, "per g");
  }

  // A heading differs from a plain label in weight and underline, not in size: both have to be 15
  // pixels high.
  void labelsAndUnitsHaveTheirPlace() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);
    QFETCH(bool, heading);
    auto* label = Window().findChild<QLabel*>(name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->text(), text);
    // QFontInfo tells which font was really matched, while label->font() only tells which was
    // asked for.
    const QFontInfo font(label->font());
    QCOMPARE(font.pixelSize(), 15);
    QCOMPARE(font.bold(), heading);
    QCOMPARE(label->font().underline(), heading);
  }

  // A control the form makes after its parent's mark is made in that size, so
  // it never lays out its text in the default font first; a control's own mark
  // counts as the form sets it; once the form is made, marks no longer count.
  void controlsAreMadeInTheFontTheirFormMarks() {
    QWidget window;
    QWidget* area = nullptr;
    QLineEdit* field = nullptr;
    // Keeps the size the field had straight after its constructor, before its own mark could
    // change it.
    int sizeAtCreation = 0;
    {
      // Marks count from here to the closing brace, where this object is destroyed; the sizes are
      // compared after that, when it can no longer act.
      const FontPixelSizes fonts(window);
      area = new QWidget(&window);
      area->setProperty("fontPixelSize", 23);
      field = new QLineEdit(area);
      sizeAtCreation = field->font().pixelSize();
      // Set after the size was noted, so 23 must have come from the parent's mark and 11 from the
      // field's own.
      field->setProperty("fontPixelSize", 11);
    }
    QCOMPARE(sizeAtCreation, 23);
    QCOMPARE(field->font().pixelSize(), 11);
    QCOMPARE(area->font().pixelSize(), 23);
    auto* late = new QLabel(area);
    // This mark comes after the scope has ended: the label keeps the 23 pixels it inherits from
    // area and does not take 31.
    late->setProperty("fontPixelSize", 31);
    QCOMPARE(late->font().pixelSize(), 23);
  }

  // Read-outs must not take the focus at all, while the number fields stay editable. The alignment
  // is tested with & because the value may hold a vertical flag too.
  void fieldsAlignAndReadOutsAreReadOnly() {
    for (QLineEdit* readOut : {Window().ui.edSimTime, Window().ui.edSimBacteria,
                               Window().ui.edSimBacteriaDiff, Window().ui.edSimNutrient}) {
      QVERIFY(readOut->isReadOnly());
      QCOMPARE(readOut->focusPolicy(), Qt::NoFocus);
      QVERIFY(readOut->alignment() & Qt::AlignRight);
    }
    for (QLineEdit* number :
         {Window().ui.edBacteria, Window().ui.edNutrient, Window().ui.edGrowthRate,
          Window().ui.edHalfSaturation, Window().ui.edYieldCoeff, Window().ui.edMaintenance}) {
      QVERIFY(number->alignment() & Qt::AlignRight);
      QVERIFY(!number->isReadOnly());
    }
    QVERIFY(Window().ui.edBacteriaName->alignment() & Qt::AlignLeft);
    QVERIFY(Window().ui.edNutrientName->alignment() & Qt::AlignLeft);
    // The caption of the nutrient bar stands apart from the other labels: 17 pixels instead of 15,
    // and bold without being a heading.
    const QFontInfo nutrientLabel(Window().ui.Label14->font());
    QCOMPARE(nutrientLabel.pixelSize(), 17);
    QVERIFY(nutrientLabel.bold());
  }

  // The longest read-out a run writes fits its field, in every colour.
  void readOutsShowTheirWholeText_data() {
    QTest::addColumn<FieldColour>("colour");
    QTest::newRow("default") << FieldColour::kDefault;
    QTest::newRow("lime") << FieldColour::kLime;
    QTest::newRow("red") << FieldColour::kRed;
  }

  void readOutsShowTheirWholeText() {
    QFETCH(FieldColour, colour);
    QLineEdit* field = Window().ui.edSimBacteriaDiff;
    // Every row passes through red first, so the default row checks a field that was coloured and
    // set back, not one that was never touched.
    SetFieldColour(field, FieldColour::kRed);
    SetFieldColour(field, colour);
    // The window is not shown here, so the style sheet's font has to be applied by hand before it
    // is measured.
    field->ensurePolished();
    QCOMPARE(QFontInfo(field->font()).pixelSize(), 12);
    // The field is 100 pixels wide; the frame and two pixels on each side come off before the text
    // is compared with what is left.
    const int available = field->contentsRect().width() - 2 * 2;  // the line edit's own margins
    QVERIFY(field->fontMetrics().horizontalAdvance("-0,00161848 g/l") <= available);
  }

  // Every button is in the Tab order, after Start; a click still leaves the
  // focus where it was.
  void tabOrderStartsAtStartAndSkipsTheReadOuts() {
    // The order is part of the check: the four buttons from Start on, then the fields as they
    // stand from top to bottom.
    const QList<QWidget*> expected{
        Window().ui.btStart,          Window().ui.btPause,        Window().ui.btGraph,
        Window().ui.btSamples,        Window().ui.edBacteriaName, Window().ui.edBacteria,
        Window().ui.edNutrientName,   Window().ui.edNutrient,     Window().ui.edGrowthRate,
        Window().ui.edHalfSaturation, Window().ui.edYieldCoeff,   Window().ui.edMaintenance};
    QList<QWidget*> chain;
    QWidget* widget = Window().ui.btStart;
    // nextInFocusChain() runs in a ring through all widgets of the window, also those Tab skips,
    // so these are filtered out by their policy. The walk ends on coming back to Start. The size
    // limit ends it early when the chain is too long: with 12 expected entries it stops at 13, and
    // the comparison fails.
    do {
      if (widget->focusPolicy() & Qt::TabFocus) chain << widget;
      widget = widget->nextInFocusChain();
    } while (widget != Window().ui.btStart && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
    for (QWidget* button :
         {static_cast<QWidget*>(Window().ui.btSamples), static_cast<QWidget*>(Window().ui.btPause),
          static_cast<QWidget*>(Window().ui.btGraph)}) {
      // Compared for equality and not with &, since an added click focus would let a mouse click
      // take the focus out of a field.
      QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    }
  }

  // Fixes the state that other tests build on, such as zero maintenance being allowed, the
  // automatic interval being ticked and Pause being disabled.
  void startsIdleWithEverythingEmpty() {
    QCOMPARE(Window().windowTitle(), QStringLiteral("Bacteria growth"));
    QCOMPARE(Window().ui.clientArea->size(), QSize(1517, 750));
    QCOMPARE(Window().pos(), QPoint(-3, 5));
    // The simulation interval of 1000 ms is separate from the 10 ms at which the timer itself
    // ticks, checked further down.
    QCOMPARE(TfKelvoxProbe::iInterval(Window()), 1000);
    QVERIFY(TfKelvoxProbe::AllZero(Window()));
    QVERIFY(aTime.empty() && aBacteria.empty() && aNutrient.empty());
    QCOMPARE(TfKelvoxProbe::VisiblePictures(Window()), 0);
    CulturePictures& pictures = *Window().imCulture;
    QCOMPARE(pictures.parentWidget(), Window().ui.clientArea);
    // The widget that draws the pictures has to cover the culture exactly, or pictures near the
    // edge would be cut off.
    QCOMPARE(pictures.geometry(), Window().ui.shCulture->geometry());
    QCOMPARE(pictures.pictureSize(), QSize(25, 25));
    QVERIFY(!pictures.picture().isNull());
    // The window is not shown, so isVisible() would be false for every control; isVisibleTo()
    // tells whether this one would appear together with its parent.
    QVERIFY(!Window().ui.imBacteria->isVisibleTo(Window().ui.clientArea));
    QVERIFY(!Window().tiBacteria.isActive());
    QCOMPARE(Window().tiBacteria.interval(), 10);
    QVERIFY(!Window().ui.btPause->isEnabled());
    QVERIFY(Window().ui.mSettingsMaintenance0->isChecked());
    QVERIFY(Window().ui.mSettingsTimeAuto->isChecked());
    QVERIFY(!Window().ui.mSettingsTimeCustom->isChecked());
    // The graph and help windows exist from the start but stay hidden until they are asked for.
    QVERIFY(fKelvoxG && !fKelvoxG->isVisible());
    QVERIFY(fKelvoxH && !fKelvoxH->isVisible());
    QCOMPARE(fKelvoxG->windowTitle(), QStringLiteral("Bacteria growth"));
    QCOMPARE(fKelvoxH->windowTitle(), QStringLiteral("Bacteria growth"));
    QCOMPARE(fKelvoxG->size(), QSize(1162, 752));
    QCOMPARE(fKelvoxH->size(), QSize(993, 581));
  }

  // One widget draws the pictures as 600 picture controls lay: each picture's
  // pixels at its place, a later picture over an earlier one, the culture's
  // white where none lies, and nothing of a hidden one.
  void picturesLieOverEachOtherInTheirOrder() {
    CulturePictures& pictures = *Window().imCulture;
    // Places count from the corner of the client area, not from that of the culture: the pixels
    // are looked up below at the same coordinates, although the drawing widget begins at (16, 66).
    pictures.Place(1, QPoint(100, 100));
    pictures.Place(2, QPoint(110, 104));
    pictures.Place(3, QPoint(300, 300));
    pictures.ShowFirst(3);
    // Asking for fewer pictures than before has to hide the rest, so the third one, drawn a moment
    // ago, must be gone.
    pictures.ShowFirst(2);
    // grab() paints the widget without showing it. Both images are brought to one format, as
    // images of different formats may compare unequal.
    const QImage area = Window().ui.clientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Window().ui.imBacteria->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(25, 25));
    // The second picture lies on top, so all its 25 by 25 pixels must be seen.
    QVERIFY(area.copy(110, 104, 25, 25) == picture);
    // Of the first picture, the columns 100 to 109 stay free, because the second begins at x =
    // 110.
    QVERIFY(area.copy(100, 100, 10, 25) == picture.copy(0, 0, 10, 25));
    // Above the second picture, which begins at y = 104, four rows of the first remain: 15 pixels
    // wide, from x = 110 to 124.
    QVERIFY(area.copy(110, 100, 15, 4) == picture.copy(10, 0, 15, 4));
    QImage white(25, 25, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(area.copy(300, 300, 25, 25) == white);
  }

  void initialNumbersFollowTheRegionalNotation() {
    // The old windows go first; a plain assignment would create the new ones while the old ones
    // still exist.
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{".", ","});
    QCOMPARE(Window().ui.edBacteria->text(), QStringLiteral("0.0046"));
    QCOMPARE(Window().ui.edNutrient->text(), QStringLiteral("0.6"));
    QCOMPARE(Window().ui.edGrowthRate->text(), QStringLiteral("1.35"));
    QCOMPARE(Window().ui.edHalfSaturation->text(), QStringLiteral("0.004"));
    QCOMPARE(Window().ui.edYieldCoeff->text(), QStringLiteral("0.23"));
    QCOMPARE(Window().ui.edMaintenance->text(), QStringLiteral("0.25"));
    std::string bacteria, nutrient, error;
    double N0 = 0, S0 = 0, r = 0, a = 0, gamma = 0, m = 0;
    // Reading the fields back shows that the texts the form wrote with a decimal point can also be
    // read with it.
    ReadParameters(bacteria, nutrient, N0, S0, r, a, gamma, m, error);
    QVERIFY(error.empty());
    // Exact comparison is meant: the text has to give the very double that the compiler makes of
    // the same literal.
    QVERIFY(N0 == 0.0046);
    QVERIFY(S0 == 0.6);
    QVERIFY(r == 1.35);
    QVERIFY(a == 0.004);
    QVERIFY(gamma == 0.23);
    QVERIFY(m == 0.25);
  }

  // Builds the state of a paused run by hand, with every part set to something New has to change,
  // apart from the width of the bar and the biomass, which it has to leave alone.
  void newClearsTheDisplayAndMakesStartAvailable() {
    Ui::TfKelvox& ui = Window().ui;
    ui.edSimTime->setText("3 h");
    ui.edSimBacteria->setText("x");
    ui.edSimBacteriaDiff->setText("y");
    SetFieldColour(ui.edSimBacteriaDiff, FieldColour::kRed);
    ui.edSimNutrient->setText("z");
    // Thirty visible pictures, so that the count of 0 further down can only come from New.
    Window().imCulture->ShowFirst(30);
    ui.shNutrient->resize(300, ui.shNutrient->height());
    ui.btStart->setText("Start");
    ui.btStart->setEnabled(false);
    ui.btPause->setText("Resume");
    ui.btPause->setEnabled(true);
    ui.edBacteria->setText("7");
    Window().tiBacteria.start();

    ui.mFileNew->trigger();

    for (QLineEdit* readOut :
         {ui.edSimTime, ui.edSimBacteria, ui.edSimBacteriaDiff, ui.edSimNutrient}) {
      QVERIFY(readOut->text().isEmpty());
    }
    QCOMPARE(GetFieldColour(ui.edSimBacteriaDiff), FieldColour::kDefault);
    QCOMPARE(TfKelvoxProbe::VisiblePictures(Window()), 0);
    QCOMPARE(ui.btStart->text(), QStringLiteral("Start"));
    QVERIFY(ui.btStart->isEnabled());
    QCOMPARE(ui.btPause->text(), QStringLiteral("Pause"));
    QVERIFY(!ui.btPause->isEnabled());
    QVERIFY(!Window().tiBacteria.isActive());
    QCOMPARE(ui.shNutrient->width(), 300);  // New leaves the bar as the run left it
    // New clears the results but keeps what was typed as parameters.
    QCOMPARE(ui.edBacteria->text(), QStringLiteral("7"));
  }

  void menuItemsSetTheirOwnMarks() {
    Ui::TfKelvox& ui = Window().ui;
    // The item starts ticked, so the first trigger has to remove the mark and the second has to
    // bring it back.
    ui.mSettingsMaintenance0->trigger();
    QVERIFY(!ui.mSettingsMaintenance0->isChecked());
    ui.mSettingsMaintenance0->trigger();
    QVERIFY(ui.mSettingsMaintenance0->isChecked());

    // Only one answer is queued. The first input box uses it up; the second finds none, which the
    // fake treats as Cancel.
    Dialogs().inputAnswers.push_back("2");
    ui.mSettingsTimeCustom->trigger();
    QVERIFY(!ui.mSettingsTimeAuto->isChecked());
    QVERIFY(ui.mSettingsTimeCustom->isChecked());
    ui.mSettingsTimeCustom->trigger();  // cancelled: stays ticked
    QVERIFY(ui.mSettingsTimeCustom->isChecked());
    ui.mSettingsTimeAuto->trigger();
    QVERIFY(ui.mSettingsTimeAuto->isChecked());
    QVERIFY(!ui.mSettingsTimeCustom->isChecked());
    // The answer "2" had set 2000 ms, so going back to automatic has to restore 1000 and not just
    // move the tick.
    QCOMPARE(TfKelvoxProbe::iInterval(Window()), 1000);
    ui.mSettingsTimeAuto->trigger();  // clicking a ticked item keeps it ticked
    QVERIFY(ui.mSettingsTimeAuto->isChecked());
  }

  // Answers are seconds typed with a decimal comma, and interval is the resulting number of
  // milliseconds. A refused or cancelled answer leaves the 1000 from the start.
  void customInterval_data() {
    QTest::addColumn<QStringList>("answers");  // "<cancel>" cancels the box
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("kind");  // the box shown after the input box, if any
    QTest::addColumn<QString>("message");
    QTest::newRow("half a second") << QStringList{"0,5"} << 500 << ""
                                   << "";
    QTest::newRow("two seconds") << QStringList{"2"} << 2000 << ""
                                 << "";
    QTest::newRow("blanks around") << QStringList{" 1,5 "} << 1500 << ""
                                   << "";
    // 0,0025 s are 2.5 ms, which lies halfway between 2 and 3 and goes to the even 2.
    QTest::newRow("half a millisecond to even") << QStringList{"0,0025"} << 2 << ""
                                                << "";
    QTest::newRow("cancelled") << QStringList{"<cancel>"} << 1000 << ""
                               << "";
    QTest::newRow("empty text") << QStringList{""} << 1000 << ""
                                << "";
    // The first answer sets 250 ms; the second box is cancelled, and its default text must then be
    // 0,25 instead of 1.
    QTest::newRow("then default is current") << QStringList{"0,25", "<cancel>"} << 250 << ""
                                             << "";
    QTest::newRow("no number") << QStringList{"abc"} << 1000 << "error box"
                               << "\"abc\" is an invalid float.";
    // The point is not the decimal sign here, so the text is refused instead of being read as 0,5.
    QTest::newRow("point in a comma locale") << QStringList{"0.5"} << 1000 << "error box"
                                             << "\"0.5\" is an invalid float.";
    QTest::newRow("infinite") << QStringList{"Inf"} << 1000 << "error box"
                              << "Invalid floating point operation.";
    QTest::newRow("not a number") << QStringList{"nan"} << 1000 << "error box"
                                  << "Invalid floating point operation.";
    // 1e306 still fits a double, but a thousand times as much is 1e309, beyond the largest double
    // of about 1.8e308.
    QTest::newRow("overflowing thousandfold") << QStringList{"1e306"} << 1000 << "error box"
                                              << "Floating point overflow.";
    QTest::newRow("zero") << QStringList{"0"} << 1000 << "message"
                          << "Simulation time interval must be greater than 0!";
    // 0.4 ms round to 0, so the answer is refused like a typed zero although it is greater than 0.
    QTest::newRow("below a millisecond") << QStringList{"0,0004"} << 1000 << "message"
                                         << "Simulation time interval must be greater than 0!";
    QTest::newRow("negative") << QStringList{"-1"} << 1000 << "message"
                              << "Simulation time interval must be greater than 0!";
    // 2147484 s are 2147484000 ms, more than the 2147483647 that a signed 32-bit number can hold.
    QTest::newRow("beyond 32 bits") << QStringList{"2147484"} << 1000 << "message"
                                    << "Simulation time interval is too large!";
    // Gives exactly 2147483647 ms, the largest value that is still accepted.
    QTest::newRow("largest") << QStringList{"2147483,647"} << 2147483647 << ""
                             << "";
  }

  void customInterval() {
    QFETCH(QStringList, answers);
    QFETCH(int, interval);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    for (const QString& answer : answers) {
      // For "<cancel>" nothing is queued, so the box finds no answer and counts as cancelled.
      if (answer != "<cancel>") Dialogs().inputAnswers.push_back(answer);
      Window().ui.mSettingsTimeCustom->trigger();
      Dialogs().inputAnswers.clear();
    }
    QCOMPARE(TfKelvoxProbe::iInterval(Window()), interval);
    // Holds for every row: choosing the item ticks it even if the box is cancelled or the answer
    // is refused.
    QVERIFY(Window().ui.mSettingsTimeCustom->isChecked());
    QVERIFY(!Window().ui.mSettingsTimeAuto->isChecked());
    const FakeDialogs::Shown& input = Dialogs().shown.front();
    QCOMPARE(input.kind, QStringLiteral("input box"));
    QCOMPARE(input.caption, QStringLiteral("Simulation time interval"));
    QCOMPARE(input.text, QStringLiteral("Simulation time in sec for 1h real time"));
    // The current interval is offered in seconds: 1000 ms appear as "1".
    QCOMPARE(input.defaultText, QStringLiteral("1"));
    if (answers.size() > 1) QCOMPARE(Dialogs().shown.back().defaultText, QStringLiteral("0,25"));
    const auto& last = Dialogs().shown.back();
    // If the answer was taken or cancelled, the input box itself has to be the last box shown.
    if (kind.isEmpty()) {
      QCOMPARE(last.kind, QStringLiteral("input box"));
    } else {
      QCOMPARE(last.kind, kind);
      // Only the beginning is compared, because the error box adds a footer below the message.
      QVERIFY2(last.text.startsWith(message), qPrintable(last.text));
      QCOMPARE(last.caption, kind == "message" ? QStringLiteral("Invalid data")
                                               : QCoreApplication::applicationName());
    }
  }

  // The first two fields are the names; fields 2 to 7 are the numbers, in the order of the six
  // values: N0, S0, r, a, gamma and m. The values are compared for failing rows too, so they show
  // what was read before the check failed.
  void readParameters_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("fields");  // the eight field texts
    QTest::addColumn<bool>("zeroAllowed");
    QTest::addColumn<QString>("outcome");  // "" all valid; else the box's text
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("names");
    const QStringList defaults{
        "Escherichia coli", "glucose", "0,0046", "0,6", "1,35", "0,004", "0,23", "0,25"};
    // Copies the defaults and replaces only the fields given by index, so a row shows just what is
    // special about it.
    const auto with = [&defaults](std::initializer_list<std::pair<int, QString>> changes) {
      QStringList fields = defaults;
      for (const auto& [index, text] : changes) fields[index] = text;
      return fields;
    };
    const QList<double> defaultValues{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};
    const QStringList defaultNames{"Escherichia coli", "glucose"};
    QTest::newRow("valid, comma") << "," << defaults << true << "" << defaultValues << defaultNames;
    QTest::newRow("valid, point") << "." << QStringList{"E. coli", "glucose", "0.0046", "0.6",
                                                        "1.35",    "0.004",   "0.23",   "0.25"}
                                  << true << "" << defaultValues
                                  << QStringList{"E. coli", "glucose"};
    // An empty number field reads as 0, except the yield, which falls back to 0.23. Several values
    // are then invalid, but only the first failing check, that of the biomass, is reported.
    QTest::newRow("all numbers empty")
        << "," << with({{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}}) << true
        << "Initial bacteria biomass must be greater than 0!" << QList<double>{0, 0, 0, 0, 0.23, 0}
        << defaultNames;
    QTest::newRow("empty maintenance, zero allowed")
        << "," << with({{7, ""}}) << true << "" << QList<double>{0.0046, 0.6, 1.35, 0.004, 0.23, 0}
        << defaultNames;
    // If zero is not allowed, an empty field stands for the default 0.25 and passes; in the row
    // above the same empty field gives 0.
    QTest::newRow("empty maintenance, zero not allowed")
        << "," << with({{7, ""}}) << false << "" << defaultValues << defaultNames;
    // A typed 0 is not replaced by the default as an empty field is, so it reaches the check and
    // fails.
    QTest::newRow("zero maintenance, not allowed")
        << "," << with({{7, "0"}}) << false << "Maintenance energy must be greater than 0!"
        << QList<double>{0.0046, 0.6, 1.35, 0.004, 0.23, 0} << defaultNames;
    // Minus zero passes the check for "greater than or equal to 0" and keeps its sign.
    QTest::newRow("negative zero maintenance, allowed")
        << "," << with({{7, "-0"}}) << true << ""
        << QList<double>{0.0046, 0.6, 1.35, 0.004, 0.23, -0.0} << defaultNames;
    QTest::newRow("negative maintenance")
        << "," << with({{7, "-0,1"}}) << true
        << "Maintenance energy must be greater than or equal to 0!"
        << QList<double>{0.0046, 0.6, 1.35, 0.004, 0.23, -0.1} << defaultNames;
    QTest::newRow("zero biomass and zero nutrient")
        << "," << with({{2, "0"}, {3, "0"}}) << true
        << "Initial bacteria biomass must be greater than 0!"
        << QList<double>{0, 0, 1.35, 0.004, 0.23, 0.25} << defaultNames;
    QTest::newRow("zero nutrient")
        << "," << with({{3, "0"}}) << true
        << "Initial nutrient concentration must be greater than 0!"
        << QList<double>{0.0046, 0, 1.35, 0.004, 0.23, 0.25} << defaultNames;
    QTest::newRow("zero rate") << "," << with({{4, "0"}}) << true
                               << "Bacteria growth rate must be greater than 0!"
                               << QList<double>{0.0046, 0.6, 0, 0.004, 0.23, 0.25} << defaultNames;
    QTest::newRow("negative half-saturation")
        << "," << with({{5, "-1"}}) << true << "Half-saturation constant must be greater than 0!"
        << QList<double>{0.0046, 0.6, 1.35, -1, 0.23, 0.25} << defaultNames;
    QTest::newRow("zero yield") << "," << with({{6, "0"}}) << true
                                << "Growth yield coefficient must be greater than 0!"
                                << QList<double>{0.0046, 0.6, 1.35, 0.004, 0, 0.25} << defaultNames;
    // The check only asks for a value greater than 0, which infinity is.
    QTest::newRow("infinite rate passes")
        << "," << with({{4, "Inf"}}) << true << ""
        << QList<double>{0.0046, 0.6, std::numeric_limits<double>::infinity(), 0.004, 0.23, 0.25}
        << defaultNames;
    // Only empty names are replaced; a single blank counts as a name, as the next row shows.
    QTest::newRow("empty names") << "," << with({{0, ""}, {1, ""}}) << true << "" << defaultValues
                                 << QStringList{"Some bacteria", "some nutrient"};
    QTest::newRow("blank names kept") << "," << with({{0, " "}, {1, " "}}) << true << ""
                                      << defaultValues << QStringList{" ", " "};
  }

  void readParameters() {
    QFETCH(QString, decimal);
    QFETCH(QStringList, fields);
    QFETCH(bool, zeroAllowed);
    QFETCH(QString, outcome);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, names);
    // Set after the windows were made, so it does not change the texts already in the form; these
    // are overwritten below in the row's own notation.
    SetCurrentSeparators(decimal == "," ? NumberSeparators{",", "."} : NumberSeparators{".", ","});
    Ui::TfKelvox& ui = Window().ui;
    const QList<QLineEdit*> edits{ui.edBacteriaName, ui.edNutrientName, ui.edBacteria,
                                  ui.edNutrient,     ui.edGrowthRate,   ui.edHalfSaturation,
                                  ui.edYieldCoeff,   ui.edMaintenance};
    // The list of edits follows the order of the row's fields, so one index serves both.
    for (int i = 0; i < edits.size(); ++i) edits[i]->setText(fields[i]);
    ui.mSettingsMaintenance0->setChecked(zeroAllowed);

    std::string bacteria, nutrient, error;
    // No row expects -7, so a value that is never written is noticed.
    QList<double> read(6, -7.0);
    ReadParameters(bacteria, nutrient, read[0], read[1], read[2], read[3], read[4], read[5], error);

    QCOMPARE(QString::fromStdString(bacteria), names[0]);
    QCOMPARE(QString::fromStdString(nutrient), names[1]);
    for (int i = 0; i < 6; ++i) {
      // 0 and -0 are equal under ==, so the sign bit is compared as well; otherwise the row with
      // minus zero would prove nothing.
      QVERIFY2(read[i] == values[i] && std::signbit(read[i]) == std::signbit(values[i]),
               qPrintable(QString("value %1: %2").arg(i).arg(read[i])));
    }
    if (outcome.isEmpty()) {
      QVERIFY(error.empty());
      QVERIFY(Dialogs().shown.empty());
    } else {
      // The error text comes back without the "!" that the box shows at its end.
      QCOMPARE(QString::fromStdString(error) + "!", outcome);
      // Exactly one box, even if several values are invalid.
      QCOMPARE(Dialogs().shown.size(), size_t{1});
      QCOMPARE(Dialogs().shown[0].kind, QStringLiteral("message"));
      QCOMPARE(Dialogs().shown[0].caption, QStringLiteral("Invalid data"));
      QCOMPARE(Dialogs().shown[0].text, outcome);
    }
  }

  // Shows that all numbers are converted before the first one is checked: the zero biomass would
  // fail its check, yet the unreadable growth rate is what gets reported.
  void readParametersStopsAtAFieldThatIsNoNumber() {
    SetCurrentSeparators({".", ","});
    Ui::TfKelvox& ui = Window().ui;
    ui.edBacteria->setText("0");  // would fail its check, but reading comes first
    ui.edNutrient->setText("0.6");
    ui.edGrowthRate->setText("0,0046");
    std::string bacteria, nutrient, error;
    // -1 marks a value as not written, which tells the numbers read before the failure from those
    // after it.
    double N0 = -1, S0 = -1, r = -1, a = -1, gamma = -1, m = -1;
    try {
      ReadParameters(bacteria, nutrient, N0, S0, r, a, gamma, m, error);
      QFAIL("no conversion error");
    } catch (const std::runtime_error& e) {
      // The message has no full stop here; the error box adds it.
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("\"0,0046\" is an invalid float"));
    }
    QCOMPARE(bacteria, std::string("Escherichia coli"));
    QVERIFY(N0 == 0 && S0 == 0.6);
    // Reading stops at the growth rate, so this value and the three after it keep their marks.
    QVERIFY(r == -1 && a == -1 && gamma == -1 && m == -1);
    QVERIFY(Dialogs().shown.empty());
  }

  // "NaN" is accepted as a number, so the conversion succeeds and the failure comes only when the
  // value is compared with 0.
  void notANumberReachingItsCheckIsAnInvalidOperation() {
    Window().ui.edNutrient->setText("NaN");
    std::string bacteria, nutrient, error;
    double N0, S0, r, a, gamma, m;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             ReadParameters(bacteria, nutrient, N0, S0, r, a, gamma, m, error));
    // S0 was written before the exception, so a caller that catches it finds the NaN in there.
    QVERIFY(std::isnan(S0));
    // The biomass is checked before the nutrient, so this time the call returns with a message and
    // does not throw.
    Window().ui.edBacteria->setText("0");  // an earlier failing check reports its own message
    ReadParameters(bacteria, nutrient, N0, S0, r, a, gamma, m, error);
    QCOMPARE(error, std::string("Initial bacteria biomass must be greater than 0"));
  }

  // The box ends the message with one full stop: it adds a missing one but does not double one
  // already there.
  void errorBoxShowsTheMessageWithItsFooter_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("full stop added") << "File not found"
                                     << "File not found.";
    QTest::newRow("full stop kept") << "Ends here."
                                    << "Ends here.";
  }

  void errorBoxShowsTheMessageWithItsFooter() {
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    // Guarded catches the exception and turns it into a box, so it does not leave this call.
    Guarded([&] { throw std::runtime_error(message.toStdString()); });
    QCOMPARE(Dialogs().shown.size(), size_t{1});
    QCOMPARE(Dialogs().shown[0].kind, QStringLiteral("error box"));
    QCOMPARE(Dialogs().shown[0].caption, QCoreApplication::applicationName());
    QCOMPARE(Dialogs().shown[0].text, firstLine +
                                          "\n\nPress OK to ignore and risk data corruption.\n"
                                          "Press Abort to kill the program.");
    // With no answer queued the fake answers OK, and the program goes on.
    QCOMPARE(Dialogs().endProgramRequests, 0);
  }

  // The guard shows bad data in the "Invalid data" box, with "!" added, and
  // every other error in the standard error box.
  void guardShowsEachErrorInItsBox_data() {
    QTest::addColumn<std::function<void()>>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The lambda is wrapped explicitly, since the type of the value streamed into a row has to be
    // the type of its column.
    QTest::newRow("failed check") << std::function<void()>([] {
      throw InvalidDataError("Bad value");
    }) << "message"
                                  << "Invalid data"
                                  << "Bad value!";
    QTest::newRow("planning limit")
        << std::function<void()>([] { throw PlanningLimitError(); }) << "message"
        << "Invalid data"
        << "The culture does not come to its end within 10000 hours!";
    // ConversionError takes only the text that could not be read and forms the sentence around it.
    QTest::newRow("conversion error")
        << std::function<void()>([] { throw ConversionError("x"); }) << "error box"
        << QCoreApplication::applicationName()
        << "\"x\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\n"
           "Press Abort to kill the program.";
    // An int has no what(), so the guard needs a message of its own for it.
    QTest::newRow("no standard exception")
        << std::function<void()>([] { throw 1; }) << "error box"
        << QCoreApplication::applicationName()
        << "Unknown error.\n\nPress OK to ignore and risk data corruption.\n"
           "Press Abort to kill the program.";
  }

  void guardShowsEachErrorInItsBox() {
    QFETCH(std::function<void()>, command);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    Guarded(command);
    QCOMPARE(Dialogs().shown.size(), size_t{1});
    QCOMPARE(Dialogs().shown[0].kind, kind);
    QCOMPARE(Dialogs().shown[0].caption, caption);
    QCOMPARE(Dialogs().shown[0].text, text);
    QCOMPARE(Dialogs().endProgramRequests, 0);
  }

  void abortInTheErrorBoxEndsTheProgram() {
    // Queued beforehand, because the box is answered inside Guarded. The fake only counts the
    // request to end the program, so the test itself goes on.
    Dialogs().errorBoxAnswers.push_back(Dialogs::ErrorBoxAnswer::kAbort);
    Guarded([] { throw std::runtime_error("Floating point overflow"); });
    QCOMPARE(Dialogs().endProgramRequests, 1);
  }

  // Qt's own dialogs behind the seam: the error box has OK and Abort, the
  // "Invalid data" box a single OK, and a cancelled input box gives back the
  // default text.
  void qtDialogsHaveTheirButtons() {
    // Without a fake, CurrentDialogs() gives Qt's own boxes, which are modal and wait for a click.
    InstallDialogs(nullptr);
    QStringList seen;
    // Has to be called before the box is opened: the call that opens it does not return until it
    // is closed, and the timer fires inside the box's own event loop. The button is captured by
    // value, as the parameter is gone by then.
    const auto answer = [&seen](QMessageBox::StandardButton button) {
      QTimer::singleShot(0, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The box is noted before the click, since it may no longer exist once it has been closed.
        seen << QString("%1|%2|%3|%4")
                    .arg(box->icon())
                    .arg(int(box->standardButtons()))
                    .arg(box->text())
                    .arg(box->textFormat());
        box->button(button)->click();
      });
    };
    answer(QMessageBox::Ok);
    QCOMPARE(CurrentDialogs().ShowErrorBox("kelvox", "E"), Dialogs::ErrorBoxAnswer::kOk);
    answer(QMessageBox::Abort);
    QCOMPARE(CurrentDialogs().ShowErrorBox("kelvox", "E"), Dialogs::ErrorBoxAnswer::kAbort);
    answer(QMessageBox::Ok);
    CurrentDialogs().ShowErrorMessage("Invalid data", "M!");
    const QString critical = QString::number(QMessageBox::Critical);
    const QString okAbort = QString::number(int(QMessageBox::Ok | QMessageBox::Abort));
    // Plain text: the messages quote what the user typed.
    const QString plain = "|" + QString::number(Qt::PlainText);
    // Three boxes in the order in which they were opened: two error boxes with OK and Abort, then
    // the message box with OK alone.
    QCOMPARE(seen,
             (QStringList{critical + "|" + okAbort + "|E" + plain,
                          critical + "|" + okAbort + "|E" + plain,
                          critical + "|" + QString::number(int(QMessageBox::Ok)) + "|M!" + plain}));

    QTimer::singleShot(0, [] {
      auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!input) return;
      // The text is changed before the box is cancelled, so the "1" that comes back has to be the
      // default and not what stood in the field.
      input->setTextValue("typed");
      input->reject();
    });
    QCOMPARE(CurrentDialogs().InputBox("Caption", "Prompt", "1"), QStringLiteral("1"));
    InstallDialogs(&Dialogs());
  }

  // Escape and the box's close button mean OK; only Abort ends the program.
  void dismissingTheErrorBoxMeansOk_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close button") << false;
  }

  // Both ways of closing run through a timer, as in the test above, because ShowErrorBox blocks
  // until the box is gone.
  void dismissingTheErrorBoxMeansOk() {
    QFETCH(bool, escape);
    InstallDialogs(nullptr);
    bool dismissed = false;
    QTimer::singleShot(0, [&dismissed, escape] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (escape) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->close();
      }
      // Noted inside the callback, straight after closing; it stays false if no message box was
      // found.
      dismissed = !box->isVisible();
    });
    const auto answer = CurrentDialogs().ShowErrorBox("kelvox", "E");
    // The fake is put back before the checks, because a failing QVERIFY returns at once and would
    // skip this.
    InstallDialogs(&Dialogs());
    QVERIFY(dismissed);
    QCOMPARE(answer, Dialogs::ErrorBoxAnswer::kOk);
  }

  // The event loop ends, with exit code 0, although the other windows are open.
  void closingTheMainWindowEndsTheProgram() {
    Window().show();
    fKelvoxG->show();
    fKelvoxH->show();
    // Closing is put off until exec() runs: an end of the loop that is asked for before it starts
    // would have no effect.
    QTimer::singleShot(0, &Window(), [this] { Window().close(); });
    QTimer goesOn;  // ends the loop with 99 if closing did not
    goesOn.setSingleShot(true);
    connect(&goesOn, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // Five seconds are the limit for a loop that does not end; its exit code 99 then makes the
    // comparison below fail instead of leaving the test hanging.
    goesOn.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  void exitClosesTheMainWindow() {
    Window().show();
    // Waits until the window is really on the screen, so the check after Exit sees a change from
    // shown to hidden.
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    Window().ui.mFileExit->trigger();
    QVERIFY(!Window().isVisible());
  }
};

// Makes a main() that creates the application object and runs every private slot as a test; slots
// ending in _data deliver the rows for the slot of the same name.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
