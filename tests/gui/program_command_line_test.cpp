// The real program run with command lines, as a worksheet script would run it:
// exit codes, the rows it writes, its messages, and its picture against the
// Graph window's bitmap.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "graph/plot_output.h"
#include "graph/stored_graph_options.h"
#include "graph/teaching_panel.h"
#include "gui_test_support.h"

using namespace kelvox;

namespace {

// Starts the built program as a child process and compares its exit code, output, messages and
// files with the expected ones. A test's `_data` slot supplies rows to the slot of the same name,
// which runs the program through RunProgram() and gets the result back in this struct. init()
// prepares a fresh folder, which rows name as `{dir}` until WithFolder() puts in the real path.
// The picture tests also open the application's windows inside the test process and compare
// bitmaps, so the settings that both sides share are cleared before and after a test.
struct Finished {
  // Stays -1 when the program did not start, ran out of time or crashed. The rows expect 0, 1 or
  // 2, so such an ending cannot pass for an expected exit code.
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

using EnvironmentChange = std::function<void(QProcessEnvironment&)>;

// Without a display and without a chosen Qt platform: the program must find
// its way alone. `locale` sets LC_ALL when not empty; the texts stay English.
Finished RunProgram(const QStringList& arguments, const QString& locale = {},
                    const EnvironmentChange& change = {}) {
  // Everything not changed below comes from the test's own environment; with an empty `locale`,
  // that includes any LC_ALL already set there.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (!locale.isEmpty()) environment.insert(QStringLiteral("LC_ALL"), locale);
  // The messages in English, whatever language the locale would choose.
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  // Runs last, so a test's change has the final word over the settings above.
  if (change) change(environment);
  QProcess program;
  program.setProcessEnvironment(environment);
  // No shell stands between, so an argument such as " 0.0046" reaches the program with its blank,
  // and nothing in it is expanded.
  program.start(QStringLiteral(KELVOX_PROGRAM), arguments);
  // The limit is in milliseconds. A program that blocks, for instance on a FIFO, gives the default
  // result after a minute instead of hanging the test; the QProcess destructor then kills it.
  if (!program.waitForFinished(60000)) return {};
  // An exit code means something only after a normal exit, so a crash is reported as -1, still
  // with the output it had written.
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          program.readAllStandardOutput(), program.readAllStandardError()};
}

// A file that cannot be opened gives the same empty array as an empty file. The callers therefore
// compare with contents that are not empty, so that a missing file fails the test.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program and the windows of the tests share this test's settings folder.
void ClearSettings() { QSettings(QStringLiteral("Kelvox"), QStringLiteral("kelvox")).clear(); }

// The records of a CSV text without their CR LF.
QStringList Records(const QByteArray& csv) {
  // The CR LF that ends the last record leaves one empty string after the split: "a\r\nb\r\n"
  // gives "a", "b" and "". Only that one is dropped, so an extra empty record still counts, and an
  // empty text gives no records. A line ending in LF alone is not split and shows up as a wrong
  // count.
  QStringList records = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
  if (!records.isEmpty() && records.last().isEmpty()) records.removeLast();
  return records;
}


}  // namespace

// Qt Test takes the private slots as tests and calls init() and cleanup() around each of them, and
// around each row of a test that has data. The helpers stand outside the slots section so that
// they are not run as tests.
class ProgramCommandLineTest : public QObject {
  Q_OBJECT

 private:
  // Made anew by init() and released by cleanup(). Destroying the QTemporaryDir deletes the folder
  // with its contents, so a row never sees files of the row before.
  std::unique_ptr<QTemporaryDir> folder_;

  // Takes the list by value, so the row's own strings keep their placeholder. It serves for
  // expected messages as well as arguments, since the program's messages quote the real path.
  QStringList WithFolder(QStringList arguments) {
    for (QString& argument : arguments) argument.replace(QStringLiteral("{dir}"), folder_->path());
    return arguments;
  }

  // The names come in QDir's default order, by name, so they can be compared with a fixed list.
  // FIFOs and device nodes would need QDir::System and are not listed; link.png is, because it
  // points to an existing file.
  QStringList FilesInFolder() {
    return QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  }

