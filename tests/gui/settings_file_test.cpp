// The settings file as a careless or hostile user may leave it: the windows
// start with their defaults instead of blocking on it, a file that is no
// regular file is never replaced, and a setting that cannot be saved is told
// once, not at every change.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "app/kelvox_main.h"
#include "app/stored_run_options.h"
#include "gui_test_support.h"

using namespace kelvox;

namespace {

// A file that is neither replaced nor written into keeps its kind and size.
QString KindAndSize(const QString& path) {
  return FileKind(path) + QStringLiteral(" of %1 bytes").arg(QFileInfo(path).size());
}

bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

const QByteArray kStoredLag = "[run]\nlagHours=2\n";

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> home_;
  QString Folder() const { return home_->filePath(QStringLiteral("Kelvox")); }
  QString File() const { return home_->filePath(QStringLiteral("Kelvox/kelvox.conf")); }

 private slots:
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path()));
  }
  void cleanup() {
    QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    home_.reset();
  }

  void kinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");   // the lag stored in it is read
    QTest::addColumn<bool>("saved");  // a new choice is saved
    QTest::newRow("regular file") << "file" << true << true;
    QTest::newRow("none yet") << "none" << false << true;
    QTest::newRow("FIFO") << "FIFO" << false << false;
    QTest::newRow("folder") << "folder" << false << false;
    QTest::newRow("link to a FIFO") << "link" << false << false;
    QTest::newRow("larger than any settings file") << "large" << false << false;
    QTest::newRow("its folder is a file") << "folder is a file" << false << false;
    // Saving would read the lock file, and block on a FIFO.
    QTest::newRow("its lock file a FIFO") << "lock FIFO" << false << false;
    QTest::newRow("read-only folder") << "read-only" << true << false;
  }
  void kinds() {
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QFETCH(bool, saved);
    if (kind != "folder is a file") QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("Kelvox")));
    if (kind == "file") {
      QVERIFY(WriteFile(File(), kStoredLag));
    } else if (kind == "FIFO") {
      QCOMPARE(mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
    } else if (kind == "folder") {
      QVERIFY(QDir(Folder()).mkdir(QStringLiteral("kelvox.conf")));
    } else if (kind == "link") {
      const QString fifo = home_->filePath(QStringLiteral("fifo"));
      QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
      QVERIFY(QFile::link(fifo, File()));
    } else if (kind == "large") {
      QVERIFY(WriteFile(File(), kStoredLag + "; " + QByteArray(2 << 20, 'x') + "\n"));
    } else if (kind == "lock FIFO") {
      QVERIFY(WriteFile(File(), kStoredLag));
      QCOMPARE(mkfifo(QFile::encodeName(File() + ".lock").constData(), 0600), 0);
    } else if (kind == "folder is a file") {
      QVERIFY(WriteFile(Folder(), "not a folder"));
    } else if (kind == "read-only") {
      if (geteuid() == 0) QSKIP("root writes into a read-only folder; this test runs as root");
      QVERIFY(WriteFile(File(), kStoredLag));
      QVERIFY(QFile::setPermissions(File(), QFile::ReadOwner));
      QVERIFY(QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString before = KindAndSize(File());

    ProgramWindows windows;
    QCOMPARE(StoredRunOptions().lagHours, read ? 2.0 : 0.0);
    // Two changes through the menu: at most one notice.
    for (const QString& lag : {QStringLiteral("1,5"), QStringLiteral("3")}) {
      windows.dialogs.inputAnswers.push_back(lag);
      fKelvox->ui.mSettingsLag->trigger();
    }
    const QStringList notices = windows.dialogs.Texts(QStringLiteral("message"));
    if (saved) {
      QCOMPARE(notices, QStringList{});
      QCOMPARE(StoredRunOptions().lagHours, 3.0);
    } else {
      // The choice holds where the file cannot even be read.
      if (!read && kind != "folder is a file") QCOMPARE(StoredRunOptions().lagHours, 3.0);
      QCOMPARE(notices, QStringList{"Your settings cannot be saved in \"" + File() +
                                    "\". The choices you make hold until Kelvox ends."});
      for (const FakeDialogs::Shown& shown : windows.dialogs.shown) {
        if (shown.kind == "message") QCOMPARE(shown.caption, QStringLiteral("Settings not saved"));
      }
      // Not replaced, not written into.
      QCOMPARE(KindAndSize(File()), before);
    }
  }
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
