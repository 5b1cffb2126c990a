#include <QAccessible>
#include <QAction>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QLabel>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/kelvox_main.h"
#include "app/scaled_windows.h"
#include "app/support/culture_pictures.h"
#include "app/support/scaled_contents.h"
#include "app/support/settings_file.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/kelvox_help.h"

using namespace kelvox;

namespace {

Ui::TfKelvox& Form() { return fKelvox->ui; }

QString StoredName() { return ProgramSettings().value("display/size").toString(); }

// A designed point, as the view of a scaled window shows it.
QPoint ScaledPoint(const QPoint& designed, double scale) {
  return QPoint(qRound(designed.x() * scale), qRound(designed.y() * scale));
}

QPoint ScaledCentre(QWidget* control, double scale) { return ScaledPoint(control->geometry().center(), scale); }

// A window and one of its controls; the windows are made for each test, after
// the rows of its table.
using WindowAndControl = std::pair<QWidget*, QWidget*> (*)();

}  // namespace

// Settings > Display size and the windows drawn scaled. The test runs on an
// offscreen screen of 1366 x 768 pixels, on which the design does not fit.
class DisplaySizeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows_;

 private slots:
  void init() {
    ProgramSettings().clear();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
  }
  void cleanup() {
    windows_.reset();
    ProgramSettings().clear();
  }

  void theScreenIsSmall() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
  }

  void automaticAtFirst() {
    QVERIFY(Form().mSettingsDisplayAuto->isChecked());
    for (QAction* item : Form().mSettingsDisplay->actions()) {
      if (item != Form().mSettingsDisplayAuto) QVERIFY(!item->isChecked());
    }
    QVERIFY(!Form().mSettingsDisplayNote->isEnabled());
    QCOMPARE(Form().mSettingsDisplayNote->text(), QStringLiteral("A new size shows at the next start"));
  }

  void choiceIsTickedAndRemembered_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Fit to screen") << "mSettingsDisplayFit" << "fit";
    QTest::newRow("75 %") << "mSettingsDisplay75" << "75";
    QTest::newRow("100 %") << "mSettingsDisplay100" << "100";
    QTest::newRow("125 %") << "mSettingsDisplay125" << "125";
    QTest::newRow("150 %") << "mSettingsDisplay150" << "150";
    QTest::newRow("Automatic") << "mSettingsDisplayAuto" << "automatic";
  }
  void choiceIsTickedAndRemembered() {
    QFETCH(QString, item);
    QFETCH(QString, stored);
    auto* chosen = fKelvox->findChild<QAction*>(item);
    Form().mSettingsDisplay150->trigger();
    chosen->trigger();
    for (QAction* other : Form().mSettingsDisplay->actions()) {
      QCOMPARE(other->isChecked(), other == chosen);
    }
    QCOMPARE(StoredName(), stored);
    // The next start ticks the remembered choice.
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
    QVERIFY(fKelvox->findChild<QAction*>(item)->isChecked());
  }

  // Automatic on this screen: 1358 / 1517 of the design, held to whole percent.
  void automaticShrinksEveryWindowOntoTheScreen() {
    QCOMPARE(ApplyStoredDisplaySize(), 89);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : {static_cast<QWidget*>(fKelvox), static_cast<QWidget*>(fKelvoxG),
                            static_cast<QWidget*>(fKelvoxH)}) {
      QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(window->objectName()));
    }
    QCOMPARE(Form().clientArea->size(), QSize(1517, 750));
    QCOMPARE(ScalingViewOf(fKelvox)->size(), QSize(1350, 668));
    QCOMPARE(fKelvoxG->size(), QSize(1034, 669));
    QCOMPARE(fKelvoxH->size(), QSize(884, 517));
  }

  // Every designed control of the graph and help windows is drawn scaled,
  // where it was shown before, and none is left behind under the view.
  void scaledWindowsKeepEveryControl() {
    QList<QList<QWidget*>> controls;
    QList<QList<bool>> shown;
    for (QWidget* window : {static_cast<QWidget*>(fKelvoxG), static_cast<QWidget*>(fKelvoxH)}) {
      QList<QWidget*> designed = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      designed.removeIf([](QWidget* control) { return control->isWindow(); });
      QVERIFY(designed.size() >= 2);
      QList<bool> visible;
      for (QWidget* control : designed) visible << control->isVisibleTo(window);
      controls << designed;
      shown << visible;
    }
    ScaleWindows(75, {0, 0, 1366, 768});
    const QList<QWidget*> windows = {fKelvoxG, fKelvoxH};
    for (qsizetype w = 0; w < windows.size(); ++w) {
      QWidget* contents = controls[w].first()->parentWidget();
      QVERIFY(contents != windows[w]);
      QCOMPARE(contents->graphicsProxyWidget()->scene(), ScalingViewOf(windows[w])->scene());
      for (qsizetype i = 0; i < controls[w].size(); ++i) {
        QWidget* control = controls[w][i];
        QVERIFY2(control->parentWidget() == contents, qPrintable(control->objectName()));
        QVERIFY2(control->isVisibleTo(contents) == shown[w][i], qPrintable(control->objectName()));
      }
    }
  }

  // The graph window's Teaching options menu, at the bottom of the window,
  // opens as a window of its own on the screen, not cut off inside the view.
  void scaledButtonMenuOpensWhole() {
    ScaleWindows(75, {0, 0, 1366, 768});
    fKelvoxG->show();
    QVERIFY(QTest::qWaitForWindowExposed(fKelvoxG));
    QMenu* menu = fKelvoxG->ui.btTeaching->menu();
    bool opened = false;
    bool embedded = true;
    QRect place;
    QTimer::singleShot(0, menu, [menu, &opened, &embedded, &place] {
      opened = menu->isVisible();
      embedded = menu->graphicsProxyWidget() != nullptr;
      place = menu->geometry();
      menu->close();
    });
    fKelvoxG->ui.btTeaching->showMenu();
    QVERIFY(opened);
    QVERIFY(!embedded);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(place));
  }

  // With a teaching option on, the title spans the graph window's designed
  // width, also while the window is drawn smaller.
  void fittedTitleKeepsTheDesignedWidth() {
    ScaleWindows(75, {0, 0, 1366, 768});
    fKelvoxG->teaching->mLogScale->trigger();
    fKelvox->btGraphClick();
    QCOMPARE(fKelvoxG->ui.stTitle->width(), 1162 - 2 * 10);
  }

  // A fixed size that fits is used; one that would put the fields and Start
  // off this screen gives way to Automatic, with a note, and Automatic is the
  // choice from then on.
  void fixedSizesThatDoNotFitGiveWay_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("note");
    const QString note = "The windows at %1 would not fit this screen of 1366 x 768 pixels. "
                         "Kelvox uses Automatic instead.";
    QTest::newRow("75 %") << "75" << 75 << "";
    QTest::newRow("Fit to screen") << "fit" << 89 << "";
    QTest::newRow("100 %") << "100" << 89 << note.arg("100 %");
    QTest::newRow("150 %") << "150" << 89 << note.arg("150 %");
  }
  void fixedSizesThatDoNotFitGiveWay() {
    QFETCH(QString, stored);
    QFETCH(int, percent);
    QFETCH(QString, note);
    // As at a start with that choice stored.
    windows_.reset();
    ProgramSettings().setValue("display/size", stored);
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
    QCOMPARE(ApplyStoredDisplaySize(), percent);
    QCOMPARE(windows_->dialogs.Texts("message"), note.isEmpty() ? QStringList{} : QStringList{note});
    QCOMPARE(StoredName(), note.isEmpty() ? stored : QStringLiteral("automatic"));
    QCOMPARE(Form().mSettingsDisplayAuto->isChecked(), !note.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(fKelvox->frameGeometry()));
  }

  // The sizes too large for the screen say so when the menu opens; choosing
  // one stays possible, for a larger screen at the next start.
  void sizesTooLargeAreMarked() {
    emit Form().mSettingsDisplay->aboutToShow();
    const QString mark = QStringLiteral(" (too large for this screen)");
    QCOMPARE(Form().mSettingsDisplayAuto->text(), QStringLiteral("Automatic"));
    QCOMPARE(Form().mSettingsDisplayFit->text(), QStringLiteral("Fit to screen"));
    QCOMPARE(Form().mSettingsDisplay75->text(), QStringLiteral("75 %"));
    QCOMPARE(Form().mSettingsDisplay100->text(), "100 %" + mark);
    QCOMPARE(Form().mSettingsDisplay125->text(), "125 %" + mark);
    QCOMPARE(Form().mSettingsDisplay150->text(), "150 %" + mark);
    // Opened again, the marks are not doubled.
    emit Form().mSettingsDisplay->aboutToShow();
    QCOMPARE(Form().mSettingsDisplay150->text(), "150 %" + mark);
    Form().mSettingsDisplay150->trigger();
    QCOMPARE(StoredName(), QStringLiteral("150"));
    // Drawn at 75 %, the windows still know their designed size.
    ScaleWindows(75, {0, 0, 1366, 768});
    emit Form().mSettingsDisplay->aboutToShow();
    QCOMPARE(Form().mSettingsDisplay75->text(), QStringLiteral("75 %"));
    QCOMPARE(Form().mSettingsDisplay100->text(), "100 %" + mark);
  }

  // The menu bar and the menus, those of the graph window too, take the
  // contents' scale.
  void menusFollowTheScale_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("75 %") << 75;
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
  }
  void menusFollowTheScale() {
    QFETCH(int, percent);
    const double scale = percent / 100.0;
    QList<QWidget*> menus{fKelvox->menuBar(), Form().mSettingsDisplay};
    for (QMenu* menu : fKelvoxG->findChildren<QMenu*>()) menus.append(menu);
    QVERIFY(menus.size() > 2);
    // The menus' designed font is the application's, whatever an earlier test
    // scaled them to.
    const int designed = QFontInfo(QApplication::font()).pixelSize();
    ScaleWindows(100, {0, 0, 4000, 3000});
    const int designedBarHeight = fKelvox->menuBar()->sizeHint().height();
    ScaleWindows(percent, {0, 0, 4000, 3000});
    for (int i = 0; i < menus.size(); ++i) {
      QCOMPARE(QFontInfo(menus[i]->font()).pixelSize(), qRound(designed * scale));
    }
    // A context menu, made as it opens and polished as it shows, as well.
    QMenu contextMenu(fKelvoxG->ui.imGraph);
    contextMenu.ensurePolished();
    QCOMPARE(QFontInfo(contextMenu.font()).pixelSize(), qRound(designed * scale));
    const int barHeight = fKelvox->menuBar()->sizeHint().height();
    QVERIFY2(qAbs(barHeight - designedBarHeight * scale) <= 3,
             qPrintable(QString::number(barHeight)));
  }

  // Drawn at 75 %, the window still works in its designed coordinates: a click
  // on the scaled button and a key reach their commands, and the run plays.
  void scaledWindowStillWorks() {
    ScaleWindows(75, {0, 0, 1366, 768});
    fKelvox->show();
    fKelvox->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fKelvox));
    auto* view = ScalingViewOf(fKelvox);
    QVERIFY(view != nullptr);
    QCOMPARE(view->size(), QSize(1138, 563));
    // The bacterium pictures come drawn at the scale, 25 * 0.75 pixels wide.
    const QPixmap picture = fKelvox->imCulture->picture();
    QCOMPARE(picture.size(), QSize(19, 19));
    QCOMPARE(picture.devicePixelRatio(), 0.75);
    QCOMPARE(fKelvox->imCulture->pictureSize(), QSize(25, 25));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ScaledCentre(Form().btSamples, 0.75));
    QCOMPARE(windows_->dialogs.Texts("open file").size(), 1);
    QTest::keySequence(fKelvox, QKeySequence(Qt::ALT | Qt::Key_S));
    QTRY_COMPARE(Form().btStart->text(), QStringLiteral("Stop"));
    fKelvox->tiBacteriaTimer();
    QVERIFY(TfKelvoxProbe::VisiblePictures(*fKelvox) > 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ScaledCentre(Form().btStart, 0.75));
    QCOMPARE(Form().btStart->text(), QStringLiteral("Start"));
  }

  // Every pixel of a scaled window is painted: the window colour reaches the
  // corners of its view, the column and row beyond the scaled design that a
  // rounded-up size adds included (the main window's 1517 * 1.5 = 2275.5 shows
  // 2276 wide), and a control is drawn on it in its own colour.
  void scaledWindowsArePaintedWhole_data() {
    using Pair = std::pair<QWidget*, QWidget*>;
    QTest::addColumn<WindowAndControl>("pick");
    QTest::newRow("main") << WindowAndControl([] { return Pair(fKelvox, Form().edBacteriaName); });
    QTest::newRow("graph") << WindowAndControl([] { return Pair(fKelvoxG, fKelvoxG->ui.imGraph); });
    QTest::newRow("help") << WindowAndControl([] { return Pair(fKelvoxH, fKelvoxH->ui.memoHelp); });
  }
  void scaledWindowsArePaintedWhole() {
    QFETCH(WindowAndControl, pick);
    const auto [window, control] = pick();
    if (window == fKelvoxG) fKelvox->btGraphClick();
    ScaleWindows(150, {0, 0, 4000, 3000});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QGraphicsView* view = ScalingViewOf(window);
    QVERIFY(view != nullptr);
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    const QRect area(view->mapTo(window, QPoint(0, 0)), view->size());
    const QRgb background = window->palette().color(QPalette::Window).rgb();
    for (const QPoint& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
      QCOMPARE(shown.pixel(corner), background);
    }
    // Just inside the control's frame, at its top left, where no text is drawn.
    const QPoint inside = view->mapTo(window, ScaledPoint(control->geometry().topLeft() + QPoint(4, 4), 1.5));
    QCOMPARE(shown.pixel(inside), control->palette().color(QPalette::Base).rgb());
  }

  // A screen reader finds the scaled contents inside their window.
  void scaledContentsStayInTheAccessibleTree() {
    ScaleWindows(75, {0, 0, 1366, 768});
    QAccessibleInterface* contents = QAccessible::queryAccessibleInterface(Form().clientArea);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(ScalingViewOf(fKelvox));
    QCOMPARE(contents->parent()->object(), view->object());
    QCOMPARE(view->childCount(), 1);
    QCOMPARE(view->child(0)->object(), Form().clientArea);
    QCOMPARE(view->parent()->object(), fKelvox);
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(ScalingViewOf(fKelvoxG));
    QCOMPARE(graph->child(0)->object(), fKelvoxG->ui.imGraph->parentWidget());
  }
};

QTEST_MAIN(DisplaySizeTest)
#include "display_size_test.moc"
