// File > Export run data opened as a teacher opens it: LibreOffice Calc, run
// headless under English and German regional settings, reads the export with
// the field separator of those settings, and every cell that holds a number
// in the file must be a number cell of the same value in the spreadsheet.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

#include "app/kelvox_main.h"
#include "gui_test_support.h"

using namespace kelvox;

namespace {

struct Cell {
  bool number = false;
  double value = 0.0;  // of a number cell
  QString text;
};

using Sheet = std::vector<std::vector<Cell>>;

// The cells of the first table of a flat OpenDocument spreadsheet, rows and
// columns repeated as often as the file says, up to the last one with content.
Sheet ReadFlatSpreadsheet(const QByteArray& fods) {
  Sheet sheet;
  QXmlStreamReader reader(fods);
  bool inTable = false;
  while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
    if (reader.isEndElement() && reader.name() == QStringLiteral("table")) break;
    if (!reader.isStartElement()) continue;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (reader.name() == QStringLiteral("table")) inTable = true;
    if (!inTable) continue;
    if (reader.name() == QStringLiteral("table-row")) sheet.emplace_back();
    if (reader.name() == QStringLiteral("table-cell") && !sheet.empty()) {
      const int repeated =
          std::max(1, attributes.value(QStringLiteral("table:number-columns-repeated")).toInt());
      Cell cell;
      cell.number =
          attributes.value(QStringLiteral("office:value-type")) == QStringLiteral("float");
      cell.value = attributes.value(QStringLiteral("office:value")).toDouble();
      cell.text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      for (int i = 0; i < repeated && i < 16; ++i) sheet.back().push_back(cell);
    }
  }
  while (!sheet.empty() && std::all_of(sheet.back().begin(), sheet.back().end(),
                                       [](const Cell& c) { return c.text.isEmpty(); })) {
    sheet.pop_back();
  }
  return sheet;
}

}  // namespace

class SpreadsheetOpenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;

  // Exports the main window's culture in the chosen file type under the given
  // regional settings.
  QByteArray Export(const NumberSeparators& separators, int fileType, bool perMinute) {
    ProgramWindows windows(separators);
    const QString file = folder_->filePath(QStringLiteral("kelvox-run.csv"));
    QFile::remove(file);
    windows.dialogs.saveAnswers.push_back(file);
    windows.dialogs.fileTypeAnswers.push_back(fileType);
    (perMinute ? fKelvox->ui.mFileExportMinutes : fKelvox->ui.mFileExport)->trigger();
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
  }

  // The sheet Calc makes of `csv` under `locale`, reading fields apart at
  // `fieldSeparator` as its text import dialog offers, in UTF-8.
  Sheet OpenInCalc(const QByteArray& csv, const QString& locale, char fieldSeparator) {
    const QString input = folder_->filePath(QStringLiteral("table.csv"));
    QFile file(input);
    [&] { QVERIFY(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size()); }();
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("HOME"), folder_->path());
    QProcess calc;
    calc.setProcessEnvironment(environment);
    calc.setProcessChannelMode(QProcess::MergedChannels);
    const QString profile =
        QUrl::fromLocalFile(folder_->filePath(QStringLiteral("profile"))).toString();
    calc.start(QStringLiteral(KELVOX_SOFFICE),
               {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                QStringLiteral("--infilter=CSV:%1,34,76,1").arg(int(fieldSeparator)),
                QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                folder_->path(), input});
    [&] {
      QVERIFY(calc.waitForFinished(180000));
      QVERIFY2(calc.exitCode() == 0, calc.readAll().constData());
    }();
    QFile fods(folder_->filePath(QStringLiteral("table.fods")));
    [&] { QVERIFY2(fods.open(QIODevice::ReadOnly), calc.readAll().constData()); }();
    return ReadFlatSpreadsheet(fods.readAll());
  }

 private slots:
  void init() { folder_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { folder_.reset(); }

  void everyNumberCellIsANumber_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("fieldSeparator");
    QTest::addColumn<bool>("perMinute");
    QTest::newRow("English settings") << "."
                                      << ","
                                      << "en_US.UTF-8" << int(',') << false;
    QTest::newRow("German settings") << ","
                                     << "."
                                     << "de_DE.UTF-8" << int(';') << false;
    QTest::newRow("German settings, per minute") << ","
                                                 << "."
                                                 << "de_DE.UTF-8" << int(';') << true;
  }

  void everyNumberCellIsANumber() {
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, locale);
    QFETCH(int, fieldSeparator);
    QFETCH(bool, perMinute);
    const QByteArray csv = Export({decimal.toStdString(), thousands.toStdString()}, 0, perMinute);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const Sheet sheet = OpenInCalc(csv, locale, static_cast<char>(fieldSeparator));

    // The file's own lines, read here with the separators it was written in.
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(sheet.size(), static_cast<size_t>(lines.size() - 1));  // after the last CR LF
    int numbers = 0;
    for (size_t row = 0; row < sheet.size(); ++row) {
      const QStringList fields = lines[static_cast<int>(row)].split(QChar(fieldSeparator));
      for (int column = 0; column < fields.size(); ++column) {
        if (fields[column].isEmpty()) continue;
        const Cell& cell = sheet[row][static_cast<size_t>(column)];
        bool isNumber = false;
        const double value =
            QString(fields[column]).replace(decimal, QStringLiteral(".")).toDouble(&isNumber);
        const QByteArray where = QStringLiteral("row %1, column %2: %3")
                                     .arg(row + 1)
                                     .arg(column + 1)
                                     .arg(fields[column])
                                     .toUtf8();
        QVERIFY2(cell.number == isNumber, where.constData());
        if (!isNumber) continue;
        ++numbers;
        // Calc keeps 15 significant digits of the 17 written.
        QVERIFY2(std::abs(cell.value - value) <= 1e-14 * std::abs(value), where.constData());
      }
    }
    // The six numbers of the culture and three a row of the table.
    const int tableRows = perMinute ? 2581 : 44;
    QCOMPARE(numbers, 6 + 3 * tableRows);
    QCOMPARE(sheet[0][1].text, QStringLiteral("Escherichia coli"));
    QCOMPARE(sheet[9][1].text, QStringLiteral("Biomass N [g/l]"));
  }

  // The plain form keeps its decimal point, which German settings do not read
  // as a number: the check above can fail.
  void plainCsvUnderGermanSettingsIsText() {
    const QByteArray csv = Export({",", "."}, 1, false);
    QVERIFY(csv.startsWith("Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n0,0.0046,0.6\r\n"));
    const Sheet sheet = OpenInCalc(csv, QStringLiteral("de_DE.UTF-8"), ',');
    QCOMPARE(sheet[1][0].number, true);  // the hour 0
    QCOMPARE(sheet[1][1].number, false);
    QCOMPARE(sheet[1][1].text, QStringLiteral("0.0046"));
  }
};

QTEST_MAIN(SpreadsheetOpenTest)
#include "spreadsheet_open_test.moc"
