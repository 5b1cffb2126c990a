#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/kelvox_main.h"
#include "app/scaled_windows.h"
#include "app/support/scaled_contents.h"
#include "app/support/settings_file.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/about_notice.h"
#include "help/kelvox_help.h"

using namespace kelvox;

namespace {

Ui::TfKelvox& Form() { return fKelvox->ui; }

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// What the window told a screen reader last, as its notification element
// carries it; empty before anything is told. Emptied, it shows whether
// anything is told afterwards.
QString LastTold(QWidget* window) {
  auto* element = window->findChild<QWidget*>("announcement");
  if (element == nullptr) return {};
  QAccessibleInterface* told = Accessible(element);
  return told->role() == QAccessible::Notification ? told->text(QAccessible::Name) : QString();
}

void ForgetTold(QWidget* window) {
  if (auto* element = window->findChild<QWidget*>("announcement")) element->setAccessibleName({});
}

// Plays the run to its end, as the timer would.
void PlayToTheEnd() {
  for (int ticks = 0; fKelvox->tiBacteria.isActive() && ticks < 1000; ++ticks) {
    fKelvox->tiBacteriaTimer();
  }
}

// The rectangle a view with the scale `scale` draws for `control`, from its
// designed place in the window's contents.
QRect DrawnRect(QWidget* control, QWidget* contents, QGraphicsView* view, double scale) {
  const QRect designed(control->mapTo(contents, QPoint(0, 0)), control->size());
  const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
  const QPoint topLeft(qRound(designed.left() * scale), qRound(designed.top() * scale));
  const QPoint end(qRound((designed.right() + 1) * scale), qRound((designed.bottom() + 1) * scale));
  return QRect(origin + topLeft, origin + end - QPoint(1, 1));
}

}  // namespace

