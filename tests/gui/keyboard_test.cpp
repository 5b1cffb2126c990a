/*
 * Presses keys on the program's windows and checks what each one brings about. QtTest calls init()
 * and cleanup() around every data row, so each key meets newly made windows with a comma as
 * decimal sign. The tests reach those windows through the globals fKelvox, fKelvoxG and fKelvoxH.
 * A window is made active before it gets a key, because Qt matches shortcuts against the active
 * window. Effects that may come a little after the key press are awaited with the QTRY macros.
 */
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/kelvox_help.h"

using namespace kelvox;

namespace {

// Reads the global at each call, so it follows the window that init() made for the current row.
Ui::TfKelvox& Form() { return fKelvox->ui; }

// Gives false if the window does not become active within Qt's waiting time; callers put it in
// QVERIFY, so no key is sent to a window that cannot react to shortcuts.
bool ActivateWindow(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace

// Every command can be given from the keyboard: each key, pressed on the
// shown and active window as a user would, triggers its command.
class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows_;

 private slots:
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  // Without this, the assignment in init() would build the next windows before destroying the old
  // ones, and both sets would exist at once.
  void cleanup() { windows_.reset(); }

  // The command text picks the check in done below. For the two exports it is also the caption
  // expected on the dialog, and "menu" matches none of the comparisons, so it falls through to the
  // last return.
  void keysTriggerTheirCommands_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+N New") << QKeySequence(Qt::CTRL | Qt::Key_N) << "New";
    QTest::newRow("Ctrl+R Reset") << QKeySequence(Qt::CTRL | Qt::Key_R) << "Reset";
    QTest::newRow("Ctrl+Q Exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Exit";
    QTest::newRow("Ctrl+S Export run data")
        << QKeySequence(Qt::CTRL | Qt::Key_S) << "Export run data";
    QTest::newRow("Ctrl+Shift+S Export run data per minute")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Export run data per minute";
    QTest::newRow("F1 Program help") << QKeySequence(Qt::Key_F1) << "Program help";
    QTest::newRow("Alt+S Start") << QKeySequence(Qt::ALT | Qt::Key_S) << "Start";
    QTest::newRow("Ctrl+O Samples") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Samples";
    QTest::newRow("Alt+G Graph") << QKeySequence(Qt::ALT | Qt::Key_G) << "Graph";
    QTest::newRow("F10 menu bar") << QKeySequence(Qt::Key_F10) << "menu";
  }
  void keysTriggerTheirCommands() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    QVERIFY(ActivateWindow(fKelvox));
    // Something for New and Reset to undo.
    Form().edSimTime->setText(QStringLiteral("5 h"));
    Form().edBacteriaName->setText(QStringLiteral("typed"));

    QTest::keySequence(fKelvox, key);

    // QTRY_VERIFY2 calls this again and again until it gives true or the time is up, so it may
    // only look at the state and not change it.
    const std::function<bool()> done = [&] {
      if (command == "New") return Form().edSimTime->text().isEmpty();
      if (command == "Reset") return Form().edBacteriaName->text() == "Escherichia coli";
      if (command == "Exit") return !fKelvox->isVisible();
      if (command.startsWith("Export")) {
        const auto& shown = windows_->dialogs.shown;
        // Ctrl+S and Ctrl+Shift+S differ only in the caption; asking for exactly one dialog also
        // catches a key that triggers both exports.
        return shown.size() == 1 && shown.front().caption == command;
      }
      if (command == "Program help") {
        return fKelvoxH->isVisible() && !fKelvoxH->ui.memoHelp->toPlainText().isEmpty();
      }
      if (command == "Start") return Form().btStart->text() == "Stop";
      if (command == "Samples") return windows_->dialogs.Texts("open file").size() == 1;
      if (command == "Graph") return fKelvoxG->isVisible();
      // F10 has no command of its own: it is enough that the first menu of the bar becomes the
      // active one.
      return Form().mMenu->activeAction() == Form().mMenu->actions().first();
    };
    // A button's key clicks it as the mouse does, after showing it pressed.
    QTRY_VERIFY2(done(), qPrintable(command + " did not happen"));
  }

