// The lag and the end of the run through the real windows: Start plays the
// planned run with them, Graph plots it and marks the end of the lag. The
// settings are set through their menu items and scripted input boxes; the
// stored ones live in the build tree and are cleared around each test.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/plot_geometry.h"
#include "gui_test_support.h"

using namespace kelvox;
using Probe = TfKelvoxProbe;

namespace {

Ui::TfKelvox& Main() { return fKelvox->ui; }

void ClearSettings() {
  QSettings settings(QStringLiteral("Kelvox"), QStringLiteral("kelvox"));
  settings.clear();
  settings.sync();
}

const QRgb kLagGrey = qRgb(128, 128, 128);

}  // namespace

class RunOptionsWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;

  void Set(QAction* item, const QString& answer) {
    windows_->dialogs.inputAnswers.push_back(answer);
    item->trigger();
    QVERIFY(windows_->dialogs.Texts("message").isEmpty());
  }

  // Plays the run to its end; the read-outs of each hour's frame.
  QStringList PlayToTheEnd() {
    QStringList biomass;
    Main().btStart->click();
    for (int ticks = 0; fKelvox->tiBacteria.isActive() && ticks < 1000; ++ticks) {
      const bool frame = Main().btStart->isEnabled();
      fKelvox->tiBacteriaTimer();
      if (frame && fKelvox->tiBacteria.isActive()) biomass << Main().edSimBacteria->text();
    }
    return biomass;
  }

  int GreyRows(int x) {
    const QImage& plot = fKelvoxG->bmGraph;
    int rows = 0;
    for (int y = 0; y < plot.height(); ++y) rows += plot.pixel(x, y) == kLagGrey;
    return rows;
  }

 private slots:
  void init() {
    ClearSettings();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
  }
  void cleanup() {
    windows_.reset();
    ClearSettings();
  }

  // Without the settings, the designed run: 43 h, its last frame shows 0.
  void designedRunEndsAtZero() {
    const QStringList frames = PlayToTheEnd();
    QCOMPARE(Probe::iHours(*fKelvox), 43);
    QCOMPARE(frames.size(), 44);
    QCOMPARE(frames.back(), QStringLiteral("0,00000000 g/l"));
    QCOMPARE(Main().edSimTime->text(), QStringLiteral("43 h"));
  }

  // A run cut short has not died down: its last frame shows the biomass it has.
  void endAtCutsTheRunAlive() {
    Set(Main().mSettingsEndAt, "20");
    const QStringList frames = PlayToTheEnd();
    QCOMPARE(Probe::iHours(*fKelvox), 20);
    QCOMPARE(frames.size(), 21);
    QCOMPARE(Main().edSimTime->text(), QStringLiteral("20 h"));
    const double last = Probe::RunOf(*fKelvox).bacteria.back();
    // From the peak of 0.116 g/l near 3 h it declines at 0.25 per hour: about
    // 0.116 * exp(-0.25 * 17) = 0.0017 g/l at 20 h.
    QVERIFY(last > 0.0015 && last < 0.0019);
    QCOMPARE(frames.back(), QString::number(last, 'f', 8).replace('.', ',') + " g/l");
    QVERIFY(!Main().btStart->isEnabled());  // ended as any run ends
  }

  // An end after the culture's own end only trims the margin: it has died down.
  void endAtAfterTheCulturesEndStillEndsAtZero() {
    Set(Main().mSettingsEndAt, "42");
    const QStringList frames = PlayToTheEnd();
    QCOMPARE(Probe::iHours(*fKelvox), 42);
    QCOMPARE(frames.back(), QStringLiteral("0,00000000 g/l"));
  }

  void lagHoldsTheBiomassAtN0() {
    Set(Main().mSettingsLag, "2");
    const QStringList frames = PlayToTheEnd();
    QCOMPARE(Probe::iHours(*fKelvox), 45);
    QCOMPARE(frames.mid(0, 3), QStringList(3, QStringLiteral("0,00460000 g/l")));
    QVERIFY(frames[3] != frames[2]);
    QVERIFY(Probe::RunOf(*fKelvox).bacteria[180] > 0.0046);
  }

  void graphEndsAtTheEndAndMarksTheLag() {
    Set(Main().mSettingsLag, "2");
    Set(Main().mSettingsEndAt, "20");
    Main().btGraph->click();
    QCOMPARE(fKelvoxG->plan.hours, 20);
    QCOMPARE(fKelvoxG->plan.bacteria.size(), size_t{1201});
    const int lagX = PointX(2.0, 20, fKelvoxG->GraphFrame());
    QVERIFY(GreyRows(lagX) > 50);  // a dashed line across the plot

    // Without a lag, the column holds no grey line.
    Set(Main().mSettingsLag, "0");
    Main().btGraph->click();
    QCOMPARE(GreyRows(lagX), 0);
  }

  // The settings in force when Start plans the run are those it plays.
  void aRunKeepsTheSettingsItStartedWith() {
    Main().btStart->click();
    Set(Main().mSettingsEndAt, "10");
    QCOMPARE(Probe::iHours(*fKelvox), 43);
    Main().mFileNew->trigger();
    Main().btStart->click();
    QCOMPARE(Probe::iHours(*fKelvox), 10);
  }
};

QTEST_MAIN(RunOptionsWindowTest)
#include "run_options_window_test.moc"