// What a screen reader hears and finds, read through Qt's accessibility as a
// screen reader's bridge reads it.
class ScreenReaderTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows_;

 private slots:
  void init() {
    ProgramSettings().clear();
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{".", ","});
  }
  void cleanup() {
    QAccessible::setActive(false);
    windows_.reset();
    ProgramSettings().clear();
  }

  // One text run spans each field's whole value: built from runs of no
  // length, a screen reader's line lost its last character ("0.004").
  void fieldsGiveTheirWholeValue_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("name") << "edBacteriaName" << "Escherichia coli";
    QTest::newRow("N0") << "edBacteria" << "0.0046";
    QTest::newRow("S0") << "edNutrient" << "0.6";
    QTest::newRow("r") << "edGrowthRate" << "1.35";
  }
  void fieldsGiveTheirWholeValue() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QAccessibleTextInterface* text =
        Accessible(fKelvox->findChild<QLineEdit*>(field))->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), value.size());
    for (int offset : {0, static_cast<int>(value.size()) - 1}) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      QCOMPARE(start, 0);
      QCOMPARE(end, value.size());
    }
    QCOMPARE(text->text(0, text->characterCount()), value);
  }

  // Start, Pause, Resume, Stop and the end are each told once; the ticks in
  // between tell nothing.
  void theRunIsToldAsItChanges() {
    QCOMPARE(LastTold(fKelvox), QString());
    fKelvox->btStartClick();
    QCOMPARE(LastTold(fKelvox), QStringLiteral("Run started, 43 hours"));
    ForgetTold(fKelvox);
    for (int hour = 0; hour <= 5; ++hour) fKelvox->tiBacteriaTimer();
    QCOMPARE(LastTold(fKelvox), QString());
    fKelvox->btPauseClick();
    QCOMPARE(LastTold(fKelvox), QStringLiteral("Paused at 5 h"));
    fKelvox->btPauseClick();
    QCOMPARE(LastTold(fKelvox), QStringLiteral("Resumed at 5 h"));
    PlayToTheEnd();
    const QString ended = LastTold(fKelvox);
    QVERIFY2(ended.startsWith("Run ended at 43 h: largest biomass 0.1"), qPrintable(ended));
    QVERIFY2(ended.endsWith(" g/l at 3 h"), qPrintable(ended));
  }

  // The hint for values that let the biomass only decline is told with the
  // start, in one message that nothing cuts short.
  void theDeclineHintIsTold() {
    Form().edMaintenance->setText("2");
    fKelvox->btStartClick();
    const QString told = LastTold(fKelvox);
    QVERIFY2(told.startsWith("Run started, "), qPrintable(told));
    QVERIFY2(told.endsWith(Form().laGrowthHint->text()), qPrintable(told));
    QVERIFY(Form().laGrowthHint->text().contains("can only decline"));
  }

  void stopIsTold() {
    fKelvox->btStartClick();
    fKelvox->tiBacteriaTimer();
    fKelvox->tiBacteriaTimer();
    fKelvox->btStartClick();
    QCOMPARE(LastTold(fKelvox), QStringLiteral("Stopped at 1 h"));
  }

  // A focused Start that the end of the run disables hands the focus to Graph.
  void theEndOfARunMovesTheFocusToGraph() {
    fKelvox->show();
    fKelvox->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fKelvox));
    Form().btStart->setFocus();
    fKelvox->btStartClick();
    PlayToTheEnd();
    QVERIFY(!Form().btStart->isEnabled());
    QVERIFY(Form().btGraph->hasFocus());
  }

  void theReadOutKeyReadsWhatIsShown() {
    fKelvox->show();
    fKelvox->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fKelvox));
    QTest::keyClick(fKelvox, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(LastTold(fKelvox), QStringLiteral("No run shown yet"));
    fKelvox->btStartClick();
    fKelvox->tiBacteriaTimer();
    fKelvox->tiBacteriaTimer();
    QTest::keyClick(fKelvox, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(LastTold(fKelvox), QStringLiteral("time 1 h, biomass ") + Form().edSimBacteria->text() +
                                   ", change " + Form().edSimBacteriaDiff->text() + ", nutrient " +
                                   Form().edSimNutrient->text());
  }

  // The help opens with the focus in its text, which keeps a caret for the
  // arrow keys and stays read-only; Escape closes it as it closes the graph.
  void helpOpensInItsText() {
    fKelvox->show();
    fKelvox->mHelpHelpClick();
    QVERIFY(QTest::qWaitForWindowActive(fKelvoxH));
    QPlainTextEdit* memo = fKelvoxH->ui.memoHelp;
    QVERIFY(memo->hasFocus());
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(memo->textCursor().blockNumber(), 1);
    QAccessibleTextInterface* text = Accessible(memo)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->cursorPosition(), memo->textCursor().position());
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Program help"));
    QCOMPARE(start, 0);
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("============"));
    QCOMPARE(start, 13);
    QCOMPARE(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end), QString());
    text->attributes(5, &start, &end);
    QCOMPARE(end, text->characterCount());
    QTest::keyClick(memo, Qt::Key_Escape);
    QVERIFY(!fKelvoxH->isVisible());
  }

  void escapeClosesTheGraph() {
    fKelvox->show();
    fKelvox->btGraphClick();
    QVERIFY(QTest::qWaitForWindowActive(fKelvoxG));
    QVERIFY(fKelvoxG->ui.imGraph->hasFocus());
    QTest::keyClick(fKelvoxG->ui.imGraph, Qt::Key_Escape);
    QVERIFY(!fKelvoxG->isVisible());
  }

  // Each window is a window to a screen reader, with a name of its own.
  void windowsHaveARoleAndAName() {
    fKelvox->btGraphClick();
    fKelvox->mHelpHelpClick();
    QCOMPARE(Accessible(fKelvox)->role(), QAccessible::Window);
    QCOMPARE(Accessible(fKelvoxG)->role(), QAccessible::Window);
    QCOMPARE(Accessible(fKelvoxH)->role(), QAccessible::Window);
    QCOMPARE(Accessible(fKelvox)->text(QAccessible::Name), QStringLiteral("Bacteria growth"));
    QCOMPARE(Accessible(fKelvoxG)->text(QAccessible::Name),
             QStringLiteral("Bacteria growth, graph"));
    QCOMPARE(Accessible(fKelvoxH)->text(QAccessible::Name),
             QStringLiteral("Bacteria growth, program help"));
    fKelvox->mHelpBacteriaClick();
    QCOMPARE(Accessible(fKelvoxH)->text(QAccessible::Name),
             QStringLiteral("Bacteria growth, about bacteria growth"));
  }

  // The About notice leaves the keyboard where it is: it is told instead, and
  // is a window with its title as name.
  void theAboutNoticeIsTold() {
    fKelvox->mHelpAboutClick();
    QCOMPARE(LastTold(fKelvox),
             QStringLiteral("Bacteria Growth. Bacteria growth on 1 substrate (based on extended "
                            "Monod model). Version 1.0 - Kelvox, a classroom simulation of "
                            "bacterial growth"));
    QAccessibleInterface* notice = Accessible(fKelvox->pnAbout.get());
    QCOMPARE(notice->role(), QAccessible::Window);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Bacteria Growth."));
  }

  // A menu item gives the key shown beside it as its accelerator, in the form
  // screen readers read ("mnemonic;path;accelerator"), and is found in its menu.
  void menuItemsGiveTheirKeys() {
    QAccessibleInterface* item = Accessible(Form().mFileNew);
    QVERIFY(item != nullptr);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("New"));
    QAccessibleActionInterface* actions = item->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{";;Ctrl+N"});
    QAccessibleInterface* menu = Accessible(Form().mFile);
    QCOMPARE(menu->child(0)->object(), Form().mFileNew);
    QCOMPARE(item->parent()->object(), Form().mFile);
    QVERIFY(Accessible(Form().mSettingsDisplayNote)->state().disabled);
  }

  // The graph's description follows the units it shows, and a change while
  // it is open is told.
  void graphDescriptionFollowsTheUnits() {
    fKelvox->btGraphClick();
    QAccessibleInterface* picture = Accessible(fKelvoxG->ui.imGraph);
    const QString designed = picture->text(QAccessible::Description);
    QVERIFY2(designed.contains(QStringLiteral("peak at 126.31 in units of a·γ")), qPrintable(designed));
    fKelvoxG->teaching->mRealUnitsClick();
    const QString real = picture->text(QAccessible::Description);
    QVERIFY2(real.contains(QRegularExpression("peak at 0\\.1\\d\\d g/l")), qPrintable(real));
    QCOMPARE(LastTold(fKelvoxG), real);
    fKelvoxG->teaching->mRealUnitsClick();
  }

  // Drawn scaled, every control's rectangle is the one on the screen, each
  // control is found once below the application, and a hidden window's
  // contents are not showing.
  void scaledWindowsAreFoundAsDrawn_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("75 %") << 75;
    QTest::newRow("150 %") << 150;
  }
  void scaledWindowsAreFoundAsDrawn() {
    QFETCH(int, percent);
    ScaleWindows(percent, {0, 0, 4000, 3000});
    fKelvox->show();
    QVERIFY(QTest::qWaitForWindowExposed(fKelvox));
    QGraphicsView* view = ScalingViewOf(fKelvox);
    for (QLineEdit* field : {Form().edBacteria, Form().edSimTime, Form().edMaintenance}) {
      QCOMPARE(Accessible(field)->rect(),
               DrawnRect(field, Form().clientArea, view, percent / 100.0));
    }
    QAccessibleInterface* application = Accessible(qApp);
    int clientAreas = 0;
    for (int i = 0; i < application->childCount(); ++i) {
      QObject* window = application->child(i)->object();
      QVERIFY2(!window->objectName().endsWith("Contents"), qPrintable(window->objectName()));
      clientAreas += window == Form().clientArea ? 1 : 0;
    }
    QCOMPARE(clientAreas, 0);
    fKelvox->mHelpHelpClick();
    QVERIFY(QTest::qWaitForWindowExposed(fKelvoxH));
    QPlainTextEdit* memo = fKelvoxH->ui.memoHelp;
    QCOMPARE(Accessible(memo)->rect(),
             DrawnRect(memo, memo->parentWidget(), ScalingViewOf(fKelvoxH), percent / 100.0));
    fKelvoxH->close();
    QVERIFY(!fKelvoxG->isVisible());
    QAccessibleInterface* graphContents =
        Accessible(fKelvoxG->ui.imGraph->parentWidget());
    QVERIFY(graphContents->state().invisible);
    QVERIFY(!Accessible(Form().clientArea)->state().invisible);
  }

  // While a screen reader listens, a button that cannot be used yet stays in
  // the Tab order, so that its user learns it is there: it tells that it is
  // unavailable and nothing uses it. Without one it is disabled as designed.
  void unavailableButtonsAreReachedWithAScreenReader_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("afterRun");
    QTest::addColumn<QString>("name");
    QTest::newRow("Pause before a run, screen reader") << true << false << "btPause";
    QTest::newRow("Pause after a run, screen reader") << true << true << "btPause";
    QTest::newRow("Start after a run, screen reader") << true << true << "btStart";
    QTest::newRow("Pause before a run, no screen reader") << false << false << "btPause";
    QTest::newRow("Start after a run, no screen reader") << false << true << "btStart";
  }
  void unavailableButtonsAreReachedWithAScreenReader() {
    QFETCH(bool, listening);
    QFETCH(bool, afterRun);
    QFETCH(QString, name);
    auto* button = fKelvox->findChild<QPushButton*>(name);
    fKelvox->show();
    fKelvox->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fKelvox));
    // As Qt tells its observers when a screen reader comes.
    QAccessible::setActive(listening);
    if (afterRun) {
      fKelvox->btStartClick();
      PlayToTheEnd();
    }
    QCOMPARE(button->isEnabled(), listening);

    bool reached = false;
    for (int tab = 0; tab < 20 && !reached; ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = button->hasFocus();
    }
    QCOMPARE(reached, listening);
    QAccessibleInterface* told = Accessible(button);
    QVERIFY(told->state().disabled);
    QCOMPARE(told->state().focused, listening);
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(!told->actionInterface()->actionNames().contains(press));

    const QString caption = button->text();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    ForgetTold(fKelvox);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keySequence(fKelvox, button->shortcut());
    told->actionInterface()->doAction(press);
    QTest::qWait(200);  // longer than the press that a key shows
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(button->text(), caption);
    QVERIFY(!fKelvox->tiBacteria.isActive());
    QCOMPARE(LastTold(fKelvox), QString());
  }

  // An unavailable button is drawn as the disabled one, pixel for pixel; an
  // available one is not.
  void anUnavailableButtonLooksDisabled() {
    QPushButton* pause = Form().btPause;
    fKelvox->show();
    const QImage disabled = pause->grab().toImage();
    QAccessible::setActive(true);
    QVERIFY(pause->isEnabled());
    QCOMPARE(pause->grab().toImage(), disabled);
    fKelvox->btStartClick();
    QVERIFY(pause->grab().toImage() != disabled);
  }

  // Left and Right go from menu to menu. While a screen reader listens, the
  // next menu opens at its title, which the screen reader says, and Down
  // goes on to its first item; without one, Qt's own way stays: the first
  // item at once. Right opens an item's submenu and Left closes it either way.
  void leftAndRightGoFromMenuToMenu_data() {
    QTest::addColumn<bool>("listening");
    QTest::newRow("screen reader") << true;
    QTest::newRow("no screen reader") << false;
  }
  void leftAndRightGoFromMenuToMenu() {
    QFETCH(bool, listening);
    Ui::TfKelvox& ui = Form();
    fKelvox->show();
    fKelvox->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fKelvox));
    QAccessible::setActive(listening);
    QTest::keyClick(fKelvox, Qt::Key_F10);
    QTRY_VERIFY(ui.mFile->isVisible());
    const auto opensAt = [&](QMenu* menu) {
      QAction* first = listening ? nullptr : menu->actions().first();
      return menu->isVisible() && ui.mMenu->activeAction() == menu->menuAction() &&
             menu->activeAction() == first;
    };
    QTest::keyClick(ui.mFile, Qt::Key_Right);
    QTRY_VERIFY(opensAt(ui.mSettings));
    QTest::keyClick(ui.mSettings, Qt::Key_Right);
    QTRY_VERIFY(opensAt(ui.mHelp));
    QTest::keyClick(ui.mHelp, Qt::Key_Right);
    QTRY_VERIFY(opensAt(ui.mFile));
    QTest::keyClick(ui.mFile, Qt::Key_Left);
    QTRY_VERIFY(opensAt(ui.mHelp));
    QTest::keyClick(ui.mHelp, Qt::Key_Left);
    QTRY_VERIFY(opensAt(ui.mSettings));

    ui.mSettings->setActiveAction(ui.mSettingsDisplay->menuAction());
    QTest::keyClick(ui.mSettings, Qt::Key_Right);
    QTRY_VERIFY(ui.mSettingsDisplay->isVisible());
    QTest::keyClick(ui.mSettingsDisplay, Qt::Key_Left);
    QTRY_VERIFY(!ui.mSettingsDisplay->isVisible());
    QVERIFY(ui.mSettings->isVisible());
    QCOMPARE(ui.mSettings->activeAction(), ui.mSettingsDisplay->menuAction());
  }

  // Tab goes round the controls of a window drawn scaled, from the last
  // field back to Start.
  void tabGoesRoundAScaledWindow() {
    ScaleWindows(75, {0, 0, 4000, 3000});
    fKelvox->show();
    fKelvox->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fKelvox));
    Form().edMaintenance->setFocus();
    QVERIFY(Form().edMaintenance->hasFocus());
    QTest::keyClick(Form().edMaintenance, Qt::Key_Tab);
    QVERIFY(Form().btStart->hasFocus());
    QTest::keyClick(Form().btStart, Qt::Key_Backtab);
    QVERIFY(Form().edMaintenance->hasFocus());
  }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