 private slots:
  void init() {
    ClearSettings();
    folder_ = std::make_unique<QTemporaryDir>();
    // Files that a failing command must leave as they are.
    QFile notes(folder_->filePath("notes.txt"));
    // Both QFile objects are closed when init() returns, which flushes their contents to disk
    // before a test starts the program.
    QVERIFY(notes.open(QIODevice::WriteOnly));
    QVERIFY(notes.write("notes") == 5);
    QFile picture(folder_->filePath("notes.png"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    QVERIFY(picture.write("picture") == 7);
    // A symbolic link whose name ends in .png but which leads to notes.txt: the two paths differ
    // as text and are still one file.
    QVERIFY(QFile::link(folder_->filePath("notes.txt"), folder_->filePath("link.png")));
  }
  void cleanup() {
    folder_.reset();
    ClearSettings();
  }

  // "{dir}" stands for the test's folder; the rows are those of the series,
  // of standard output when no file is named, counted from 0 or, negative,
  // from the end.
  void commandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("seriesFile");
    // The header counts as a record: hours 0 to 43 are 44 rows, which makes 45 records. Rows that
    // expect a failure put 0 here, and the number is not looked at.
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("rows");
    // A part of standard error that must appear. Empty means that no message of the program's own
    // may appear.
    QTest::addColumn<QString>("message");

    const QString header = QStringLiteral("Time [h],Biomass N [g/l],Nutrient S [g/l]");
    // The last row holds the model's biomass, which the window's last frame shows as 0.
    QTest::newRow("hourly to standard output")
        << QStringList{"--series", "-"} << "" << 0 << "" << 45
        << QStringList{"0=" + header, "1=0,0.0046,0.6", "-1=43,5.209958485154042e-06,0"} << "";
    // 43 hours of 60 minutes and the starting point are 2581 rows, with the header 2582. Record 2
    // is the first minute, 1/60 h. The last record is the same as in the hourly run, so the step
    // between rows does not change the result.
    QTest::newRow("every minute to a file")
        << QStringList{"--series", "{dir}/run.csv", "--every-minute"} << "" << 0 << "run.csv"
        << 2582
        << QStringList{"0=" + header,
                       "2=0.016666666666666666,0.004683647902869757,0.5995529801324503",
                       "-1=43,5.209958485154042e-06,0"}
        << "";
    // Without maintenance the run ends at hour 8: nine rows from 0 to 8 and the header make 10
    // records.
    QTest::newRow("no maintenance")
        << QStringList{"--m", "0", "--series", "-"} << "" << 0 << "" << 10
        << QStringList{"1=0,0.0046,0.6", "-1=8,0.14313578728402646,0"} << "";
    // Covers both spellings, `--N0=value` and `--S0 value`. A locale with a decimal comma must
    // change neither how the numbers are read nor how the table is written, or the commas would
    // break up the CSV columns.
    QTest::newRow("decimal comma locale")
        << QStringList{"--N0=0.0046", "--S0", "0.6", "--series", "-"} << "de_DE.UTF-8" << 0 << ""
        << 45 << QStringList{"1=0,0.0046,0.6", "-1=43,5.209958485154042e-06,0"} << "";
    // The sample path is relative, and the program inherits the test's working directory, so the
    // test has to run where `samples/` can be found.
    QTest::newRow("sample file, options after it")
        << QStringList{"--series", "-",        "--r",
                       "1.35",     "--sample", "samples/Escherichia_coli_glucose_37.txt",
                       "--a",      "0.004"}
        << "" << 0 << "" << 45 << QStringList{"1=0,0.0046,0.6", "-1=43,5.209958485154042e-06,0"}
        << "";
    // The lag moves the whole run: the starting values stand at hours 0, 1 and 2, and the end
    // moves from hour 43 to 45, which gives two more records than the 45 without a lag.
    QTest::newRow("lag of 2 h") << QStringList{"--lag", "2", "--series", "-"} << "" << 0 << "" << 47
                                << QStringList{"1=0,0.0046,0.6", "2=1,0.0046,0.6", "3=2,0.0046,0.6",
                                               "-1=45,5.209958485154042e-06,0"}
                                << "";
    // The same run without an end goes on to hour 8. Cut at 5 h it has the hours 0 to 5, six rows
    // and the header.
    QTest::newRow("end at 5 h, no maintenance")
        << QStringList{"--end-at=5", "--m", "0", "--series", "-"} << "" << 0 << "" << 7
        << QStringList{"1=0,0.0046,0.6"} << "";
    // With this maintenance the culture does not end by itself within the limit, as the row "never
    // ends" shows. The given end makes it valid: hours 0 to 100 and the header are 102 records.
    QTest::newRow("slow culture with an end")
        << QStringList{"--m", "1e-9", "--end-at", "100", "--series", "-"} << "" << 0 << "" << 102
        << QStringList{"1=0,0.0046,0.6"} << "";
    // The -1 must be taken as the value of --lag, not as an unknown option. In these rows exit
    // code 1 stands for data or files that cannot be used, and 2 for a command line that is itself
    // wrong.
    QTest::newRow("lag out of range")
        << QStringList{"--lag", "-1", "--series", "{dir}/run.csv"} << "" << 1 << "" << 0
        << QStringList{} << "kelvox: Invalid data: The lag time must be from 0 to 10000 hours!";
    QTest::newRow("end at a fraction")
        << QStringList{"--end-at", "2.5", "--graph", "{dir}/g.png"} << "" << 1 << "" << 0
        << QStringList{}
        << "kelvox: Invalid data: The end of the run must be a whole number of hours from 1 to "
           "10000!";
    QTest::newRow("lag in words")
        << QStringList{"--lag", "two", "--series", "{dir}/run.csv"} << "" << 2 << "" << 0
        << QStringList{}
        << "kelvox: --lag: \"two\" is not a number; write it with a decimal point, as in 0.25";
    QTest::newRow("no biomass")
        << QStringList{"--N0", "0", "--series", "{dir}/run.csv"} << "" << 1 << "" << 0
        << QStringList{}
        << "kelvox: Invalid data: Initial bacteria biomass must be greater than 0!";
    QTest::newRow("negative maintenance, graph")
        << QStringList{"--m", "-0.1", "--graph", "{dir}/g.png"} << "" << 1 << "" << 0
        << QStringList{}
        << "kelvox: Invalid data: Maintenance energy must be greater than or equal to 0!";
    // Two outputs are named and neither may be created, because the data is refused before
    // anything is put in place.
    QTest::newRow("never ends")
        << QStringList{"--m", "1e-9", "--series", "{dir}/run.csv", "--graph", "{dir}/g.svg"} << ""
        << 1 << "" << 0 << QStringList{}
        << "kelvox: Invalid data: The culture does not come to its end within 10000 hours!";
    // The expected text runs across the line break, so the usage line has to follow the message
    // directly.
    QTest::newRow("not a number") << QStringList{"--r", "nan", "--series", "{dir}/run.csv"} << ""
                                  << 2 << "" << 0 << QStringList{}
                                  << "kelvox: --r: \"nan\" is not a number; write it with a "
                                     "decimal point, as in 0.25\nUsage: kelvox [OPTION]...\n";
    QTest::newRow("infinite biomass")
        << QStringList{"--N0", "inf", "--graph", "{dir}/g.png"} << "" << 2 << "" << 0
        << QStringList{} << "kelvox: --N0: \"inf\" is not a number";
    // The value is written correctly but overflows a double, whose largest value is about 1.8e308.
    // It must be refused, not taken as infinity.
    QTest::newRow("beyond the largest number")
        << QStringList{"--yield", "1e400", "--series", "-"} << "" << 2 << "" << 0 << QStringList{}
        << "kelvox: --yield: \"1e400\" is not a number";
    QTest::newRow("blanks around numbers, as in the fields")
        << QStringList{"--N0", " 0.0046", "--S0", "0.6 ", "--series", "-"} << "" << 0 << "" << 45
        << QStringList{"1=0,0.0046,0.6", "-1=43,5.209958485154042e-06,0"} << "";
    // With a second dash this is a known option, so the message suggests it. The next row's `-x`
    // has no such match, and there the usage line must follow without a suggestion.
    QTest::newRow("one-dash option")
        << QStringList{"-series", "{dir}/run.csv"} << "" << 2 << "" << 0 << QStringList{}
        << "kelvox: unknown option \"-series\"; did you mean --series?\n"
           "Usage: kelvox [OPTION]...\nTry kelvox --help.\n";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << "" << 2 << "" << 0 << QStringList{}
        << "kelvox: unknown option \"-x\"\nUsage: kelvox [OPTION]...\n";
    QTest::newRow("file name alone")
        << QStringList{"{dir}/run.csv"} << "" << 2 << "" << 0 << QStringList{}
        << "kelvox: unexpected argument \"{dir}/run.csv\"; options begin with --\n"
           "Usage: kelvox [OPTION]...\n";
    // same.png does not exist yet, so the clash has to be noticed without a file to look at.
    QTest::newRow("same file twice")
        << QStringList{"--series", "{dir}/same.png", "--graph", "{dir}/same.png"} << "" << 2 << ""
        << 0 << QStringList{}
        << "kelvox: --series and --graph name the same file \"{dir}/same.png\"";
    QTest::newRow("same file through a link")
        << QStringList{"--series", "{dir}/notes.txt", "--graph", "{dir}/link.png"} << "" << 2 << ""
        << 0 << QStringList{}
        << "kelvox: --series and --graph name the same file \"{dir}/link.png\"";
    // The series is written first, and must not be put in place when the
    // graph fails.
    QTest::newRow("graph fails after the series")
        << QStringList{"--series", "{dir}/notes.txt", "--graph", "{dir}/none/g.png"} << "" << 1
        << "" << 0 << QStringList{} << "kelvox: Could not write \"{dir}/none/g.png\": ";
    // The reverse order of the row above: notes.png already exists and must keep its old contents
    // although its own picture could be written.
    QTest::newRow("series fails after the graph")
        << QStringList{"--graph", "{dir}/notes.png", "--series", "{dir}/none/run.csv"} << "" << 1
        << "" << 0 << QStringList{} << "kelvox: Could not write \"{dir}/none/run.csv\": ";
    // What has gone to standard output cannot be taken back. The series must therefore wait until
    // the picture has been written, and the test expects an output that is still empty.
    QTest::newRow("graph fails, series to standard output")
        << QStringList{"--series", "-", "--graph", "{dir}/none/g.png"} << "" << 1 << "" << 0
        << QStringList{} << "kelvox: Could not write \"{dir}/none/g.png\": ";
    QTest::newRow("missing sample file")
        << QStringList{"--sample", "{dir}/none.txt", "--series", "-"} << "" << 1 << "" << 0
        << QStringList{} << "kelvox: {dir}/none.txt: File not found";
    // notes.txt is a file, so no path can lie below it. This fails for root too, whereas a folder
    // without write permission would not stop root.
    QTest::newRow("unwritable folder")
        << QStringList{"--series", "{dir}/notes.txt/run.csv"} << "" << 1 << "" << 0 << QStringList{}
        << "kelvox: Could not write \"{dir}/notes.txt/run.csv\": ";
    QTest::newRow("unknown option") << QStringList{"--serie", "{dir}/run.csv"} << "" << 2 << "" << 0
                                    << QStringList{} << "kelvox: unknown option \"--serie\"";
    // Even where the locale writes a decimal comma, the command line accepts only the point.
    QTest::newRow("decimal comma in a number")
        << QStringList{"--N0", "0,5", "--series", "{dir}/run.csv"} << "de_DE.UTF-8" << 2 << "" << 0
        << QStringList{}
        << "kelvox: --N0: \"0,5\" is not a number; write it with a decimal point, as in 0.25";
    QTest::newRow("graph options, invalid data")
        << QStringList{"--units", "real", "--log", "--S0", "0", "--graph", "{dir}/g.png"} << "" << 1
        << "" << 0 << QStringList{}
        << "kelvox: Invalid data: Initial nutrient concentration must be greater than 0!";
    QTest::newRow("unknown units")
        << QStringList{"--units", "g/l", "--graph", "{dir}/g.png"} << "" << 2 << "" << 0
        << QStringList{} << "kelvox: --units: \"g/l\" is neither design nor real";
    QTest::newRow("log scale without a graph")
        << QStringList{"--log", "--series", "{dir}/run.csv"} << "" << 2 << "" << 0 << QStringList{}
        << "kelvox: --units real and --log need --graph FILE";
    // The series overshoots far above the graph's scale: the graph holds it to
    // the plot instead of failing where the table does not.
    QTest::newRow("extreme growth rate, graph and series")
        << QStringList{"--r", "1e20", "--m", "0", "--graph", "{dir}/g.png", "--series", "-"} << ""
        << 0 << "" << 8 << QStringList{"1=0,0.0046,0.6", "-1=6,7615894039735099,0"} << "";
    QTest::newRow("extreme growth rate, real units and log scale")
        << QStringList{"--r", "1e20", "--m", "0", "--units", "real", "--log", "--graph",
                       "{dir}/g.svg", "--series", "-"}
        << "" << 0 << "" << 8 << QStringList{"1=0,0.0046,0.6"} << "";
    QTest::newRow("design units with the series")
        << QStringList{"--units", "design", "--series", "-"} << "" << 0 << "" << 45
        << QStringList{"1=0,0.0046,0.6", "-1=43,5.209958485154042e-06,0"} << "";
    // A valid value alone is not enough: without an output to write, the command line counts as
    // wrong and gives 2, not a silent success.
    QTest::newRow("nothing to write")
        << QStringList{"--N0", "1"} << "" << 2 << "" << 0 << QStringList{}
        << "kelvox: nothing to write: give --series FILE or --graph FILE (see --help)";
  }
  void commandLines() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, seriesFile);
    QFETCH(int, records);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);

    const Finished finished = RunProgram(WithFolder(arguments), locale);
    QCOMPARE(finished.exitCode, exitCode);
    const QString err = QString::fromUtf8(finished.err);
    if (message.isEmpty()) {
      // Only the program's own prefix is looked for, so a line from a library or the locale does
      // not fail the row. nothingButTheirOwnOutput() is the strict test.
      QVERIFY2(!err.contains(QStringLiteral("kelvox:")), qPrintable(err));
    } else {
      // A partial match, so rows may stop before the system's own error text, as in `Could not
      // write "...": `.
      QVERIFY2(err.contains(WithFolder({message}).constFirst()), qPrintable(err));
    }
    // A failed run must leave no trace: nothing on standard output, no new or temporary file in
    // the folder's listing, and the old files with their old contents.
    if (exitCode != 0) {
      QCOMPARE(finished.out, QByteArray());
      QCOMPARE(FilesInFolder(), (QStringList{"link.png", "notes.png", "notes.txt"}));
      QCOMPARE(ReadAll(folder_->filePath("notes.txt")), QByteArray("notes"));
      QCOMPARE(ReadAll(folder_->filePath("notes.png")), QByteArray("picture"));
      return;
    }
    const QStringList written =
        Records(seriesFile.isEmpty() ? finished.out : ReadAll(folder_->filePath(seriesFile)));
    // QCOMPARE leaves the function on a mismatch, so the count is settled before at() is used with
    // indexes that rely on it.
    QCOMPARE(written.size(), records);
    for (const QString& row : rows) {
      // A row is "index=record", cut at its first equals sign. A negative index counts back from
      // the size: -1 with 45 records is index 44, the last one.
      const int index = row.section(QLatin1Char('='), 0, 0).toInt();
      QCOMPARE(written.at(index < 0 ? written.size() + index : index),
               row.section(QLatin1Char('='), 1));
    }
  }

  // Where the series or the graph goes. Device nodes are made in the test's
  // folder, and only as root: never the machine's own nodes as root, which a
  // program that replaced its target would replace.
  void outputTargets_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // What the path must be after the run; empty where this is not checked, as for the two names
    // of standard output.
    QTest::addColumn<QString>("kindAfter");
    const QString notWritable = "Kelvox writes only into files, FIFOs, terminals and /dev/null";
    QTest::newRow("regular file") << "file" << "--series" << 0 << "" << "file";
    QTest::newRow("FIFO with a reader") << "FIFO" << "--series" << 0 << "" << "FIFO";
    QTest::newRow("picture into a FIFO") << "FIFO" << "--graph" << 0 << "" << "FIFO";
    QTest::newRow("/dev/stdout through a pipe") << "/dev/stdout" << "--series" << 0 << "" << "";
    QTest::newRow("/dev/fd/1 through a pipe") << "/dev/fd/1" << "--series" << 0 << "" << "";
    // A file of the kernel's is no open file of the program: it is not
    // written into. The program's own name is the one that a wrong rule would
    // change.
    QTest::newRow("kernel's file") << "/proc/self/comm" << "--series" << 1
                                   << "Operation not permitted" << "file";
    QTest::newRow("full device")
        << "full device" << "--series" << 1 << "No space left on device" << "character device";
    QTest::newRow("null device node") << "null device node" << "--series" << 0 << ""
                                      << "character device";
    QTest::newRow("other character device node")
        << "other character device node" << "--series" << 1 << notWritable << "character device";
    QTest::newRow("block device node")
        << "block device node" << "--series" << 1 << notWritable << "block device";
    QTest::newRow("folder") << "folder" << "--series" << 1 << notWritable << "folder";
  }
  void outputTargets() {
    QFETCH(QString, target);
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, kindAfter);
    const bool root = geteuid() == 0;
    // The picture's name ends in .png, the series' in .csv. A FIFO has no contents to tell the
    // format by, so the name is all there is to go by.
    const QString name = option == "--graph" ? QStringLiteral("target.png")
                                             : QStringLiteral("target.csv");
    QString path = folder_->filePath(name);
    const auto node = [&](mode_t kind, unsigned major, unsigned minor) {
      if (!root) QSKIP("device nodes are made only as root; this test does not run as root");
      if (mknod(QFile::encodeName(path).constData(), kind | 0666, makedev(major, minor)) != 0) {
        QSKIP(qPrintable("mknod refused here: " + QString::fromLocal8Bit(strerror(errno))));
      }
    };
    // Only declared here; the file is created in the branch for "file" and does not exist for the
    // other targets.
    QFile old(path);
    QProcess reader;
    if (target == "file") {
      // A second name of the old file keeps the old contents when the file is
      // replaced whole, not written into.
      QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
      old.close();
      QCOMPARE(::link(QFile::encodeName(path).constData(),
                      QFile::encodeName(folder_->filePath("old.csv")).constData()),
               0);
    } else if (target == "FIFO") {
      // Opening a FIFO for writing waits until someone reads from it, so the reader is started
      // before the program.
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      reader.start(QStringLiteral("cat"), {path});
      QVERIFY(reader.waitForStarted());
    } else if (target.startsWith("/")) {
      path = target;
    } else if (target == "full device") {
      // An ordinary user cannot replace a node in /dev, so the machine's own /dev/full will do
      // there. Root gets a node in the test's folder instead.
      if (root) {
        node(S_IFCHR, 1, 7);
      } else {
        path = QStringLiteral("/dev/full");
      }
    } else if (target == "null device node") {
      node(S_IFCHR, 1, 3);
    } else if (target == "other character device node") {
      // A number of the range kept for local use, which no device here has.
      node(S_IFCHR, 240, 250);
    } else if (target == "block device node") {
      // A loop device number that no device has: nothing to damage.
      node(S_IFBLK, 7, 250);
    } else {
      QVERIFY(QDir(folder_->path()).mkdir(name));
    }

    const Finished finished = RunProgram({option, path});
    QCOMPARE(finished.exitCode, exitCode);
    const QString err = QString::fromUtf8(finished.err);
    if (message.isEmpty()) {
      QCOMPARE(err, QString());
    } else {
      // Matched from the start of standard error: no other line may come before the message, which
      // must name the path exactly as it was given.
      QVERIFY2(err.startsWith("kelvox: Could not write \"" + path + "\": " + message),
               qPrintable(err));
    }
    // A program that wrote a temporary file and renamed it over the target would leave a regular
    // file where the FIFO or the node was.
    if (!kindAfter.isEmpty()) QCOMPARE(FileKind(path), kindAfter);
    // A failed run has nothing to read back, and a null device keeps nothing of what it was given.
    if (exitCode != 0 || target.endsWith("node")) return;

    QByteArray written;
    if (target == "FIFO") {
      // `cat` ends when the last writer closes the FIFO, so this wait also shows that the program
      // closed its end.
      QVERIFY(reader.waitForFinished(30000));
      written = reader.readAllStandardOutput();
    } else if (target.startsWith("/dev/")) {
      written = finished.out;
    } else {
      // Of the targets that get this far, only the regular file is left, so old.csv exists here.
      written = ReadAll(path);
      QCOMPARE(ReadAll(folder_->filePath("old.csv")), QByteArray("old"));
    }
    if (option == "--graph") {
      QVERIFY(written.startsWith("\x89PNG\r\n"));
      QCOMPARE(QImage::fromData(written).size(), QSize(1140, 686));  // the plot below its titles
    } else {
      const QStringList records = Records(written);
      QCOMPARE(records.size(), 45);
      QCOMPARE(records.constLast(), QStringLiteral("43,5.209958485154042e-06,0"));
    }
  }

  // Answers and command-line runs write nothing but their own output, also
  // where XDG_RUNTIME_DIR is not set (a cron job, a script run as root).
  void nothingButTheirOwnOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("series") << QStringList{"--series", "-"};
    QTest::newRow("graph") << QStringList{"--graph", "{dir}/g.png"};
    QTest::newRow("graph and series") << QStringList{"--graph", "{dir}/g.svg", "--series", "-"};
  }
  void nothingButTheirOwnOutput() {
    QFETCH(QStringList, arguments);
    const Finished finished =
        RunProgram(WithFolder(arguments), {}, [](QProcessEnvironment& environment) {
          // Qt's platform code can print a warning about this variable when it is missing, and
          // standard error must be empty below.
          environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        });
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(QString::fromUtf8(finished.err), QString());
    // Only a run with the series on "-" must have written to standard output; a run that writes
    // just a picture may be silent.
    QVERIFY(!finished.out.isEmpty() || !arguments.contains("-"));
  }

  // A GUI application loads a platform plugin, which Qt's plugin log shows;
  // only the picture may need one.
  void onlyAPictureNeedsTheGui_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("gui");
    QTest::newRow("help") << QStringList{"--help"} << 0 << false;
    QTest::newRow("version") << QStringList{"-v"} << 0 << false;
    QTest::newRow("series per minute") << QStringList{"--series", "-", "--every-minute"} << 0
                                       << false;
    QTest::newRow("wrong command line") << QStringList{"--serie", "-"} << 2 << false;
    QTest::newRow("invalid data") << QStringList{"--N0", "0", "--series", "-"} << 1 << false;
    // The control: the log names the platform plugins when they are loaded.
    QTest::newRow("graph") << QStringList{"--graph", "{dir}/g.png"} << 0 << true;
  }
  void onlyAPictureNeedsTheGui() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, gui);
    const Finished finished =
        RunProgram(WithFolder(arguments), {}, [](QProcessEnvironment& environment) {
          // Makes Qt log its plugin loading to standard error. The log names the interface of the
          // platform plugins once they are looked up, so both its presence and its absence can be
          // checked below.
          environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
        });
    QCOMPARE(finished.exitCode, exitCode);
    QCOMPARE(finished.err.contains("QPlatformIntegrationFactoryInterface"), gui);
  }

  // The command line never opens the window's settings file: a FIFO there
  // would block it, and its results never depend on the window's choices.
  void settingsFileIsNotOpened_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("series") << QStringList{"--series", "-"};
    QTest::newRow("graph") << QStringList{"--graph", "{dir}/g.png"};
    QTest::newRow("wrong command line") << QStringList{"-x"};
  }
  void settingsFileIsNotOpened() {
    QFETCH(QStringList, arguments);
    QTemporaryDir configuration;
    // QSettings on Unix keeps its file under XDG_CONFIG_HOME as organisation/application.conf. The
    // names match those in ClearSettings(), so this is the file that the window would open.
    QVERIFY(QDir(configuration.path()).mkdir("Kelvox"));
    const QString settingsFile = configuration.filePath("Kelvox/kelvox.conf");
    // Nobody writes to this FIFO, so a plain open for reading would block until RunProgram() gives
    // up and returns -1, which fails the comparison of the exit code.
    QCOMPARE(mkfifo(QFile::encodeName(settingsFile).constData(), 0600), 0);
    const Finished finished =
        RunProgram(WithFolder(arguments), {}, [&](QProcessEnvironment& environment) {
          environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
        });
    QCOMPARE(finished.exitCode, arguments.contains("-x") ? 2 : 0);
    // Saving settings by replacing the file would turn the FIFO into a regular file. The listing
    // after it also rules out lock files and temporary files beside it; it needs QDir::System to
    // show the FIFO at all.
    QCOMPARE(FileKind(settingsFile), QStringLiteral("FIFO"));
    QCOMPARE(QDir(configuration.filePath("Kelvox")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
             QStringList{"kelvox.conf"});
  }

  void helpDocumentsTheOptions() {
    const Finished finished = RunProgram({"--help"});
    QCOMPARE(finished.exitCode, 0);
    const QString help = QString::fromUtf8(finished.out);
    QVERIFY(help.startsWith(QStringLiteral("Usage: kelvox [OPTION]...\n")));
    QCOMPARE(finished.out, RunProgram({"-h"}).out);
    for (const char* option :
         {"--sample FILE", "--name TEXT", "--nutrient TEXT", "--N0 X", "--S0 X", "--r X", "--a X",
          "--yield X", "--m X", "--lag H", "--end-at H", "--series FILE", "--every-minute",
          "--graph FILE", "--units design|real", "--log", "-h, --help", "-v, --version"}) {
      // The option has to stand alone on its line, indented by two blanks, so a mention inside a
      // sentence does not count.
      QVERIFY2(help.contains(QStringLiteral("\n  %1\n").arg(QLatin1String(option))), option);
    }
    QVERIFY(help.contains(QStringLiteral("Example: --graph growth.png")));
    QVERIFY(help.contains(QStringLiteral("Example: --graph growth.png --units real\n")));
    QVERIFY(help.contains(QStringLiteral("Example: --graph growth.svg --units real --log\n")));
  }

  void versionNamesTheProgram() {
    const Finished finished = RunProgram({"-v"});
    QCOMPARE(finished.exitCode, 0);
    QVERIFY2(finished.out.startsWith("kelvox 1."), finished.out.constData());
    QCOMPARE(finished.out.count('\n'), 1);
  }

  // The picture the program writes is the Graph window's bitmap for the same
  // values, pixel for pixel, with the value labels in the user's notation.
  void graphPngIsTheWindowsBitmap_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fields");  // "objectName=text"
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("options");   // the window's teaching menu items
    QTest::addColumn<QStringList>("settings");  // "menu item=answer"
    QTest::newRow("window's values")
        << "."
        << "C" << QStringList{} << "" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("no maintenance, decimal comma")
        << ","
        << "de_DE.UTF-8" << QStringList{"edMaintenance=0"} << "" << QStringList{"--m", "0"}
        << QStringList{} << QStringList{};
    QTest::newRow("sample file and large values")
        << "."
        << "C" << QStringList{"edBacteria=0.5", "edNutrient=10"}
        << "samples/Pseudomonas_putida_phenol.txt"
        << QStringList{"--sample", "samples/Pseudomonas_putida_phenol.txt", "--N0", "0.5", "--S0",
                       "10"}
        << QStringList{} << QStringList{};
    QTest::newRow("real units") << "."
                                << "C" << QStringList{} << "" << QStringList{"--units", "real"}
                                << QStringList{"mRealUnits"} << QStringList{};
    QTest::newRow("real units, log scale, no maintenance, decimal comma")
        << ","
        << "de_DE.UTF-8" << QStringList{"edMaintenance=0"} << ""
        << QStringList{"--log", "--m", "0", "--units=real"}
        << QStringList{"mRealUnits", "mLogScale"} << QStringList{};
    QTest::newRow("log scale in design units, large normalised axis")
        << "."
        << "C" << QStringList{} << "samples/Escherichia_coli_ML30_glucose.txt"
        << QStringList{"--sample", "samples/Escherichia_coli_ML30_glucose.txt", "--log"}
        << QStringList{"mLogScale"} << QStringList{};
    QTest::newRow("units named as designed")
        << "."
        << "C" << QStringList{} << "" << QStringList{"--units", "design"} << QStringList{}
        << QStringList{};
    // The window's dialog is answered in the user's notation, 2,5, while the command line takes
    // 2.5; both must lead to the same picture.
    QTest::newRow("lag and end of the run, real units")
        << ","
        << "de_DE.UTF-8" << QStringList{} << ""
        << QStringList{"--lag", "2.5", "--end-at", "20", "--units", "real"}
        << QStringList{"mRealUnits"} << QStringList{"mSettingsLag=2,5", "mSettingsEndAt=20"};
    QTest::newRow("lag and end of the run")
        << ","
        << "de_DE.UTF-8" << QStringList{} << "" << QStringList{"--lag", "2.5", "--end-at", "20"}
        << QStringList{} << QStringList{"mSettingsLag=2,5", "mSettingsEndAt=20"};
  }
  void graphPngIsTheWindowsBitmap() {
    QFETCH(QString, decimal);
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    QFETCH(QString, sample);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    QFETCH(QStringList, settings);

    const QString png = folder_->filePath("graph.png");
    const QString plotPng = folder_->filePath("plot.png");
    // Two runs, as the window side offers two things to compare with: the picture with its titles,
    // 686 pixels high, and the plot alone, 600 high and the size of the window's bitmap.
    QCOMPARE(RunProgram(arguments + QStringList{"--graph", png}, locale).exitCode, 0);
    QCOMPARE(RunProgram(arguments + QStringList{"--graph", plotPng, "--plot-only"}, locale).exitCode,
             0);

    // The separators must agree with the row's locale, since the value labels are part of the
    // compared pixels.
    ProgramWindows windows(decimal == "." ? NumberSeparators{".", ","}
                                          : NumberSeparators{",", "."});
    // The answer is queued before the click that asks for it. The sample comes before the fields,
    // so that values typed afterwards, such as 0.5 and 10, stand whatever the file sets.
    if (!sample.isEmpty()) {
      windows.dialogs.fileAnswers.push_back(sample);
      fKelvox->ui.btSamples->click();
    }
    for (const QString& field : fields) {
      fKelvox->findChild<QLineEdit*>(field.section('=', 0, 0))->setText(field.section('=', 1));
    }
    for (const QString& setting : settings) {
      windows.dialogs.inputAnswers.push_back(setting.section('=', 1));
      fKelvox->findChild<QAction*>(setting.section('=', 0, 0))->trigger();
    }
    // Clicked after the sample, fields and settings are in place, so that the graph is drawn from
    // them.
    fKelvox->ui.btGraph->click();
    // A deep copy: the options triggered next draw into bmGraph again, and the comparison below
    // needs the picture from before.
    const QImage designed = fKelvoxG->bmGraph.copy();
    for (const QString& option : options) fKelvoxG->findChild<QAction*>(option)->trigger();
    // One dialog for the sample and one for each setting: a row with lag and end but no sample
    // expects 2. A question that was never asked, or an extra one, fails here and not as a
    // puzzling difference in pixels.
    QCOMPARE(windows.dialogs.shown.size(),
             static_cast<size_t>((sample.isEmpty() ? 0 : 1) + settings.size()));
    QCOMPARE(windows.dialogs.Texts("message"), QStringList{});
    QCOMPARE(fKelvoxG->teaching->picture().has_value(), !options.isEmpty());
    // An option that left the picture alone would prove nothing here.
    QCOMPARE(fKelvoxG->bmGraph == designed, options.isEmpty());

    const QImage plot(plotPng);
    QCOMPARE(plot.size(), QSize(1140, 600));
    // Comparing QImages takes their format into account, and a loaded PNG may have another one
    // than the bitmap, so it is converted first.
    QVERIFY(plot.convertToFormat(QImage::Format_RGB32) == fKelvoxG->bmGraph);
    // With the title and the model line as the window shows them.
    const QImage written(png);
    QCOMPARE(written.size(), QSize(1140, 686));
    QVERIFY(written.convertToFormat(QImage::Format_RGB32) ==
            GraphImage(*fKelvoxG, PictureContents::kWithTitles));
  }

  // The command line draws the options it is given, whatever the Graph
  // window last kept in the settings.
  void windowsSettingsDoNotChangeTheGraphWritten() {
    // Choices far from the defaults. Were the program to read them, the plain picture would differ
    // from the window's.
    StoreGraphOptions({GraphUnits::kReal, true, true, true});
    const QString png = folder_->filePath("graph.png");
    const QString realPng = folder_->filePath("real.png");
    QCOMPARE(RunProgram({"--graph", png, "--plot-only"}).exitCode, 0);
    QCOMPARE(RunProgram({"--graph", realPng, "--units", "real", "--plot-only"}).exitCode, 0);

    // Must come before the windows are created, or they would start with the options stored above.
    ClearSettings();
    ProgramWindows windows({".", ","});
    fKelvox->ui.btGraph->click();
    QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) == fKelvoxG->bmGraph);
    // Only the units are switched, as in the second run, so that picture must not carry any of the
    // other stored options either.
    fKelvoxG->teaching->mRealUnitsClick();
    QVERIFY(QImage(realPng).convertToFormat(QImage::Format_RGB32) == fKelvoxG->bmGraph);
  }

  void graphSvgIsADocument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");  // a text the drawing holds
    // The text is looked for in the raw file, so the ampersand of the name must appear escaped.
    // The name and the nutrient are wrapped in Unicode isolates, which keep their writing
    // direction from affecting the words around them.
    QTest::newRow("designed") << QStringList{} << "Growth of \u2068E. coli &amp; friends\u2069 on \u2068glucose";
    // A decade is a factor of 10, so the second rate is the first divided by ln 10, about 2.303.
    // It is taken from the rate before rounding: 1.091 is shown as 1.09 and gives 0.474, while
    // 1.09 itself would give 0.473.
    QTest::newRow("real units, log scale")
        << QStringList{"--units", "real", "--log"} << "m = 1.09 per h, 0.474 decades per h";
  }
  void graphSvgIsADocument() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    const QString svg = folder_->filePath("graph.svg");
    const Finished finished =
        RunProgram(arguments + QStringList{"--graph", svg, "--name", "E. coli & friends"});
    QCOMPARE(finished.exitCode, 0);
    QVERIFY(QString::fromUtf8(ReadAll(svg)).contains(text));
    QXmlStreamReader reader(ReadAll(svg));
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("svg"));
    QCOMPARE(reader.attributes().value(QStringLiteral("viewBox")).toString(),
             QStringLiteral("0 0 1140 686"));
    // Reads on to the end only to prove the document well formed. The error check is needed to
    // leave the loop, as a reader with an error never reaches EndDocument.
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
    }
    QCOMPARE(reader.errorString(), QString());
  }
};

// Creates the QApplication that the windows in this process need. The child program does not share
// it and must manage without a display.
QTEST_MAIN(ProgramCommandLineTest)
#include "program_command_line_test.moc"
