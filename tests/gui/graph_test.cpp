#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/kelvox_main.h"
#include "app/series_arrays.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/plot_geometry.h"
#include "graph/plot/plot_picture.h"
#include "graph/plot_painter.h"
#include "gui_test_support.h"
#include "params/rules/separators.h"

using namespace kelvox;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// The frame that the window's layout gives: a 1140 x 600 bitmap.
const PlotFrame kFrame{90, 1100, 60, 560};

QImage& Plot() { return fKelvoxG->bmGraph; }

QRgb At(int x, int y) { return Plot().pixel(x, y); }

// A text as the painter draws it alone on a white bitmap, with its box.
struct LoneText {
  QImage image;
  QRect box;
};

LoneText DrawnAlone(QPoint topLeft, const QString& text, const QColor& colour) {
  LoneText lone{QImage(Plot().size(), QImage::Format_RGB32), {}};
  lone.image.fill(kWhite);
  const PlotText item{{topLeft.x(), topLeft.y()},
                      text.toStdString(),
                      Rgb{static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
                          static_cast<uint8_t>(colour.blue())},
                      kWhiteRgb};
  QPainter painter(&lone.image);
  PaintPlot(painter, PlotPicture{lone.image.width(), lone.image.height(), {item}});
  lone.box = PlotTextBox(painter.fontMetrics(), item);
  return lone;
}

// Whether the plot shows `text` at `topLeft` exactly as drawn alone.
bool PlotShowsText(QPoint topLeft, const QString& text, const QColor& colour) {
  const LoneText lone = DrawnAlone(topLeft, text, colour);
  return Plot().copy(lone.box) == lone.image.copy(lone.box);
}

bool AllOf(const QRect& area, QRgb colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (At(x, y) != colour) return false;
    }
  }
  return true;
}

// The rows of column x, from `from` to `to`, that have `colour`.
QList<int> RowsOf(int x, int from, int to, QRgb colour) {
  QList<int> rows;
  for (int y = from; y <= to; ++y) {
    if (At(x, y) == colour) rows << y;
  }
  return rows;
}

QList<int> ColumnsOf(int y, int from, int to, QRgb colour) {
  QList<int> columns;
  for (int x = from; x <= to; ++x) {
    if (At(x, y) == colour) columns << x;
  }
  return columns;
}

}  // namespace

class GraphTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;

  TfKelvox& Main() { return *fKelvox; }
  TfKelvoxG& Graph() { return *fKelvoxG; }
  FakeDialogs& Dialogs() { return windows_->dialogs; }

  void PressGraph() { Main().ui.btGraph->click(); }

  void PressGraphWithMaintenance(const QString& text) {
    Main().ui.edMaintenance->setText(text);
    PressGraph();
  }

  // The read-outs, bar and buttons after one tick.
  QString NextFrame() {
    Main().tiBacteriaTimer();
    const Ui::TfKelvox& ui = Main().ui;
    return QStringList{ui.edSimTime->text(),
                       ui.edSimBacteria->text(),
                       ui.edSimBacteriaDiff->text(),
                       ui.edSimNutrient->text(),
                       QString::number(ui.shNutrient->width()),
                       QString::number(TfKelvoxProbe::VisiblePictures(Main())),
                       ui.btStart->text(),
                       QString::number(ui.btStart->isEnabled()),
                       ui.btPause->text()}
        .join(QLatin1Char('|'));
  }

 private slots:
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  void cleanup() { windows_.reset(); }

  // The bitmap is made only when needed; a window shown before any plot shows
  // it white, as when it was made with the window.
  void aWindowShownBeforeAnyPlotIsWhite() {
    fKelvoxG->show();
    const QImage shown = fKelvoxG->ui.imGraph->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(1140, 600));
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) QCOMPARE(shown.pixel(x, y), kWhite);
    }
  }

  void backgroundIsWhiteWithABlackOutline() {
    PressGraph();
    QCOMPARE(Plot().size(), QSize(1140, 600));
    QCOMPARE(ColumnsOf(0, 0, 1139, kBlack).size(), 1140);
    QCOMPARE(ColumnsOf(599, 0, 1139, kBlack).size(), 1140);
    QCOMPARE(RowsOf(0, 0, 599, kBlack).size(), 600);
    QCOMPARE(RowsOf(1139, 0, 599, kBlack).size(), 600);
    QVERIFY(AllOf(QRect(QPoint(1, 1), QPoint(1138, 8)), kWhite));
    QVERIFY(AllOf(QRect(QPoint(1, 582), QPoint(1138, 598)), kWhite));
    QVERIFY(AllOf(QRect(QPoint(600, 200), QPoint(1138, 500)), kWhite));
  }

  void axesAndTitlesLieAtTheirPlaces() {
    PressGraph();
    // The time axis from x 70, the value axis from y 20, both 1 pixel wide;
    // the curves lie over them inside the frame.
    for (int x : {70, 80, 89, 1105, 1119}) {
      QCOMPARE(At(x, 560), kBlack);
      QCOMPARE(At(x, 559), kWhite);
      QCOMPARE(At(x, 561), kWhite);
    }
    QCOMPARE(At(68, 560), kWhite);
    QCOMPARE(At(1121, 560), kWhite);
    for (int y : {20, 40, 50, 566, 579}) {
      QCOMPARE(At(90, y), kBlack);
      QCOMPARE(At(89, y), kWhite);
      QCOMPARE(At(91, y), kWhite);
    }
    QCOMPARE(At(90, 18), kWhite);
    QCOMPARE(At(90, 581), kWhite);
    QVERIFY(PlotShowsText({1085, 567}, QStringLiteral("Time [h]"), QColor(kBlack)));
    QVERIFY(PlotShowsText({6, 10}, QStringLiteral("Bacteria (*)"), QColor(kRed)));
    QVERIFY(PlotShowsText({6, 30}, QStringLiteral("Nutrient (*)"), QColor(kBlue)));
  }

  void curvesStartAndEndAtTheFrame_data() {
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("row");
    // Scale 150 with m = 0.25 (S0 / a = 150 above the largest biomass 125.84),
    // 155 with m = 0 (N0 / (a gamma) + S0 / a = 5 + 150).
    QTest::newRow("m 0.25, biomass 5 at 560 - 16.7") << "0,25" << kRed << true << 543;
    QTest::newRow("m 0.25, nutrient on the top line") << "0,25" << kBlue << true << 60;
    QTest::newRow("m 0, biomass 5 at 560 - 16.1") << "0" << kRed << true << 544;
    QTest::newRow("m 0, nutrient 150 at 560 - 483.9") << "0" << kBlue << true << 76;
    QTest::newRow("m 0, last biomass 155.58 above the top") << "0" << kRed << false << 58;
    QTest::newRow("m 0, last nutrient 0") << "0" << kBlue << false << 560;
  }

  // A 2-pixel curve covers its point's row and the row above it, and its round
  // end reaches one pixel left of the first point and none right of the last.
  // At the first point the value tick lies over the point's row.
  void curvesStartAndEndAtTheFrame() {
    QFETCH(QString, maintenance);
    QFETCH(QRgb, colour);
    QFETCH(bool, first);
    QFETCH(int, row);
    PressGraphWithMaintenance(maintenance);
    if (first) {
      QCOMPARE(RowsOf(89, row - 6, row + 6, colour), QList<int>{row - 1});
      QCOMPARE(At(90, row - 1), colour);
      QVERIFY(At(88, row - 1) != colour);
    } else {
      QCOMPARE(RowsOf(1100, row - 6, row + 6, colour), (QList<int>{row - 1, row}));
      QVERIFY(At(1101, row - 1) != colour);
    }
  }

  void timeTicksOfAnEightHourRun() {
    PressGraphWithMaintenance(QStringLiteral("0"));
    // 90 + nearest(1010 k / 8): 252.5 goes down to 252, 757.5 up to 758.
    const QList<int> ticks{216, 342, 469, 595, 721, 848, 974};
    QCOMPARE(ColumnsOf(563, 92, 1138, kBlack), ticks);
    for (int k = 1; k <= 7; ++k) {
      const int x = ticks[k - 1];
      QCOMPARE(At(x, 555), kBlack);
      QVERIFY(At(x, 554) != kBlack);
      QVERIFY(PlotShowsText({x - 3, 567}, QString::number(k), QColor(kBlack)));
    }
  }

  void timeTicksOfTheDefaultRun() {
    PressGraph();
    // Every second hour of 43: 90 + nearest(1010 k / 43) for k = 2, 4, ..., 40.
    const QList<int> columns{137, 184, 231, 278, 325, 372, 419, 466, 513, 560,
                             607, 654, 701, 748, 795, 842, 889, 936, 983, 1030};
    QCOMPARE(ColumnsOf(563, 92, 1138, kBlack), columns);
    const std::vector<TimeTick> ticks = TimeTicks(43, kFrame);
    QVERIFY(PlotShowsText({134, 567}, QStringLiteral("2"), QColor(kBlack)));
    QVERIFY(PlotShowsText({319, 567}, QStringLiteral("10"), QColor(kBlack)));
    QVERIFY(PlotShowsText({1024, 567}, QStringLiteral("40"), QColor(kBlack)));
    for (const TimeTick& tick : ticks) {
      QVERIFY(
          PlotShowsText({tick.labelX, 567}, QString::fromStdString(tick.label), QColor(kBlack)));
    }
  }

  void valueTicksMarkTheFirstValuesAndTheMaximum() {
    PressGraph();
    // The last series point at or above the largest biomass is the peak,
    // 126.31 at 560 - 421.0; the first biomass 5 and the first nutrient 150.
    const struct {
      int row;
      const char* label;
    } ticks[] = {{543, "    5,00"}, {139, "125,84"}, {60, "150,00"}};
    for (const auto& tick : ticks) {
      QCOMPARE(ColumnsOf(tick.row, 85, 88, kBlack).size(), 4);
      QCOMPARE(ColumnsOf(tick.row, 91, 94, kBlack).size(), 4);
      QVERIFY(AllOf(QRect(85, tick.row - 2, 4, 1), kWhite));
      QVERIFY(PlotShowsText({42, tick.row - 8}, QString::fromLatin1(tick.label), QColor(kBlack)));
    }
  }

  void maximumLabelFollowsTheMaintenanceText_data() {
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<bool>("zeroAllowed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    // With m = 0 the series ends at 155.58, above the maximum 155.
    QTest::newRow("0: none") << "0" << true << 58 << "";
    QTest::newRow("empty, read as 0: none") << "" << true << 58 << "";
    QTest::newRow("empty, read as 0.25: none") << "" << false << 139 << "";
    QTest::newRow("0,0 counts as typed non-zero") << "0,0" << true << 58 << "155,00";
    QTest::newRow("0,25") << "0,25" << true << 139 << "125,84";
  }

  void maximumLabelFollowsTheMaintenanceText() {
    QFETCH(QString, maintenance);
    QFETCH(bool, zeroAllowed);
    QFETCH(int, row);
    QFETCH(QString, label);
    Main().ui.mSettingsMaintenance0->setChecked(zeroAllowed);
    PressGraphWithMaintenance(maintenance);
    QVERIFY(Dialogs().shown.empty());
    if (label.isEmpty()) {
      QVERIFY(AllOf(QRect(QPoint(42, row - 8), QPoint(88, row + 5)), kWhite));
    } else {
      QCOMPARE(ColumnsOf(row, 85, 88, kBlack).size(), 4);
      QVERIFY(PlotShowsText({42, row - 8}, label, QColor(kBlack)));
    }
  }

  void captionsNameTheCultureAndTheModel_data() {
    QTest::addColumn<QString>("bacteria");
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<QString>("growthRate");
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("model");
    QTest::newRow("m = 0.25")
        << "Escherichia coli" << QString::fromUtf8("glucose at 37 ºC") << "1,35"
        << "0,25"
        << QString::fromUtf8("Growth of \u2068Escherichia coli\u2069 on \u2068glucose at 37 ºC\u2069.")
        << QString::fromUtf8("Extended Monod model:  r=1,35  a=0,004  γ=0,23  m=0,25");
    QTest::newRow("empty names, general number text")
        << ""
        << ""
        << "0,000001"
        << "0,25"
        << QString::fromUtf8("Growth of \u2068Some bacteria\u2069 on \u2068some nutrient\u2069.")
        << QString::fromUtf8("Extended Monod model:  r=1E-6  a=0,004  γ=0,23  m=0,25");
  }

  void captionsNameTheCultureAndTheModel() {
    QFETCH(QString, bacteria);
    QFETCH(QString, nutrient);
    QFETCH(QString, growthRate);
    QFETCH(QString, maintenance);
    QFETCH(QString, title);
    QFETCH(QString, model);
    Main().ui.edBacteriaName->setText(bacteria);
    Main().ui.edNutrientName->setText(nutrient);
    Main().ui.edGrowthRate->setText(growthRate);
    PressGraphWithMaintenance(maintenance);
    QVERIFY(Dialogs().shown.empty());
    QCOMPARE(Graph().ui.stTitle->text(), title);
    QCOMPARE(Graph().ui.stMonod->text(), model);
  }

  // A name is shown as typed: markup in it is text, not formatting.
  void titleShowsMarkupAsText() {
    Main().ui.edBacteriaName->setText("<i>E. coli</i> A <br> B");
    PressGraph();
    QCOMPARE(Graph().ui.stTitle->text(),
             QString::fromUtf8(
                 "Growth of \u2068<i>E. coli</i> A <br> B\u2069 on \u2068glucose at 37 ºC\u2069."));
    QCOMPARE(Graph().ui.stTitle->textFormat(), Qt::PlainText);
    QCOMPARE(Graph().ui.stMonod->textFormat(), Qt::PlainText);
  }

  // The marks that isolate the names take no room: the title looks as it
  // would without them.
  void isolatedNamesLookTheSame() {
    PressGraph();
    QLabel& title = *Graph().ui.stTitle;
    const QImage isolated = title.grab().toImage();
    QString plain = title.text();
    plain.remove(QChar(0x2068)).remove(QChar(0x2069));
    QVERIFY(plain != title.text());
    title.setText(plain);
    QVERIFY(title.grab().toImage() == isolated);
  }

  // The labels are fitted to their texts the first time the window is needed,
  // whether a plot or anything else shows it first.
  void labelsFitTheirTextsWhenTheWindowFirstShows_data() {
    QTest::addColumn<bool>("byGraphCommand");
    QTest::newRow("Graph command") << true;
    QTest::newRow("shown alone") << false;
  }
  void labelsFitTheirTextsWhenTheWindowFirstShows() {
    QFETCH(bool, byGraphCommand);
    QLabel& note = *Graph().ui.StaticText1;
    note.setText(note.text() + QStringLiteral(", both without units"));
    const int designedWidth = note.width();
    QVERIFY(note.fontMetrics().horizontalAdvance(note.text()) > designedWidth);

    if (byGraphCommand) {
      PressGraph();
    } else {
      Graph().show();
    }

    QVERIFY(Graph().isVisible());
    QVERIFY2(note.fontMetrics().horizontalAdvance(note.text()) <= note.width(),
             qPrintable(QString::number(note.width())));
  }

  void graphShowsCloseHidesGraphShowsAgain() {
    QVERIFY(!Graph().isVisible());
    PressGraph();
    QVERIFY(Graph().isVisible());
    QVERIFY(Graph().ui.imGraph->pixmap().toImage().convertToFormat(QImage::Format_RGB32) == Plot());
    Graph().ui.btClose->click();
    QVERIFY(!Graph().isVisible());
    PressGraph();
    QVERIFY(Graph().isVisible());
    Graph().close();  // the close box
    QVERIFY(!Graph().isVisible());
  }

  void graphRedrawsTheWholePicture() {
    PressGraph();
    const QImage defaults = Plot().copy();
    PressGraph();
    QVERIFY(Plot() == defaults);
    PressGraphWithMaintenance(QStringLiteral("0"));
    QVERIFY(Plot() != defaults);
    PressGraphWithMaintenance(QStringLiteral("0,25"));
    QVERIFY(Plot() == defaults);
    QVERIFY(Dialogs().shown.empty());
  }

  // A Graph command that fails shows its message and not the window. A value
  // that fails its check stops it before anything is drawn: the earlier plot
  // and captions stay. A culture that cannot be plotted fails once the plot is
  // cleared and the captions are set: axes and titles stand, with no curve.
  void failedGraphLeavesItsPlot_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("plot");
    QTest::newRow("zero biomass") << "edBacteria"
                                  << "0"
                                  << "message"
                                  << "Initial bacteria biomass must be greater than 0!"
                                  << "earlier";
    QTest::newRow("no number") << "edGrowthRate"
                               << "1.35"
                               << "error box"
                               << "\"1.35\" is an invalid float."
                               << "earlier";
    QTest::newRow("no end within the planning limit")
        << "edMaintenance"
        << "0,000000001"
        << "message"
        << "The culture does not come to its end within 10000 hours!"
        << "cleared";
    QTest::newRow("a * gamma too small to scale by") << "edHalfSaturation"
                                                     << "1E-310"
                                                     << "error box"
                                                     << "Floating point overflow."
                                                     << "cleared";
  }

  void failedGraphLeavesItsPlot() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, plot);
    PressGraph();
    Graph().close();
    const QImage earlier = Plot().copy();
    const QString title = Graph().ui.stTitle->text();
    const QString model = Graph().ui.stMonod->text();
    Main().ui.edBacteriaName->setText(QStringLiteral("Other bacteria"));
    Main().findChild<QLineEdit*>(field)->setText(text);
    PressGraph();
    QCOMPARE(Dialogs().Texts(kind).size(), 1);
    QVERIFY(Dialogs().Texts(kind).front().startsWith(message));
    QVERIFY(!Graph().isVisible());
    if (plot == QLatin1String("earlier")) {
      QVERIFY(Plot() == earlier);
      QCOMPARE(Graph().ui.stTitle->text(), title);
      QCOMPARE(Graph().ui.stMonod->text(), model);
    } else {
      QCOMPARE(Graph().ui.stTitle->text(),
               QString::fromUtf8(
                   "Growth of \u2068Other bacteria\u2069 on \u2068glucose at 37 ºC\u2069."));
      QCOMPARE(At(80, 560), kBlack);
      QCOMPARE(At(90, 30), kBlack);
      QVERIFY(PlotShowsText({6, 10}, QStringLiteral("Bacteria (*)"), QColor(kRed)));
      QVERIFY(AllOf(QRect(QPoint(91, 20), QPoint(1138, 558)), kWhite));
    }
  }

  // Values that underflow on the normalised scale make its maximum 0: the
  // plot fails inside the curves, with the curve pen in use. The next plot
  // still has its thin black outline.
  void failedCurvesLeaveTheNextOutlineBlack() {
    Main().ui.edBacteria->setText(QStringLiteral("1E-30"));
    Main().ui.edNutrient->setText(QStringLiteral("1E-30"));
    Main().ui.edHalfSaturation->setText(QStringLiteral("1E300"));
    PressGraph();
    QCOMPARE(Dialogs().Texts("error box").size(), 1);
    QVERIFY(Dialogs().Texts("error box").front().startsWith("Invalid floating point operation."));
    QVERIFY(!Graph().isVisible());
    // What was described before the failure is on the bitmap: the cleared plot
    // with its axes and titles, no curve.
    QCOMPARE(At(80, 560), kBlack);
    QCOMPARE(At(90, 30), kBlack);
    QVERIFY(PlotShowsText({6, 30}, QStringLiteral("Nutrient (*)"), QColor(kBlue)));
    QVERIFY(AllOf(QRect(QPoint(91, 20), QPoint(1138, 558)), kWhite));

    Main().ui.edBacteria->setText(QStringLiteral("0,0046"));
    Main().ui.edNutrient->setText(QStringLiteral("0,6"));
    Main().ui.edHalfSaturation->setText(QStringLiteral("0,004"));
    PressGraph();
    QVERIFY(Graph().isVisible());
    QCOMPARE(ColumnsOf(0, 0, 1139, kBlack).size(), 1140);
    QCOMPARE(RowsOf(1139, 0, 599, kBlack).size(), 600);
    QVERIFY(AllOf(QRect(QPoint(1, 1), QPoint(1138, 8)), kWhite));
  }

  void graphDuringARunLeavesTheRunAlone() {
    Main().ui.btStart->click();
    QCOMPARE(TfKelvoxProbe::RunOf(Main()).iSteps, 43 * 60);
    for (int i = 0; i < 3; ++i) NextFrame();
    const TfKelvoxProbe::Run before = TfKelvoxProbe::RunOf(Main());
    PressGraph();
    QVERIFY(Graph().isVisible());
    QVERIFY(TfKelvoxProbe::RunOf(Main()) == before);
    QStringList withGraph;
    while (Main().ui.btStart->isEnabled() && withGraph.size() < 100) withGraph << NextFrame();
    // The 43-hour run shows frames 0 to 43 and ends at the tick after.
    QCOMPARE(withGraph.size(), 45 - 3);

    cleanup();
    init();
    Main().ui.btStart->click();
    for (int i = 0; i < 3; ++i) NextFrame();
    QStringList withoutGraph;
    while (Main().ui.btStart->isEnabled() && withoutGraph.size() < 100) {
      withoutGraph << NextFrame();
    }
    QCOMPARE(withGraph, withoutGraph);
  }

  // Graph reads the fields into values of its own: a maintenance typed after
  // Start and plotted before the first frame does not reach the running
  // culture, whose last frame still shows no bacteria.
  void graphBeforeTheFirstFrameLeavesTheRunsMaintenance() {
    Main().ui.btStart->click();
    Main().ui.mSettingsMaintenance0->setChecked(true);
    PressGraphWithMaintenance(QStringLiteral("0"));
    QVERIFY(Graph().isVisible());
    QVERIFY(Graph().ui.stMonod->text().startsWith(QStringLiteral("Monod model:")));
    for (int ticks = 0; Main().ui.btStart->isEnabled() && ticks < 100; ++ticks) NextFrame();
    QCOMPARE(Main().ui.edSimTime->text(), QStringLiteral("43 h"));
    QCOMPARE(Main().ui.edSimBacteria->text(), QStringLiteral("0,00000000 g/l"));
  }
};

QTEST_MAIN(GraphTest)
#include "graph_test.moc"
