// The program's identity as desktops and the error box see it, and its window
// icon, set up as the program does it.
#include "app/startup/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QtTest>

#include "app/kelvox_main.h"
#include "gui_test_support.h"

using namespace kelvox;

class ProgramIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void namesMatchTheDesktopEntryAndKeepTheErrorBoxCaption() {
    NameTheProgram();

    // The error box shows the application name as its caption: the program file's name.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("kelvox"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Kelvox"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kelvox.Kelvox"));
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
  }

  // The icon comes once the main window has been painted.
  void windowsCarryTheIconAtEverySize() {
    ProgramWindows windows;
    QVERIFY(QApplication::windowIcon().isNull());
    fKelvox->show();
    QVERIFY(QTest::qWaitForWindowExposed(fKelvox));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());

    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
      QCOMPARE(QApplication::windowIcon().pixmap(side).size(), QSize(side, side));
    }
  }
};

QTEST_MAIN(ProgramIdentityTest)
#include "program_identity_test.moc"
