/*
 * Drives the help menu items of the main window and checks what the help window, the About notice
 * and the scripted dialogs show afterwards. Qt Test calls init before and cleanup after each test
 * row, so a row starts with its own directory, windows and empty dialog record. Help files are
 * named relative to the working directory: a test that needs its own text writes it there,
 * triggers an item by object name and reads the memo through fKelvoxH. A _data function supplies
 * the rows for the test of the same name.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/kelvox_main.h"
#include "gui_test_support.h"
#include "help/about_notice.h"
#include "help/kelvox_help.h"

using namespace kelvox;

namespace {

const QString kAboutShown = QStringLiteral(
    "Bacteria growth on 1 substrate (based on extended Monod model).\n\nVersion 1.0");

QAction* HelpItem(const QString& name) { return fKelvox->findChild<QAction*>(name); }

QString MemoText() { return fKelvoxH->ui.memoHelp->toPlainText(); }

QLabel* NoticeLabel(const char* name) {
  return fKelvox->pnAbout->findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

// Each test runs in a fresh temporary working directory, where the program
// looks for its help files, with freshly created windows.
class HelpTest : public QObject {
  Q_OBJECT

 private:
  QString projectRoot_;
  std::unique_ptr<QTemporaryDir> workDir_;
  std::unique_ptr<ProgramWindows> windows_;

  // A failed check in here returns from this helper alone: the test is marked as failed but runs
  // on. The file is closed, and so flushed, when the helper returns.
  static void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
  }

 private slots:
  // Must be taken before the first init changes the directory; cleanup and the test of the
  // project's own texts go back to it.
  void initTestCase() { projectRoot_ = QDir::currentPath(); }

  void init() {
    workDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir_->isValid());
    QVERIFY(QDir::setCurrent(workDir_->path()));
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
  }

  void cleanup() {
    // The windows go first, while the directory still exists; the process then leaves the
    // directory before QTemporaryDir deletes it.
    windows_.reset();
    QVERIFY(QDir::setCurrent(projectRoot_));
    workDir_.reset();
  }

  void helpItemShowsItsFileInFront_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Bacteria growth") << "mHelpBacteria"
                                     << "help1.txt";
    QTest::newRow("Program help") << "mHelpHelp"
                                  << "help2.txt";
  }
  void helpItemShowsItsFileInFront() {
    QFETCH(QString, item);
    QFETCH(QString, fileName);
    // Both files exist with different texts, so an item that opened the wrong one would fail the
    // comparison below.
    WriteFile("help1.txt", "Bacteria growth\n===============\nThe culture grows.\n");
    WriteFile("help2.txt", "Program help\n============\nPress Start.\n");
    QVERIFY(!fKelvoxH->isVisible());

    HelpItem(item)->trigger();

    QVERIFY(fKelvoxH->isVisible());
    // Activation arrives from the window system some time after the trigger, so the check polls
    // instead of comparing once.
    QTRY_COMPARE(QApplication::activeWindow(), fKelvoxH);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(MemoText(), QString::fromUtf8(file.readAll()));
    QVERIFY(windows_->dialogs.shown.empty());
  }

  void secondHelpItemReplacesTheOpenText() {
    WriteFile("help1.txt", "first text");
    WriteFile("help2.txt", "second text");
    HelpItem("mHelpBacteria")->trigger();
    fKelvox->show();
    fKelvox->activateWindow();
    // Without this wait the help window could still be active from the first item, and the last
    // check would prove nothing.
    QTRY_COMPARE(QApplication::activeWindow(), fKelvox);

    HelpItem("mHelpHelp")->trigger();

    QVERIFY(fKelvoxH->isVisible());
    QCOMPARE(MemoText(), QStringLiteral("second text"));
    QTRY_COMPARE(QApplication::activeWindow(), fKelvoxH);
  }

  void sameItemTwiceReadsTheFileAgain() {
    WriteFile("help1.txt", "as the teacher found it");
    HelpItem("mHelpBacteria")->trigger();
    WriteFile("help1.txt", "as the teacher adapted it");

    HelpItem("mHelpBacteria")->trigger();

    QVERIFY(fKelvoxH->isVisible());
    QCOMPARE(MemoText(), QStringLiteral("as the teacher adapted it"));
  }

  void missingFileGivesTheErrorBox_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("otherItem");
    QTest::addColumn<QString>("otherFile");
    QTest::newRow("help1.txt missing") << "mHelpBacteria"
                                       << "help1.txt"
                                       << "mHelpHelp"
                                       << "help2.txt";
    QTest::newRow("help2.txt missing") << "mHelpHelp"
                                       << "help2.txt"
                                       << "mHelpBacteria"
                                       << "help1.txt";
  }
  void missingFileGivesTheErrorBox() {
    QFETCH(QString, item);
    QFETCH(QString, missing);
    QFETCH(QString, otherItem);
    QFETCH(QString, otherFile);
    // The other help text is opened first so that there is a visible window to hide and a known
    // text to keep.
    WriteFile(otherFile, "the text shown before");
    HelpItem(otherItem)->trigger();
    QVERIFY(fKelvoxH->isVisible());

    HelpItem(item)->trigger();

    // Compares the whole list, so a second box would fail too. With no answer scripted, the fake
    // box returns OK, and the program goes on.
    QCOMPARE(windows_->dialogs.Texts("error box"),
             QStringList{"Unable to open file \"" + missing +
                         "\".\n\n"
                         "Press OK to ignore and risk data corruption.\n"
                         "Press Abort to kill the program."});
    QVERIFY(!fKelvoxH->isVisible());
    QCOMPARE(MemoText(), QStringLiteral("the text shown before"));

    WriteFile(missing, "now it is there");
    HelpItem(item)->trigger();
    QVERIFY(fKelvoxH->isVisible());
    QCOMPARE(MemoText(), QStringLiteral("now it is there"));
  }

  // Only a regular file is read, and only up to the bound. Before, a FIFO
  // blocked the window for ever and a link to /dev/zero filled the memory;
  // the alarm ends the test program should that come back.
  void fileThatIsNoTextIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("fifo") << "fifo"
                          << "Unable to open file \"help1.txt\".";
    QTest::newRow("link to /dev/zero") << "device"
                                       << "Unable to open file \"help1.txt\".";
    QTest::newRow("beyond the limit") << "large"
                                      << "File is larger than 16 MiB.";
  }

  void fileThatIsNoTextIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, firstLine);
    if (kind == "fifo") {
      QCOMPARE(mkfifo("help1.txt", 0600), 0);
    } else if (kind == "device") {
      QVERIFY(QFile::link("/dev/zero", "help1.txt"));
    } else {
      // One byte over the bound: 16 * 1024 * 1024 is 16,777,216, so the file has 16,777,217 bytes.
      WriteFile("help1.txt", QByteArray(16 * 1024 * 1024 + 1, 'x'));
    }
    // The limit covers the trigger alone. alarm(0) cancels it, as a pending alarm would otherwise
    // end the process during a later test.
    alarm(20);
    HelpItem("mHelpBacteria")->trigger();
    alarm(0);
    const QStringList boxes = windows_->dialogs.Texts("error box");
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(firstLine + "\n\n"), qPrintable(boxes[0]));
    QVERIFY(!fKelvoxH->isVisible());
  }

  void emptyFileGivesAnEmptyBox() {
    // Earlier text fills the memo, so that an empty memo proves a replacement and not an untouched
    // start.
    WriteFile("help2.txt", "some earlier text");
    HelpItem("mHelpHelp")->trigger();
    WriteFile("help1.txt", "");

    HelpItem("mHelpBacteria")->trigger();

    QVERIFY(fKelvoxH->isVisible());
    QCOMPARE(MemoText(), QString());
    QVERIFY(windows_->dialogs.shown.empty());
  }

  void lineEndsAndLettersShowUnchanged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("LF") << QByteArray("one\ntwo\n\nfour") << "one\ntwo\n\nfour";
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n\r\nfour") << "one\ntwo\n\nfour";
    QTest::newRow("CR only") << QByteArray("one\rtwo\r\rfour") << "one\ntwo\n\nfour";
    // The lone CR after "two" and the CR LF behind it are one break each: the result is "one",
    // "two", an empty line and "four".
    QTest::newRow("mixed, CR before CR LF")
        << QByteArray("one\rtwo\r\r\nfour") << "one\ntwo\n\nfour";
    // The literal is split before the C because a hex escape takes in each hex digit that follows,
    // and C is one.
    QTest::newRow("UTF-8 letters") << QByteArray(
                                          "glucose at 37 \xc2\xba"
                                          "C, \xce\xb3 and \xce\xbc")
                                   << QString::fromUtf8("glucose at 37 ºC, γ and μ");
  }
  void lineEndsAndLettersShowUnchanged() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    WriteFile("help1.txt", bytes);

    HelpItem("mHelpBacteria")->trigger();

    QCOMPARE(MemoText(), shown);
    // toPlainText also writes line separators inside a block as '\n', so the blocks are counted as
    // well: three line ends must give four blocks.
    QCOMPARE(fKelvoxH->ui.memoHelp->blockCount(), int(shown.count('\n')) + 1);
  }

  void closeHidesUntilTheNextHelpItem_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Close button") << true;
    QTest::newRow("close box") << false;
  }
  void closeHidesUntilTheNextHelpItem() {
    QFETCH(bool, byButton);
    WriteFile("help1.txt", "text");
    HelpItem("mHelpBacteria")->trigger();
    QVERIFY(fKelvoxH->isVisible());

    if (byButton) {
      QTest::mouseClick(fKelvoxH->ui.btClose, Qt::LeftButton);
    } else {
      // close() returns false when the window refuses to close. The window object must survive,
      // since the next item shows it again.
      QVERIFY(fKelvoxH->close());
    }

    QVERIFY(!fKelvoxH->isVisible());
    HelpItem("mHelpBacteria")->trigger();
    QVERIFY(fKelvoxH->isVisible());
    QCOMPARE(MemoText(), QStringLiteral("text"));
  }

  void memoShowsAFixedPitchFontOf15Pixels() {
    WriteFile("help1.txt", "iiii\nWWWW\n");
    HelpItem("mHelpBacteria")->trigger();
    QVERIFY(fKelvoxH->isVisible());
    QPlainTextEdit* memo = fKelvoxH->ui.memoHelp;
    memo->ensurePolished();
    // QFontInfo describes the font in actual use, which can differ from the one asked for;
    // ensurePolished first applies the style's font.
    const QFontInfo font(memo->font());
    QCOMPARE(font.pixelSize(), 15);
    QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
    const QFontMetrics metrics(memo->font());
    // Equal advances for a narrow and a wide letter confirm the fixed pitch by measurement, not
    // just by the font's own flag.
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
             metrics.horizontalAdvance(QLatin1Char('W')));
  }

  // The program's own help texts are laid out in columns: no line may wrap
  // in the box at its designed size.
  void projectHelpTextsFitTheBoxWidth_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("help1.txt") << "mHelpBacteria"
                               << "help1.txt";
    QTest::newRow("help2.txt") << "mHelpHelp"
                               << "help2.txt";
  }
  void projectHelpTextsFitTheBoxWidth() {
    QFETCH(QString, item);
    QFETCH(QString, fileName);
    // Leaves the temporary directory, so the program finds its own help files; the test program
    // must therefore be started where they lie.
    QVERIFY(QDir::setCurrent(projectRoot_));

    HelpItem(item)->trigger();

    QVERIFY2(windows_->dialogs.shown.empty(), qPrintable(fileName + " is missing"));
    QPlainTextEdit* memo = fKelvoxH->ui.memoHelp;
    QVERIFY(memo->blockCount() > 20);
    const QFontMetrics metrics(memo->font());
    // Takes off frame, scroll bar, margins and one average character as reserve. For a width of
    // 600, frame 1, bar 16, margin 4 and character 8, room is 600 - 2 - 16 - 8 - 8 = 566. The bar
    // counts even if it is hidden.
    const int room = memo->width() - 2 * memo->frameWidth() -
                     memo->verticalScrollBar()->sizeHint().width() -
                     2 * int(memo->document()->documentMargin()) - metrics.averageCharWidth();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
      QVERIFY2(metrics.horizontalAdvance(block.text()) <= room,
               qPrintable(QStringLiteral("line %1 is too long").arg(block.blockNumber() + 1)));
    }
  }

  void aboutShowsThenHides() {
    AboutNotice& notice = *fKelvox->pnAbout;
    QVERIFY(!notice.isVisible());

    HelpItem("mHelpAbout")->trigger();

    QVERIFY(notice.isVisible());
    QCOMPARE(NoticeLabel("title")->text(), QStringLiteral("Bacteria Growth."));
    QVERIFY(NoticeLabel("title")->font().bold());
    QVERIFY2(NoticeLabel("text")->text().startsWith(kAboutShown),
             qPrintable(NoticeLabel("text")->text()));
    QVERIFY(!NoticeLabel("text")->text().contains('\r'));
    QCOMPARE(notice.palette().color(QPalette::Window), QColor(255, 255, 220));
    QCOMPARE(notice.width(), 325);
    QVERIFY(notice.height() >= 110);
    // The whole text has room in its label.
    QVERIFY(NoticeLabel("text")->heightForWidth(NoticeLabel("text")->width()) <=
            NoticeLabel("text")->height());
    QVERIFY(notice.screen()->availableGeometry().contains(notice.geometry()));

    HelpItem("mHelpAbout")->trigger();

    QVERIFY(!notice.isVisible());
  }

  void clickOnTheNoticeHidesIt_data() {
    QTest::addColumn<QString>("part");
    QTest::newRow("title") << "title";
    QTest::newRow("text") << "text";
    QTest::newRow("background") << "background";
    QTest::newRow("close button") << "close";
  }
  void clickOnTheNoticeHidesIt() {
    QFETCH(QString, part);
    AboutNotice& notice = *fKelvox->pnAbout;
    HelpItem("mHelpAbout")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    const QString shownText = NoticeLabel("text")->text();

    if (part == "background") {
      // Two pixels in from the lower left corner: for a height of 120 this is (2, 118). childAt
      // must find nothing there, or the click would test a child instead of the background.
      const QPoint corner(2, notice.height() - 2);
      QCOMPARE(notice.childAt(corner), nullptr);
      QTest::mouseClick(&notice, Qt::LeftButton, {}, corner);
    } else {
      QWidget* widget = notice.findChild<QWidget*>(part);
      QVERIFY(widget);
      QTest::mouseClick(widget, Qt::LeftButton);
    }

    QVERIFY(!notice.isVisible());
    HelpItem("mHelpAbout")->trigger();
    QVERIFY(notice.isVisible());
    QCOMPARE(NoticeLabel("text")->text(), shownText);
  }
};

// Creates the QApplication and runs the test slots. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
