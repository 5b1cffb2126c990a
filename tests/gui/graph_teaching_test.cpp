/*
 * Drives the plot window's teaching options and kept curves as a user would: a test triggers menu
 * items, types a culture into the main window and presses Graph. It then checks the described
 * picture, the bitmap's pixels, the captions or the stored settings. Expected values are worked
 * out by hand or come from a second PlanGrowthRun with the same parameters, so the plot is held to
 * the series itself. QtTest runs init and cleanup around every test function and data row, so
 * options and kept runs do not carry over from one to the next. Picture() may be asked only once
 * an option or a kept run has called for a teaching picture.
 */
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/growth_facts.h"
#include "graph/plot/value_reading.h"
#include "graph/teaching_panel.h"
#include "gui_test_support.h"
#include "model/planned_run.h"
#include "params/rules/number_text.h"
#include "params/rules/separators.h"

using namespace kelvox;

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const NumberSeparators kPoint{".", ","};

// The parameter sets of the tests: the defaults, no maintenance, and E. coli
// ML30 on glucose, whose normalised axis reaches 17142.86.
struct Culture {
  QString r, a, m;
};
const Culture kDefaults{"1.35", "0.004", "0.25"};
const Culture kNoMaintenance{"1.35", "0.004", "0"};
const Culture kMlThirty{"0.8", "0.000035", "0.25"};

// Only r, a and m vary. The fixed numbers (N0 = 0.0046, S0 = 0.6, γ = 0.23) must equal what the
// untouched fields of the main window hold, because PlotCulture does not type them; otherwise the
// tests' own series would part from the plotted one.
GrowthParameters ParametersOf(const Culture& c) {
  return {0.0046, 0.6, c.r.toDouble(), c.a.toDouble(), 0.23, c.m.toDouble()};
}

// The two names must stay those that optionsAreRemembered opens, or a remembered option would leak
// into the next test.
void ClearSettings() { QSettings(QStringLiteral("Kelvox"), QStringLiteral("kelvox")).clear(); }

// Keeps the order of the picture's items and passes over those of other kinds.
std::vector<PlotText> TextsOf(const TeachingPicture& picture) {
  std::vector<PlotText> texts;
  for (const PlotItem& item : picture.picture.items) {
    if (const auto* text = std::get_if<PlotText>(&item)) texts.push_back(*text);
  }
  return texts;
}

// Gives the first match in picture order, or nullopt if there is none. The result is a copy, since
// the list it is found in lives only as long as the loop.
std::optional<PlotText> TextStartingWith(const TeachingPicture& picture, const std::string& start) {
  for (const PlotText& text : TextsOf(picture)) {
    if (text.text.starts_with(start)) return text;
  }
  return std::nullopt;
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a Culture. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Culture)

class GraphTeachingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;

  TfKelvox& Main() { return *fKelvox; }
  TfKelvoxG& Graph() { return *fKelvoxG; }
  TeachingPanel& Panel() { return *fKelvoxG->teaching; }
  const QImage& Plot() { return fKelvoxG->bmGraph; }

  void PlotCulture(const Culture& c) {
    Main().ui.edGrowthRate->setText(c.r);
    Main().ui.edHalfSaturation->setText(c.a);
    Main().ui.edMaintenance->setText(c.m);
    Main().ui.btGraph->click();
  }

  // Searches by object name, so the names in the tests must match those set on the menu's items.
  // An unknown name gives null, which the callers dereference at once.
  QAction* OptionItem(const QString& name) { return Graph().findChild<QAction*>(name); }

  // QVERIFY expands to a plain return, which does not compile in a function with a result, hence
  // the lambda. The reference points into the panel, so it is taken afresh after each redraw.
  const TeachingPicture& Picture() {
    [&] { QVERIFY(Panel().picture().has_value()); }();
    return *Panel().picture();
  }

 private slots:
  void init() {
    // Cleared first, because the windows take their options from the settings when they are built.
    ClearSettings();
    windows_ = std::make_unique<ProgramWindows>(kPoint);
  }
  void cleanup() {
    // The windows go first, so that whatever they stored while they lived is cleared as well.
    windows_.reset();
    ClearSettings();
  }

  void controlsLieBesideTheDesignedOnes() {
    const Ui::TfKelvoxG& ui = Graph().ui;
    QCOMPARE(Graph().size(), QSize(1162, 752));
    QCOMPARE(ui.btTeaching->text(), QStringLiteral("Teaching options"));
    QCOMPARE(ui.btKeepCurves->text(), QStringLiteral("Keep these curves"));
    QCOMPARE(ui.btClearKept->text(), QStringLiteral("Clear kept curves"));
    const QList<QWidget*> designed = {ui.stTitle, ui.stMonod, ui.imGraph, ui.btClose,
                                      ui.StaticText1};
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* added :
         {static_cast<QWidget*>(ui.btTeaching), static_cast<QWidget*>(ui.btKeepCurves),
          static_cast<QWidget*>(ui.btClearKept)}) {
      QVERIFY(Graph().rect().contains(added->geometry()));
      for (QWidget* control : designed) {
        QVERIFY2(!added->geometry().intersects(control->geometry()),
                 qPrintable(added->objectName() + " covers " + control->objectName()));
      }
    }
    QCOMPARE(ui.btTeaching->menu()->actions().size(), 4);
    // Nothing is plotted yet, so there are no curves to keep, and none kept that could be cleared.
    QVERIFY(!ui.btKeepCurves->isEnabled());
    QVERIFY(!ui.btClearKept->isEnabled());
  }

  void everyOptionOffGivesTheDesignedPicture_data() {
    QTest::addColumn<Culture>("culture");
    QTest::addColumn<QString>("option");
    // Only the first element spells out std::pair; it fixes the element type, and the others are
    // converted to it. Three cultures times four options give twelve rows.
    for (const auto& [name, culture] :
         {std::pair{"defaults", kDefaults}, {"m = 0", kNoMaintenance}, {"ML30", kMlThirty}}) {
      for (const char* option : {"mRealUnits", "mLogScale", "mModelMarks", "mReadValues"}) {
        QTest::addRow("%s, %s", name, option) << culture << QString::fromLatin1(option);
      }
    }
  }

  void everyOptionOffGivesTheDesignedPicture() {
    QFETCH(Culture, culture);
    QFETCH(QString, option);
    PlotCulture(culture);
    // A deep copy, because Plot() refers to the window's own bitmap: held by reference, it would
    // be compared with itself after the redraw.
    const QImage designed = Plot().copy();
    const QString title = Graph().ui.stTitle->text();
    const QRect titlePlace = Graph().ui.stTitle->geometry();
    QVERIFY(!Panel().picture().has_value());

    // Triggering the item must redraw the plot by itself; Graph is not pressed again before the
    // checks.
    OptionItem(option)->trigger();
    QVERIFY(OptionItem(option)->isChecked());
    QVERIFY(Panel().picture().has_value());
    QVERIFY(Plot() != designed);

    OptionItem(option)->trigger();
    QVERIFY(!OptionItem(option)->isChecked());
    QVERIFY(!Panel().picture().has_value());
    QVERIFY(Plot() == designed);
    QCOMPARE(Graph().ui.stTitle->text(), title);
    QCOMPARE(Graph().ui.stTitle->geometry(), titlePlace);
    // And so does Graph again.
    Main().ui.btGraph->click();
    QVERIFY(Plot() == designed);
  }

  void realUnitsPutEachCurveOnItsAxis_data() {
    QTest::addColumn<Culture>("culture");
    QTest::addColumn<QString>("topBiomassLabel");
    // The largest biomass is 0.1431 g/l here and the axis goes on to the tick at 0.16; with
    // maintenance the peak is lower, and so is the top label.
    QTest::newRow("defaults") << kDefaults << "0.12";
    QTest::newRow("m = 0") << kNoMaintenance << "0.16";
    QTest::newRow("ML30") << kMlThirty << "0.10";
  }

  void realUnitsPutEachCurveOnItsAxis() {
    QFETCH(Culture, culture);
    QFETCH(QString, topBiomassLabel);
    OptionItem("mRealUnits")->trigger();
    PlotCulture(culture);
    const TeachingLayout& layout = Picture().layout;
    // The frame is 960 columns wide (1050 − 90) and 485 rows high (545 − 60). The conversions
    // below and in valuesUnderTheMouseComeFromTheSeries count on these numbers.
    QCOMPARE(layout.frame.left, 90);
    QCOMPARE(layout.frame.right, 1050);
    QCOMPARE(layout.frame.top, 60);
    QCOMPARE(layout.frame.bottom, 545);
    QCOMPARE(QString::fromStdString(layout.values.ticks.back().label), topBiomassLabel);
    QVERIFY(layout.nutrient.has_value());
    QCOMPARE(QString::fromStdString(layout.nutrient->ticks.back().label), QStringLiteral("0.60"));

    // Labels of the left axis are red, of the right axis blue, none overlaps.
    for (const PlotText& text : TextsOf(Picture())) {
      // The 10 pixels of slack take in a label whose anchor lies a little above the frame's top
      // row. Texts higher up or below the frame are not asked for their colour here.
      if (text.anchor.x < layout.frame.left && text.anchor.y > layout.frame.top - 10 &&
          text.anchor.y < layout.frame.bottom) {
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(text.colour, (Rgb{255, 0, 0}));
      }
      if (text.anchor.x > layout.frame.right) QCOMPARE(text.colour, (Rgb{0, 0, 255}));
    }
    QVERIFY(TextStartingWith(Picture(), "Bacteria N [g/l]"));
    QVERIFY(TextStartingWith(Picture(), "Nutrient S [g/l]"));
    QVERIFY(TextStartingWith(Picture(), "Time [h]"));
    QVERIFY(!Graph().ui.StaticText1->isVisible() || !Graph().isVisible());

    // The curves lie where the series puts them on their axes, in g/l.
    const PlannedRun run = PlanGrowthRun(ParametersOf(culture), SeriesMode::kRun);
    const double hours = run.hours;
    for (const size_t i : {size_t{0}, run.time.size() / 8, run.time.size() / 3}) {
      // Time 0 falls on column 90 and the last hour on 1050. Rows count downwards, so values are
      // taken from 545: S0 = 0.6 gives 545 − 485 = 60, the frame's top row.
      const int x = 90 + static_cast<int>(std::lround(960 * run.time[i] / hours));
      const double top = layout.values.high;
      const int y = 545 - static_cast<int>(std::lround(485 * run.bacteria[i] / top));
      const int yNutrient = 545 - static_cast<int>(std::lround(485 * run.nutrient[i] / 0.6));
      // The nutrient curve lies over the biomass curve. Where their rows are 3 pixels apart or
      // less, blue may cover the red, so red is asked for only further apart, while blue must show
      // at every point.
      if (std::abs(y - yNutrient) > 3) QCOMPARE(Plot().pixel(x, y), kRed);
      QCOMPARE(Plot().pixel(x, yNutrient), kBlue);
    }
  }

  void logScaleShowsDecadesAndTheSlope_data() {
    QTest::addColumn<Culture>("culture");
    QTest::addColumn<QString>("slope");
    // By hand: μ(S0) = 1.35·0.6 / 0.604 = 1.34106, less m = 0.25 leaves 1.09106 per h. Divided by
    // ln 10 that is 0.474 decades per h, and ln 2 / 1.09106 = 0.635 h.
    QTest::newRow("defaults")
        << kDefaults
        << "slope at the start μ(S0) − m = 1.09 per h, 0.474 decades per h; "
           "doubling time ln 2 / (μ(S0) − m) = 0.635 h";
    QTest::newRow("m = 0")
        << kNoMaintenance
        << "slope at the start μ(S0) − m = 1.34 per h, 0.582 decades per h; "
           "doubling time ln 2 / (μ(S0) − m) = 0.517 h";
    QTest::newRow("ML30")
        << kMlThirty
        << "slope at the start μ(S0) − m = 0.550 per h, 0.239 decades per h; "
           "doubling time ln 2 / (μ(S0) − m) = 1.26 h";
  }

  void logScaleShowsDecadesAndTheSlope() {
    QFETCH(Culture, culture);
    QFETCH(QString, slope);
    OptionItem("mRealUnits")->trigger();
    OptionItem("mLogScale")->trigger();
    PlotCulture(culture);
    const ValueAxis& axis = Picture().layout.values;
    QVERIFY(axis.logarithmic);
    for (const AxisTick& tick : axis.ticks) {
      // Ticks may stand at whole powers of ten only: 0.01 gives −2 and passes, 0.02 gives −1.7 and
      // fails. QCOMPARE compares doubles loosely, so a rounding error of log10 does no harm.
      const double exponent = std::log10(tick.value);
      QCOMPARE(exponent, std::round(exponent));
    }
    QVERIFY(TextStartingWith(Picture(), slope.toStdString()));
    QVERIFY(TextStartingWith(Picture(), "Bacteria N [g/l], log scale"));
  }

  // What a student reads off the window's bitmap: the red curve's row in
  // columns of the exponential phase, without its first and last tenth, turned
  // back into ln N through the axis's decades. The one-minute steps of the
  // series rise by the factor 1 + (μ − m) / 60, a slope 60·ln(1 + 1.34 / 60),
  // 1.1 % below μ − m without maintenance, and over the phase the net rate
  // falls by up to 2 %: the fast cultures are held to 3 %, the slow to 1.5 %.
  void logScaleCurveRisesAtTheStartNetRate_data() {
    QTest::addColumn<Culture>("culture");
    QTest::addColumn<double>("net");        // μ(S0) − m, worked out by hand
    QTest::addColumn<double>("tolerance");  // share of it
    QTest::newRow("defaults") << kDefaults << 1.0910596 << 0.03;
    QTest::newRow("m = 0") << kNoMaintenance << 1.3410596 << 0.03;
    QTest::newRow("ML30") << kMlThirty << 0.5499533 << 0.015;
    QTest::newRow("ML30, m = 0") << Culture{"0.8", "0.000035", "0"} << 0.7999533 << 0.015;
  }

  void logScaleCurveRisesAtTheStartNetRate() {
    QFETCH(Culture, culture);
    QFETCH(double, net);
    QFETCH(double, tolerance);
    OptionItem("mRealUnits")->trigger();
    OptionItem("mLogScale")->trigger();
    PlotCulture(culture);
    const TeachingLayout& layout = Picture().layout;
    const GrowthParameters p = ParametersOf(culture);
    const PlannedRun run = PlanGrowthRun(p, SeriesMode::kRun);
    // The range holds indices into this run. They fit the plotted curve because both are planned
    // from the same parameters, without lag or fixed end.
    const std::optional<IndexRange> phase = ExponentialPhase(run, p);
    QVERIFY(phase.has_value());

    // The curve passes where the axis puts the series, to a pixel.
    const auto redRowNear = [&](int x, int y) -> std::optional<int> {
      // Tries the exact row first, then the one above and the one below, to allow for rounding.
      for (const int dy : {0, -1, 1}) {
        if (Plot().pixel(x, y + dy) == kRed) return y + dy;
      }
      return std::nullopt;
    };
    // Both ends move in by the same tenth, rounded down: a phase from 0 to 145 is read from 14 to
    // 131. Both are taken from the untrimmed phase.
    const size_t first = phase->first + (phase->last - phase->first) / 10;
    const size_t last = phase->last - (phase->last - phase->first) / 10;
    for (const size_t i : {first, (first + last) / 2, last}) {
      const int x = TimeX(layout, run.time[i]);
      QVERIFY2(redRowNear(x, BiomassY(layout, run.bacteria[i])),
               qPrintable(QStringLiteral("t = %1 h").arg(run.time[i])));
    }

    // The middle of the red line in a column, as ln N.
    const double decades = std::log10(layout.values.high) - std::log10(layout.values.low);
    // The line is more than a pixel thick and covers more rows where it is steep, so the mean of
    // its red rows is taken as its middle. Anything else drawn in red in that column inside the
    // frame would shift the reading.
    const auto lnBiomassAt = [&](int x) {
      double sum = 0;
      int count = 0;
      for (int y = layout.frame.top; y <= layout.frame.bottom; ++y) {
        if (Plot().pixel(x, y) == kRed) {
          sum += y;
          ++count;
        }
      }
      // A lambda again, since the enclosing one returns a double. A column without red would leave
      // nothing to divide by.
      [&] { QVERIFY(count > 0); }();
      // The height as a share of the frame, 0 at the bottom and 1 at the top. In a frame from 60
      // to 545 a mean row of 302.5 gives 0.5; on an axis from 0.001 to 1, three decades, that is
      // log10 N = −1.5 and ln N = −3.454.
      const double up =
          (layout.frame.bottom - sum / count) / (layout.frame.bottom - layout.frame.top);
      return (std::log10(layout.values.low) + up * decades) * std::log(10.0);
    };
    const int x0 = TimeX(layout, run.time[first]);
    const int x1 = TimeX(layout, run.time[last]);
    // The times are read back from the whole columns, not taken from the series: the columns are
    // rounded, and the slope must use the times at which the pixels were really read.
    const double slope =
        (lnBiomassAt(x1) - lnBiomassAt(x0)) / (TimeAtX(layout, x1) - TimeAtX(layout, x0));
    QVERIFY2(std::abs(slope - net) <= tolerance * net,
             qPrintable(QStringLiteral("slope %1 per h, μ(S0) - m = %2").arg(slope).arg(net)));
  }

  // The teaching picture and the kept curves show the run as Graph planned it,
  // with the lag and the end of the run; the end of the lag is marked.
  void teachingPictureFollowsTheRunSettings() {
    // The answers are queued before the dialogs open and are used in order: 2 hours for the lag,
    // then 20 for the end of the run. The triggers below must keep that order.
    windows_->dialogs.inputAnswers.push_back("2");
    windows_->dialogs.inputAnswers.push_back("20");
    Main().ui.mSettingsLag->trigger();
    Main().ui.mSettingsEndAt->trigger();
    OptionItem("mRealUnits")->trigger();
    OptionItem("mLogScale")->trigger();
    PlotCulture(kDefaults);
    QVERIFY(TextStartingWith(Picture(), "end of lag"));
    Graph().ui.btKeepCurves->click();
    const PlannedRun& kept = Panel().kept().front().run;
    QCOMPARE(kept.hours, 20);
    // The index counts minutes, so 120 is the end of the 2-hour lag, where the biomass is still
    // N0; growth first shows at 121.
    QCOMPARE(kept.bacteria[120], 0.0046);
    QVERIFY(kept.bacteria[121] > 0.0046);
    QCOMPARE(Picture().layout.time.high, 20.0);

    // Only the lag is asked for again; the end at 20 hours stays. The kept run with its lag is
    // still on the plot, so the mark must belong to the current run alone.
    windows_->dialogs.inputAnswers.push_back("0");
    Main().ui.mSettingsLag->trigger();
    PlotCulture(kDefaults);
    QVERIFY(!TextStartingWith(Picture(), "end of lag"));
  }

  void keptRunsAreNamedByWhatDiffers() {
    OptionItem("mRealUnits")->trigger();
    PlotCulture(kNoMaintenance);
    Graph().ui.btKeepCurves->click();
    QVERIFY(Graph().ui.btClearKept->isEnabled());
    PlotCulture(kDefaults);
    // A kept run is named by its organism and by those of its values that differ from the current
    // run. Here r and a agree, so m alone is listed.
    QCOMPARE(Picture().legend,
             (std::vector<std::string>{"current values", "1: Escherichia coli, m = 0"}));
    const std::optional<PlotText> entry =
        TextStartingWith(Picture(), "1: Escherichia coli, m = 0");
    QVERIFY(entry);
    QVERIFY(entry->anchor.y < Picture().layout.frame.top);

    // Keeps the defaults as the second run. The names are made anew against each current culture:
    // next to ML30 both kept runs now differ in r and a, while the second shares m = 0.25 and does
    // not list it.
    Graph().ui.btKeepCurves->click();
    PlotCulture(kMlThirty);
    QCOMPARE(Picture().legend,
             (std::vector<std::string>{"current values",
                                       "1: Escherichia coli, r = 1.35, a = 0.004, m = 0",
                                       "2: Escherichia coli, r = 1.35, a = 0.004"}));
    // A kept run of another organism with a lag is named by both.
    windows_->dialogs.inputAnswers.push_back("2");
    Main().ui.mSettingsLag->trigger();
    Main().ui.edBacteriaName->setText(QStringLiteral("Zymomonas mobilis"));
    PlotCulture(kMlThirty);
    Graph().ui.btKeepCurves->click();
    // The lag is set back to 0 and the same culture plotted again, so that the third kept run
    // differs from the current one by its lag only.
    windows_->dialogs.inputAnswers.push_back("0");
    Main().ui.mSettingsLag->trigger();
    PlotCulture(kMlThirty);
    // The organism is named even though the current run has the same one. The parameters agree and
    // are left out.
    QCOMPARE(QString::fromStdString(Picture().legend.back()),
             QStringLiteral("3: Zymomonas mobilis, lag 2 h"));
    // Kept runs share the axes: the one without maintenance reaches 0.1431 g/l.
    QCOMPARE(QString::fromStdString(Picture().layout.values.ticks.back().label),
             QStringLiteral("0.16"));

    // Three runs are kept already, so six more clicks ask for nine; the list must stop at its
    // limit.
    for (int i = 0; i < 6; ++i) Graph().ui.btKeepCurves->click();
    QCOMPARE(Panel().kept().size(), kMostKeptRuns);

    // Without kept runs and options the designed picture returns.
    OptionItem("mRealUnits")->trigger();
    // No option is on any more, but kept runs alone still call for the teaching picture.
    QVERIFY(Panel().picture().has_value());
    Graph().ui.btClearKept->click();
    QVERIFY(!Panel().picture().has_value());
    QVERIFY(!Graph().ui.btClearKept->isEnabled());
  }

  void keptRunsDrawLighterUnderTheCurrentOnes() {
    // No option is turned on in this test: the kept run by itself brings up the teaching picture.
    PlotCulture(kNoMaintenance);
    Graph().ui.btKeepCurves->click();
    PlotCulture(kDefaults);
    const TeachingLayout& layout = Picture().layout;
    // Normalised units, both runs on one shared scale.
    QVERIFY(!layout.nutrient.has_value());
    const PlannedRun kept = PlanGrowthRun(ParametersOf(kNoMaintenance), SeriesMode::kRun);
    // Late in the kept run its biomass stays at its top, far from the current curve.
    const size_t i = kept.time.size() - 10;
    // The axis is in normalised units, so the biomass is divided by a·γ = 0.00092 g/l before
    // BiomassY takes it: 0.1431 g/l becomes about 155.6.
    const double normalised = kept.bacteria[i] / (0.004 * 0.23);
    const int x = TimeX(layout, kept.time[i]);
    const int y = BiomassY(layout, normalised);
    // The current run's red mixed with white. An exact match also shows that nothing else is drawn
    // over this point.
    QCOMPARE(Plot().pixel(x, y), qRgb(255, 165, 165));
  }

  void marksExplainTheModel_data() {
    QTest::addColumn<Culture>("culture");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("breakEven");  // empty: none
    // In the units of the plotted axis: g/l with real units, otherwise the share S/a. For the
    // defaults that is 0.25 / 1.1 = 0.227, times a = 0.004 gives 0.000909 g/l.
    QTest::addColumn<double>("sStarShown");
    QTest::addColumn<QString>("peak");
    // S* = a·m / (r − m), worked out by hand.
    QTest::newRow("defaults, g/l") << kDefaults << true << "S* = a·m / (r − m) = 0.000909 g/l"
                                   << 0.004 * 0.25 / 1.1 << "largest biomass at t = 3.03 h";
    QTest::newRow("defaults, normalised") << kDefaults << false << "S*/a = m / (r − m) = 0.227"
                                          << 0.25 / 1.1 << "largest biomass at t = 3.03 h";
    // Within 1 % of N0 + γ·S0 = 0.1426 g/l at 2.57 h, by the model's integral.
    QTest::newRow("m = 0: none") << kNoMaintenance << true << "" << 0.0
                                 << "levelled off at t = 2.6";
    QTest::newRow("ML30, normalised") << kMlThirty << false << "S*/a = m / (r − m) = 0.455"
                                      << 0.25 / 0.55 << "largest biomass at t = 5.62 h";
  }

  void marksExplainTheModel() {
    QFETCH(Culture, culture);
    QFETCH(bool, real);
    QFETCH(QString, breakEven);
    QFETCH(double, sStarShown);
    QFETCH(QString, peak);
    if (real) OptionItem("mRealUnits")->trigger();
    OptionItem("mModelMarks")->trigger();
    PlotCulture(culture);
    const TeachingLayout& layout = Picture().layout;
    // Only the start of the text is compared, so an expected "2.6" leaves the next digit open.
    QVERIFY(TextStartingWith(Picture(), peak.toStdString()));
    const std::optional<PlotText> mark = TextStartingWith(Picture(), "S*");
    QCOMPARE(mark.has_value(), !breakEven.isEmpty());
    // Without maintenance there is no break-even level, so there is no line to look for either.
    if (!mark) return;
    QVERIFY(mark->text.starts_with(breakEven.toStdString()));
    // A dashed line in the nutrient's blue at the row of S*, across the frame.
    const int y = NutrientY(layout, sStarShown);
    // The item is compared as a whole: ends, colour, width and dashes must all agree. With real
    // units the defaults' S* lies less than a pixel above the frame's bottom (485·0.000909 / 0.6 =
    // 0.73), too close to the axis to be told apart by eye.
    const PlotLine line{
        {layout.frame.left, y}, {layout.frame.right, y}, Pen{{0, 0, 255}, 1, LineStyle::kDashed}};
    QVERIFY(std::find(Picture().picture.items.begin(), Picture().picture.items.end(),
                      PlotItem{line}) != Picture().picture.items.end());
  }

  // At the left edge the run has not begun: N0 = 0.0046, S0 = 0.6 and
  // μ(S0) = r·S0 / (a + S0), worked out by hand to four significant digits:
  // 1.35·0.6 / 0.604 = 1.34106, 0.8·0.6 / 0.600035 = 0.799953.
  void valuesUnderTheMouseComeFromTheSeries_data() {
    QTest::addColumn<Culture>("culture");
    QTest::addColumn<QString>("atTheStart");
    QTest::newRow("defaults") << kDefaults
                              << QStringLiteral("t = 0.00 h\nN = 0.004600 g/l\nS = 0.6000 g/l\n"
                                                "μ(S) = 1.341 per h\nμ(S) − m = 1.091 per h\n"
                                                "phase: growth");
    QTest::newRow("m = 0") << kNoMaintenance
                           << QStringLiteral("t = 0.00 h\nN = 0.004600 g/l\nS = 0.6000 g/l\n"
                                             "μ(S) = 1.341 per h\nμ(S) − m = 1.341 per h\n"
                                             "phase: growth");
    QTest::newRow("ML30") << kMlThirty
                          << QStringLiteral("t = 0.00 h\nN = 0.004600 g/l\nS = 0.6000 g/l\n"
                                            "μ(S) = 0.8000 per h\nμ(S) − m = 0.5500 per h\n"
                                            "phase: growth");
  }

  void valuesUnderTheMouseComeFromTheSeries() {
    QFETCH(Culture, culture);
    QFETCH(QString, atTheStart);
    OptionItem("mRealUnits")->trigger();
    OptionItem("mReadValues")->trigger();
    PlotCulture(culture);
    QCOMPARE(Panel().ReadingTextAt(90), atTheStart);
    const PlannedRun run = PlanGrowthRun(ParametersOf(culture), SeriesMode::kRun);
    const GrowthParameters p = ParametersOf(culture);
    // Both edges of the frame are included, since the first and the last column still have a
    // reading.
    for (const int x : {90, 200, 333, 700, 1050}) {
      // Turns the column back into the nearest minute of the series. In the defaults' 43-hour run,
      // column 333 gives 243·43 / 960 = 10.884 h, which is minute 653, so the text must show t =
      // 10.88 h.
      const double t = (x - 90) * static_cast<double>(run.hours) / 960;
      const auto i = static_cast<size_t>(std::lround(t * 60));
      const double S = run.nutrient[i];
      const double net = p.r * S / (p.a + S) - p.m;
      const QStringList lines = Panel().ReadingTextAt(x).split(QLatin1Char('\n'));
      QCOMPARE(lines.size(), 6);
      QCOMPARE(lines[0],
               "t = " + QString::fromStdString(FixedPointText(run.time[i], 2, kPoint)) + " h");
      QCOMPARE(
          lines[1],
          "N = " + QString::fromStdString(SignificantText(run.bacteria[i], 4, kPoint)) + " g/l");
      QCOMPARE(lines[2], "S = " + QString::fromStdString(SignificantText(S, 4, kPoint)) + " g/l");
      QCOMPARE(lines[4],
               "μ(S) − m = " + QString::fromStdString(SignificantText(net, 4, kPoint)) + " per h");
      // Stationary within 5 % of the start's net rate r·S0 / (a + S0) − m.
      const double fastest = p.r * 0.6 / (p.a + 0.6) - p.m;
      // The stationary band comes before the sign, so a small net rate either way counts as
      // stationary. For the defaults the band is 0.05·1.091 = 0.0546 per h.
      QCOMPARE(lines[5], std::abs(net) <= 0.05 * fastest ? QStringLiteral("phase: stationary")
                         : net > 0                       ? QStringLiteral("phase: growth")
                                                         : QStringLiteral("phase: decline"));
    }
    // Columns on the bitmap but outside the frame, one on each side, have no reading.
    QVERIFY(Panel().ReadingTextAt(40).isEmpty());
    QVERIFY(Panel().ReadingTextAt(1100).isEmpty());

    QTest::mouseMove(Graph().ui.imGraph, QPoint(300, 300));
    // The tool tip must follow the mouse: the text for column 333 has to replace that for column
    // 300.
    QTest::mouseMove(Graph().ui.imGraph, QPoint(333, 300));
    QCOMPARE(QToolTip::text(), Panel().ReadingTextAt(333));
  }

  void aCultureThatCannotBePlottedLeavesNothingToShow() {
    OptionItem("mRealUnits")->trigger();
    PlotCulture(kDefaults);
    QVERIFY(Panel().picture().has_value());
    // The field's text is a valid number, so the command fails in planning the run and not in
    // reading the fields.
    PlotCulture({"1.35", "0.004", "0.000000001"});  // no end within the planning limit
    QCOMPARE(windows_->dialogs.Texts("message").size(), 1);
    QVERIFY(!Panel().picture().has_value());
    QVERIFY(!Graph().ui.btKeepCurves->isEnabled());
    // The bitmap as the failed command left it, which the options below must not change.
    const QImage cleared = Plot().copy();
    // The options redraw nothing of the earlier culture.
    OptionItem("mLogScale")->trigger();
    // This turns real units off again, while the log scale stays on. Even with an option on, no
    // picture may appear without a plotted run.
    OptionItem("mRealUnits")->trigger();
    QVERIFY(!Panel().picture().has_value());
    QVERIFY(Plot() == cleared);
    QCOMPARE(Graph().ui.stTitle->geometry(), QRect(10, 10, 574, 21));
  }

  void optionsAreRemembered() {
    OptionItem("mRealUnits")->trigger();
    OptionItem("mLogScale")->trigger();
    // The old windows must be gone before the new ones are built. Assigning directly would run
    // make_unique while the old ones still exist.
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(kPoint);
    QVERIFY(OptionItem("mRealUnits")->isChecked());
    QVERIFY(OptionItem("mLogScale")->isChecked());
    QVERIFY(!OptionItem("mModelMarks")->isChecked());
    QVERIFY(!OptionItem("mReadValues")->isChecked());
    const QSettings settings(QStringLiteral("Kelvox"), QStringLiteral("kelvox"));
    // The stored form is part of the check: units are kept as a word and the log scale as a
    // boolean. Changing a key or a value here means losing what users have already stored.
    QCOMPARE(settings.value("graph/units").toString(), QStringLiteral("real"));
    QCOMPARE(settings.value("graph/logScale").toBool(), true);
  }

  void aLongTitleIsShownWhole() {
    const QString name =
        "Escherichia coli ML30, a strain of the laboratory, grown in a long and careful "
        "experiment of many days";
    Main().ui.edBacteriaName->setText(name);
    // Any option would do; it makes the panel draw the teaching picture and set the title.
    OptionItem("mModelMarks")->trigger();
    PlotCulture(kDefaults);
    const QLabel& title = *Graph().ui.stTitle;
    // Joining the lines with spaces must give back the whole title, so a line break may only take
    // the place of one space and no text may be cut. U+2068 and U+2069 isolate the names from the
    // direction of the text around them.
    QCOMPARE(title.text().split(QLatin1Char('\n')).join(QLatin1Char(' ')),
             "Growth of \u2068" + name + "\u2069 on \u2068glucose at 37 ºC\u2069.");
    const QFontMetrics metrics(title.font());
    for (const QString& line : title.text().split(QLatin1Char('\n'))) {
      QVERIFY(metrics.horizontalAdvance(line) <= title.width());
    }
    QVERIFY(title.height() >= metrics.height() * title.text().count(QLatin1Char('\n')) + 1);
    // However many lines the title takes, it must end above the line that names the model.
    QVERIFY(title.geometry().bottom() < Graph().ui.stMonod->y());
  }
};

// Makes the main function with its application object. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GraphTeachingTest)
#include "graph_teaching_test.moc"
