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
#include <memory>

#include "app/kelvox_main.h"
#include "graph/graph_picture.h"
#include "graph/graph_settings.h"
#include "graph/kelvox_graph.h"
#include "graph/teaching_panel.h"
#include "gui_test_support.h"

using namespace kelvox;

namespace {

struct Finished {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Without a display and without a chosen Qt platform: the program must find
// its way alone. `locale` sets LC_ALL when not empty; the texts stay English.
Finished RunProgram(const QStringList& arguments, const QString& locale = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (!locale.isEmpty()) environment.insert(QStringLiteral("LC_ALL"), locale);
  // The messages in English, whatever language the locale would choose.
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(KELVOX_PROGRAM), arguments);
  if (!program.waitForFinished(60000)) return {};
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          program.readAllStandardOutput(), program.readAllStandardError()};
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program and the windows of the tests share this test's settings folder.
void ClearSettings() { QSettings(QStringLiteral("Kelvox"), QStringLiteral("kelvox")).clear(); }

// The records of a CSV text without their CR LF.
QStringList Records(const QByteArray& csv) {
  QStringList records = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
  if (!records.isEmpty() && records.last().isEmpty()) records.removeLast();
  return records;
}

}  // namespace

class ProgramCommandLineTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;

  QStringList WithFolder(QStringList arguments) {
    for (QString& argument : arguments) argument.replace(QStringLiteral("{dir}"), folder_->path());
    return arguments;
  }

  QStringList FilesInFolder() {
    return QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  }

 private slots:
  void init() {
    ClearSettings();
    folder_ = std::make_unique<QTemporaryDir>();
    QFile notes(folder_->filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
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
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");

    const QString header = QStringLiteral("Time [h],Biomass N [g/l],Nutrient S [g/l]");
    QTest::newRow("hourly to standard output")
        << QStringList{"--series", "-"} << "" << 0 << "" << 45
        << QStringList{"0=" + header, "1=0,0.0046,0.6", "-1=43,0,0"} << "";
    QTest::newRow("every minute to a file")
        << QStringList{"--series", "{dir}/run.csv", "--every-minute"} << "" << 0 << "run.csv"
        << 2582
        << QStringList{"0=" + header,
                       "2=0.016666666666666666,0.004683647902869757,0.5995529801324503",
                       "-1=43,0,0"}
        << "";
    QTest::newRow("no maintenance")
        << QStringList{"--m", "0", "--series", "-"} << "" << 0 << "" << 10
        << QStringList{"1=0,0.0046,0.6", "-1=8,0.14313578728402646,0"} << "";
    QTest::newRow("decimal comma locale")
        << QStringList{"--N0=0.0046", "--S0", "0.6", "--series", "-"} << "de_DE.UTF-8" << 0 << ""
        << 45 << QStringList{"1=0,0.0046,0.6", "-1=43,0,0"} << "";
    QTest::newRow("sample file, options after it")
        << QStringList{"--series", "-",        "--r",
                       "1.35",     "--sample", "samples/Escherichia_coli_glucose_37.txt",
                       "--a",      "0.004"}
        << "" << 0 << "" << 45 << QStringList{"1=0,0.0046,0.6", "-1=43,0,0"} << "";
    QTest::newRow("lag of 2 h") << QStringList{"--lag", "2", "--series", "-"} << "" << 0 << "" << 47
                                << QStringList{"1=0,0.0046,0.6", "2=1,0.0046,0.6", "3=2,0.0046,0.6",
                                               "-1=45,0,0"}
                                << "";
    QTest::newRow("end at 5 h, no maintenance")
        << QStringList{"--end-at=5", "--m", "0", "--series", "-"} << "" << 0 << "" << 7
        << QStringList{"1=0,0.0046,0.6"} << "";
    QTest::newRow("slow culture with an end")
        << QStringList{"--m", "1e-9", "--end-at", "100", "--series", "-"} << "" << 0 << "" << 102
        << QStringList{"1=0,0.0046,0.6"} << "";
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
    QTest::newRow("never ends")
        << QStringList{"--m", "1e-9", "--series", "{dir}/run.csv", "--graph", "{dir}/g.svg"} << ""
        << 1 << "" << 0 << QStringList{}
        << "kelvox: Invalid data: The culture does not come to its end within 10000 hours!";
    QTest::newRow("not a number") << QStringList{"--r", "nan", "--series", "{dir}/run.csv"} << ""
                                  << 1 << "" << 0 << QStringList{}
                                  << "kelvox: Invalid floating point operation";
    QTest::newRow("missing sample file")
        << QStringList{"--sample", "{dir}/none.txt", "--series", "-"} << "" << 1 << "" << 0
        << QStringList{} << "kelvox: {dir}/none.txt: File not found";
    QTest::newRow("unwritable folder")
        << QStringList{"--series", "{dir}/notes.txt/run.csv"} << "" << 1 << "" << 0 << QStringList{}
        << "kelvox: Could not write \"{dir}/notes.txt/run.csv\": ";
    QTest::newRow("unknown option") << QStringList{"--serie", "{dir}/run.csv"} << "" << 2 << "" << 0
                                    << QStringList{} << "kelvox: unknown option \"--serie\"";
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
    QTest::newRow("design units with the series")
        << QStringList{"--units", "design", "--series", "-"} << "" << 0 << "" << 45
        << QStringList{"1=0,0.0046,0.6", "-1=43,0,0"} << "";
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
      QVERIFY2(!err.contains(QStringLiteral("kelvox:")), qPrintable(err));
    } else {
      QVERIFY2(err.contains(WithFolder({message}).constFirst()), qPrintable(err));
    }
    if (exitCode != 0) {
      QCOMPARE(finished.out, QByteArray());
      QCOMPARE(FilesInFolder(), QStringList{"notes.txt"});
      return;
    }
    const QStringList written =
        Records(seriesFile.isEmpty() ? finished.out : ReadAll(folder_->filePath(seriesFile)));
    QCOMPARE(written.size(), records);
    for (const QString& row : rows) {
      const int index = row.section(QLatin1Char('='), 0, 0).toInt();
      QCOMPARE(written.at(index < 0 ? written.size() + index : index),
               row.section(QLatin1Char('='), 1));
    }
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
    QCOMPARE(RunProgram(arguments + QStringList{"--graph", png}, locale).exitCode, 0);
    QCOMPARE(RunProgram(arguments + QStringList{"--graph", plotPng, "--plot-only"}, locale).exitCode,
             0);

    ProgramWindows windows(decimal == "." ? NumberSeparators{".", ","}
                                          : NumberSeparators{",", "."});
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
    fKelvox->ui.btGraph->click();
    const QImage designed = fKelvoxG->bmGraph.copy();
    for (const QString& option : options) fKelvoxG->findChild<QAction*>(option)->trigger();
    QCOMPARE(windows.dialogs.shown.size(),
             static_cast<size_t>((sample.isEmpty() ? 0 : 1) + settings.size()));
    QCOMPARE(windows.dialogs.Texts("message"), QStringList{});
    QCOMPARE(fKelvoxG->teaching->picture().has_value(), !options.isEmpty());
    // An option that left the picture alone would prove nothing here.
    QCOMPARE(fKelvoxG->bmGraph == designed, options.isEmpty());

    const QImage plot(plotPng);
    QCOMPARE(plot.size(), QSize(1140, 600));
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
    SaveGraphOptions({GraphUnits::kReal, true, true, true});
    const QString png = folder_->filePath("graph.png");
    const QString realPng = folder_->filePath("real.png");
    QCOMPARE(RunProgram({"--graph", png, "--plot-only"}).exitCode, 0);
    QCOMPARE(RunProgram({"--graph", realPng, "--units", "real", "--plot-only"}).exitCode, 0);

    ClearSettings();
    ProgramWindows windows({".", ","});
    fKelvox->ui.btGraph->click();
    QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) == fKelvoxG->bmGraph);
    fKelvoxG->teaching->mRealUnitsClick();
    QVERIFY(QImage(realPng).convertToFormat(QImage::Format_RGB32) == fKelvoxG->bmGraph);
  }

  void graphSvgIsADocument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");  // a text the drawing holds
    QTest::newRow("designed") << QStringList{} << "Growth of E. coli &amp; friends on glucose";
    QTest::newRow("real units, log scale")
        << QStringList{"--units", "real", "--log"} << "doubling time ln 2 / (r − m) = 0.630 h";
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
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
    }
    QCOMPARE(reader.errorString(), QString());
  }
};

QTEST_MAIN(ProgramCommandLineTest)
#include "program_command_line_test.moc"
