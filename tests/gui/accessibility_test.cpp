/*
 * Checks what the main window and the graph window expose to assistive technology: names,
 * descriptions, roles, values and key bindings. Each test drives the real widgets through the
 * global window pointers, then asks Qt for a widget's accessible interface and compares what it
 * reports. Tests with a matching _data function run once per row, each time between init() and
 * cleanup(), so no row sees the state another one left. The expected texts are written out in
 * full, so a changed wording in the windows has to be changed here too.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/kelvox_main.h"
#include "app/support/culture_pictures.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"

using namespace kelvox;

namespace {

// The reference points into the current main window, so it must not be kept beyond cleanup().
Ui::TfKelvox& Form() { return fKelvox->ui; }

// Qt's cache owns the returned interface, so callers must not delete it. A null object gives a
// null interface, hence the object must exist before the result is used.
QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString Text(QObject* object, QAccessible::Text kind) { return Accessible(object)->text(kind); }

}  // namespace

// What a screen reader learns, read through Qt's accessibility interfaces as
// an assistive technology reads them.
class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows_;

 private slots:
  // The decimal comma chosen here is the reason the graph's description reads 126,31 and 3,0.
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  // Destroys the windows before the next init(). Otherwise make_unique would build the second set
  // while the first was still alive.
  void cleanup() { windows_.reset(); }

  void fieldsAndReadOutsHaveNamesAndUnits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("name") << "edBacteriaName" << "Name" << "Name of the bacteria";
    QTest::newRow("N0") << "edBacteria" << "Initial biomass"
                        << "Initial biomass N0 of the bacteria, in g/l";
    QTest::newRow("nutrient") << "edNutrientName" << "Description" << "Description of the nutrient";
    QTest::newRow("S0") << "edNutrient" << "Initial concentration"
                        << "Initial concentration S0 of the nutrient, in g/l";
    QTest::newRow("r") << "edGrowthRate" << "Maximal growth rate"
                       << "Maximal growth rate r, per hour";
    QTest::newRow("a") << "edHalfSaturation" << "Half-saturation constant"
                       << "Half-saturation constant a, in g/l";
    // QtTest reads these literals as UTF-8, which the γ here and the Δ below depend on.
    QTest::newRow("gamma") << "edYieldCoeff" << "Growth yield coefficient"
                           << "Growth yield coefficient γ, grams of bacteria per gram of "
                              "nutrient, without unit";
    QTest::newRow("m") << "edMaintenance" << "Maintenance energy constant"
                       << "Maintenance energy constant m, per g";
    QTest::newRow("time") << "edSimTime" << "Time t" << "Simulated time, in h";
    QTest::newRow("N") << "edSimBacteria" << "Bacteria N" << "Biomass of the bacteria, in g/l";
    QTest::newRow("dN") << "edSimBacteriaDiff" << "Bacteria ΔN"
                        << "Change of the biomass over the last model minute, not over the hour "
                           "shown, in g/l; green when it grows, red when it declines";
    QTest::newRow("S") << "edSimNutrient" << "Nutrient S" << "Nutrient concentration, in g/l";
  }
  void fieldsAndReadOutsHaveNamesAndUnits() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // The column holds object names from the form. A renamed field gives null here and fails
    // cleanly instead of crashing in Accessible().
    auto* edit = fKelvox->findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    // The read-outs are line edits as well, so they share this role with the input fields.
    QCOMPARE(Accessible(edit)->role(), QAccessible::EditableText);
    QCOMPARE(Text(edit, QAccessible::Name), name);
    QCOMPARE(Text(edit, QAccessible::Description), description);
  }

  // The culture area is one picture; its 600 bacterium pictures, the hidden
  // model picture and the empty bar behind the green one are not elements.
  void cultureIsOneElement() {
    fKelvox->imCulture->ShowFirst(30);
    QAccessibleInterface* area = Accessible(Form().clientArea);
    int pictures = 0;
    // Walks the tree as a client would; child() and indexOfChild() must be inverses of each other.
    for (int i = 0; i < area->childCount(); ++i) {
      QAccessibleInterface* child = area->child(i);
      QVERIFY(child != nullptr);
      QCOMPARE(area->indexOfChild(child), i);
      const QString name = child->object()->objectName();
      QVERIFY2(name != "imCulture" && name != "imBacteria" && name != "shNutrient0",
               qPrintable(name));
      pictures += child->role() == QAccessible::Graphic ? 1 : 0;
    }
    QCOMPARE(pictures, 1);
    // A second guard, independent of roles: 600 exposed bacterium pictures would far exceed this
    // bound even if they were not reported as Graphic.
    QVERIFY(area->childCount() < 60);
    QAccessibleInterface* culture = Accessible(Form().shCulture);
    // indexOfChild() gives -1 for a stranger, so this ties the culture element to the area's own
    // children.
    QCOMPARE(area->indexOfChild(culture) >= 0, true);
    QCOMPARE(culture->text(QAccessible::Name), QStringLiteral("Culture"));
    QCOMPARE(culture->childCount(), 0);
    QCOMPARE(culture->text(QAccessible::Description),
             QStringLiteral("30 bacteria shown, nutrient 100 % left"));
  }

  // With the window's own values the first frame shows 24 pictures.
  void cultureTellsWhatARunShows() {
    QCOMPARE(Text(Form().shCulture, QAccessible::Description),
             QStringLiteral("no bacteria shown, nutrient 100 % left"));
    // The click starts the run, and calling the timer's handler by hand then advances it without
    // waiting for real time. The loop below relies on the end of the run disabling the Start
    // button.
    Form().btStart->click();
    fKelvox->tiBacteriaTimer();
    QCOMPARE(Text(Form().shCulture, QAccessible::Description),
             QStringLiteral("24 bacteria shown, nutrient 100 % left"));
    while (Form().btStart->isEnabled()) fKelvox->tiBacteriaTimer();
    // The last frame with maintenance: no bacteria, the nutrient used up.
    QCOMPARE(Text(Form().shCulture, QAccessible::Description),
             QStringLiteral("no bacteria shown, nutrient 0 % left"));
  }

  void nutrientBarReportsItsValue_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("percent");
    QTest::newRow("full") << 1150 << 100;
    QTest::newRow("half") << 575 << 50;
    // 6 of 1150 pixels is 0.52 %, which must be reported as 1; cutting off the fraction would give
    // 0 while a sliver is still visible.
    QTest::newRow("a sliver") << 6 << 1;
    QTest::newRow("empty") << 0 << 0;
  }
  void nutrientBarReportsItsValue() {
    QFETCH(int, width);
    QFETCH(int, percent);
    // Only the width is changed and no run is started, so the reported value has to follow from
    // the bar's geometry: 575 of 1150 gives 50.
    Form().shNutrient->resize(width, Form().shNutrient->height());
    QAccessibleInterface* bar = Accessible(Form().shNutrient);
    QCOMPARE(bar->role(), QAccessible::ProgressBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Nutrient"));
    QAccessibleValueInterface* value = bar->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), percent);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    // The spoken text must agree with the numeric value, with a space before the percent sign.
    QCOMPARE(bar->text(QAccessible::Value), QString::number(percent) + " %");
  }

  // A screen reader announces each button's key with the button.
  void buttonsAnnounceTheirKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::newRow("Start") << "btStart" << "Alt+S";
    QTest::newRow("Pause") << "btPause" << "Alt+P";
    QTest::newRow("Samples") << "btSamples" << "Ctrl+O";
    QTest::newRow("Graph") << "btGraph" << "Alt+G";
  }
  void buttonsAnnounceTheirKeys() {
    QFETCH(QString, button);
    QFETCH(QString, key);
    QAccessibleActionInterface* actions =
        Accessible(fKelvox->findChild<QPushButton*>(button))->actionInterface();
    QVERIFY(actions != nullptr);
    // The whole list is compared, so a missing key fails and so does an additional one.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{key});
  }

  // The default run, plotted: the biomass grows some 30 times over at 1.35 per
  // hour, so it peaks after about 3 hours, when the glucose is used up, at
  // 126 (as N / (a * γ)); without maintenance it would reach about 155.
  void graphPictureDescribesTheCurves() {
    // Plots straight from the fields, with no run started before.
    fKelvox->btGraphClick();
    QAccessibleInterface* picture = Accessible(fKelvoxG->ui.imGraph);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Growth graph"));
    // One unit is a·γ = 0.004 · 0.23 = 0.00092 g/l. The initial 0.0046 g/l is thus 5 units, and
    // the peak of 126,31 is about 0.116 g/l.
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("Bacteria (red) peak at 126,31 in units of a·γ after 3,0 h; the "
                            "nutrient (blue) runs out after 3,0 h."));
  }
};

// Supplies main() with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
