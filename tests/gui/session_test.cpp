// A whole session as a user would have it: a default run to its end, the graph,
// both help texts, About, Reset and Exit. Built with the sanitizers, the leak
// check at the end of this program covers everything the session created.
#include <QtTest>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/about_notice.h"
#include "help/kelvox_help.h"

using namespace kelvox;

class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeSession() {
    ProgramWindows windows;
    TfKelvox& main = *fKelvox;
    main.show();

    main.ui.btStart->click();
    QCOMPARE(main.ui.btStart->text(), QStringLiteral("Stop"));
    int ticks = 0;
    while (main.ui.btStart->isEnabled() && ticks < 1000) {
      main.tiBacteriaTimer();
      ++ticks;
    }
    QCOMPARE(ticks, 43 + 2);
    QCOMPARE(main.ui.edSimTime->text(), QStringLiteral("43 h"));

    main.ui.btGraph->click();
    QVERIFY(fKelvoxG->isVisible());

    main.ui.mHelpBacteria->trigger();
    main.ui.mHelpHelp->trigger();
    QVERIFY(fKelvoxH->isVisible());
    QVERIFY(!fKelvoxH->ui.memoHelp->toPlainText().isEmpty());

    main.ui.mHelpAbout->trigger();
    QVERIFY(main.pnAbout->isVisible());

    main.ui.edBacteria->setText("1");
    main.ui.mFileReset->trigger();
    QCOMPARE(main.ui.edBacteria->text(), QStringLiteral("0,0046"));
    QVERIFY(main.ui.btStart->isEnabled());

    main.ui.mFileExit->trigger();
    QVERIFY(!main.isVisible());
    QVERIFY(windows.dialogs.shown.empty());
  }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