  // Pause/Resume only works during a run; its key keeps working when Qt would
  // take it away with each new caption.
  void pauseKeyThroughCaptionChanges() {
    QVERIFY(ActivateWindow(fKelvox));
    const QKeySequence pause(Qt::ALT | Qt::Key_P);
    // The run has to be under way before Alt+P is pressed, as Pause is disabled while the program
    // is idle.
    QTest::keySequence(fKelvox, QKeySequence(Qt::ALT | Qt::Key_S));
    QTRY_COMPARE(Form().btStart->text(), QStringLiteral("Stop"));
    QTest::keySequence(fKelvox, pause);
    QTRY_COMPARE(Form().btPause->text(), QStringLiteral("Resume"));
    // QAbstractButton::setText replaces the shortcut with the mnemonic of the new text, which is
    // none for a caption without "&". The second press therefore fails unless the key was set
    // again after "Resume".
    QTest::keySequence(fKelvox, pause);
    QTRY_COMPARE(Form().btPause->text(), QStringLiteral("Pause"));
    QTest::keySequence(fKelvox, QKeySequence(Qt::ALT | Qt::Key_S));  // Stop
    QTRY_COMPARE(Form().btStart->text(), QStringLiteral("Start"));
    QCOMPARE(Form().btStart->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(Form().btPause->shortcut(), pause);
    // New writes the caption of Start too, so the key has to outlast this path as well as a run.
    fKelvox->mFileNewClick();
    QCOMPARE(Form().btStart->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
  }

  // The menus show the standard keys next to their items.
  void menuItemsCarryStandardKeys_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("New") << "mFileNew" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Reset") << "mFileReset" << QKeySequence(Qt::CTRL | Qt::Key_R);
    QTest::newRow("Exit") << "mFileExit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Export run data") << "mFileExport" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Export run data per minute")
        << "mFileExportMinutes" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Program help") << "mHelpHelp" << QKeySequence(Qt::Key_F1);
  }
  void menuItemsCarryStandardKeys() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    // Looks the item up by its objectName, so renaming an item in the form makes the next check
    // fail.
    auto* action = fKelvox->findChild<QAction*>(item);
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), key);
  }

  // The keys do not change what the buttons say.
  void captionsStayAsDesigned() {
    // text() would include the "&" of a mnemonic, so these comparisons also show that the Alt keys
    // do not come from the captions.
    QCOMPARE(Form().btStart->text(), QStringLiteral("Start"));
    QCOMPARE(Form().btPause->text(), QStringLiteral("Pause"));
    QCOMPARE(Form().btSamples->text(), QStringLiteral("Samples"));
    QCOMPARE(Form().btGraph->text(), QStringLiteral("Graph"));
  }

  void closeKeyHidesGraphAndHelp_data() {
    QTest::addColumn<bool>("graph");
    QTest::newRow("graph window") << true;
    QTest::newRow("help window") << false;
  }
  void closeKeyHidesGraphAndHelp() {
    QFETCH(bool, graph);
    // The two globals have different pointer types; casting one branch gives the conditional a
    // common type to convert the other to.
    QWidget* window = graph ? static_cast<QWidget*>(fKelvoxG) : fKelvoxH;
    QVERIFY(ActivateWindow(window));
    QAbstractButton* close = graph ? static_cast<QAbstractButton*>(fKelvoxG->ui.btClose)
                                   : static_cast<QAbstractButton*>(fKelvoxH->ui.btClose);
    // The platform's Close key: Ctrl+W on the usual desktops.
    QVERIFY(!close->shortcut().isEmpty());
    // Sends whatever key the button carries, so the test also holds where the platform's Close key
    // is another one.
    QTest::keySequence(window, close->shortcut());
    QTRY_VERIFY(!window->isVisible());
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
