// File > Export run data and the plot's Save image, Copy and Print, through
// the real windows with the file, print and message dialogs scripted.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include <sys/stat.h>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "graph/plot_output.h"
#include "gui_test_support.h"
#include "params/rules/initial_values.h"

using namespace kelvox;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The elements of an SVG document by name, or the parser's error.
struct SvgReading {
  QString error;
  QString rootName;
  QString viewBox;
  QStringList texts;
  int paths = 0;
};

SvgReading ReadSvg(const QByteArray& svg) {
  SvgReading reading;
  QXmlStreamReader reader(svg);
  while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
    if (!reader.isStartElement()) continue;
    if (reading.rootName.isEmpty()) {
      reading.rootName = reader.name().toString();
      reading.viewBox = reader.attributes().value(QStringLiteral("viewBox")).toString();
    }
    if (reader.name() == QStringLiteral("text")) {
      reading.texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (reader.name() == QStringLiteral("path") ||
               reader.name() == QStringLiteral("polyline")) {
      ++reading.paths;
    }
  }
  if (reader.hasError()) reading.error = reader.errorString();
  return reading;
}

// The SVG drawn by Debian's SVG renderer, as a slide program or a browser
// would show it, at `size`; a null image when it cannot be drawn.
QImage RenderedByRsvg(const QByteArray& svg, QSize size) {
  QProcess rsvg;
  rsvg.start(QStringLiteral("rsvg-convert"),
             {QStringLiteral("--width"), QString::number(size.width()), QStringLiteral("--height"),
              QString::number(size.height()), QStringLiteral("--background-color"),
              QStringLiteral("white")});
  if (!rsvg.waitForStarted()) return {};
  rsvg.write(svg);
  rsvg.closeWriteChannel();
  if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) return {};
  return QImage::fromData(rsvg.readAllStandardOutput(), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

// Pure curve colours of the bitmap, and what smoothing leaves of them.
bool Pure(QRgb pixel, QRgb colour) { return pixel == colour; }
bool Near(QRgb pixel, QRgb colour) {
  const auto close = [](int a, int b) { return b == 255 ? a > 180 : a < 130; };
  return close(qRed(pixel), qRed(colour)) && close(qGreen(pixel), qGreen(colour)) &&
         close(qBlue(pixel), qBlue(colour));
}

// The share of the pixels of `colour` in `from` that have a pixel of that
// colour within one pixel in `to`.
double Covered(const QImage& from, bool (*isIn)(QRgb, QRgb), const QImage& to,
               bool (*isNear)(QRgb, QRgb), QRgb colour) {
  int found = 0;
  int covered = 0;
  for (int y = 1; y < from.height() - 1; ++y) {
    for (int x = 1; x < from.width() - 1; ++x) {
      if (!isIn(from.pixel(x, y), colour)) continue;
      ++found;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) near = isNear(to.pixel(x + dx, y + dy), colour);
      }
      covered += near;
    }
  }
  return found == 0 ? 0.0 : static_cast<double>(covered) / found;
}

}  // namespace

class DataOutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;
  std::unique_ptr<QTemporaryDir> folder_;

  Ui::TfKelvox& Main() { return fKelvox->ui; }
  TfKelvoxG& Graph() { return *fKelvoxG; }
  FakeDialogs& Dialogs() { return windows_->dialogs; }
  QString InFolder(const QString& name) { return folder_->filePath(name); }

  QAction* PlotAction(const QString& text) {
    for (QAction* action : Graph().ui.imGraph->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }

 private slots:
  void init() {
    windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."});
    folder_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    windows_.reset();
    folder_.reset();
  }

  // The start values of the fields are those the command line starts from.
  void initialFieldsAreTheCommandLineDefaults() {
    QCOMPARE(Main().edBacteriaName->text(), QString::fromUtf8(kInitialBacteriaName));
    QCOMPARE(Main().edNutrientName->text(), QString::fromUtf8(kInitialNutrientName));
    QCOMPARE(Main().edBacteria->text(), QStringLiteral("0,0046"));
    QCOMPARE(Main().edNutrient->text(), QStringLiteral("0,6"));
    QCOMPARE(Main().edGrowthRate->text(), QStringLiteral("1,35"));
    QCOMPARE(Main().edHalfSaturation->text(), QStringLiteral("0,004"));
    QCOMPARE(Main().edYieldCoeff->text(), QStringLiteral("0,23"));
    QCOMPARE(Main().edMaintenance->text(), QStringLiteral("0,25"));
  }

  // The file has a decimal point although the fields have a decimal comma.
  void exportWritesWhatTheRunShows_data() {
    QTest::addColumn<bool>("perMinute");
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastLine");
    // The model's last biomass, which the animation's last frame shows as 0.
    QTest::newRow("hourly, with maintenance") << false << "0,25" << 45 << 1 << "0,0.0046,0.6"
                                              << "43,5.209958485154042e-06,0";
    QTest::newRow("per minute, with maintenance")
        << true << "0,25" << 2582 << 2
        << "0.016666666666666666,0.004683647902869757,0.5995529801324503"
        << "43,5.209958485154042e-06,0";
    QTest::newRow("hourly, no maintenance") << false << "0" << 10 << 1 << "0,0.0046,0.6"
                                            << "8,0.14313578728402646,0";
  }
  void exportWritesWhatTheRunShows() {
    QFETCH(bool, perMinute);
    QFETCH(QString, maintenance);
    QFETCH(int, lines);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, lastLine);
    Main().edMaintenance->setText(maintenance);
    const QString file = InFolder("run.csv");
    Dialogs().saveAnswers.push_back(file);
    Dialogs().fileTypeAnswers.push_back(1);
    (perMinute ? Main().mFileExportMinutes : Main().mFileExport)->trigger();

    QCOMPARE(Dialogs().shown.size(), 1u);
    QCOMPARE(Dialogs().shown.front().kind, QStringLiteral("save file"));
    QCOMPARE(Dialogs().shown.front().defaultText,
             QStringLiteral("Table for a spreadsheet in this computer's regional settings (*.csv);;"
                            "Plain CSV: decimal point, comma, English headers (*.csv)"));
    const QByteArray csv = ReadAll(file);
    QVERIFY(csv.endsWith("\r\n"));
    QList<QByteArray> records = csv.split('\n');
    QCOMPARE(records.takeLast(), QByteArray());
    QCOMPARE(records.size(), lines);
    for (const QByteArray& record : records) QVERIFY(record.endsWith('\r'));
    QCOMPARE(records[0], QByteArray("Time [h],Biomass N [g/l],Nutrient S [g/l]\r"));
    QCOMPARE(QString::fromLatin1(records[line].chopped(1)), text);
    QCOMPARE(QString::fromLatin1(records.last().chopped(1)), lastLine);
  }

  // The first file type, as the dialog offers it: the regional settings'
  // decimal comma, semicolons, and the culture above the table.
  void exportOffersTheSpreadsheetTableFirst() {
    Main().edBacteriaName->setText(QStringLiteral("Zymomonas mobilis"));
    Main().edNutrientName->setText(QStringLiteral("glucose"));
    const QString file = InFolder("run.csv");
    Dialogs().saveAnswers.push_back(file);
    Main().mFileExport->trigger();
    const QByteArray bytes = ReadAll(file);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));  // UTF-8 for every spreadsheet
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.mid(0, 11),
             (QStringList{QStringLiteral("Bacteria;Zymomonas mobilis"),
                          "Nutrient;glucose", "N0 [g/l];0,0046", "S0 [g/l];0,6", "r [1/h];1,35",
                          "a [g/l];0,004", QStringLiteral("γ;0,23"), "m [1/h];0,25", "",
                          "Time [h];Biomass N [g/l];Nutrient S [g/l]", "0;0,0046;0,6"}));
    QCOMPARE(lines.size(), 10 + 44 + 1);
    QCOMPARE(lines[10 + 43], QStringLiteral("43;5,209958485154042e-06;0"));
  }

  // As Start: the message box, and no file dialog.
  void exportChecksAsStartDoes_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no biomass") << "edBacteria"
                                << "0"
                                << "Initial bacteria biomass must be greater than 0!";
    QTest::newRow("negative maintenance")
        << "edMaintenance"
        << "-0,1"
        << "Maintenance energy must be greater than or equal to 0!";
    QTest::newRow("never ends") << "edMaintenance"
                                << "0,000000001"
                                << "The culture does not come to its end within 10000 hours!";
  }
  void exportChecksAsStartDoes() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    fKelvox->findChild<QLineEdit*>(field)->setText(text);
    Dialogs().saveAnswers.push_back(InFolder("run.csv"));
    Main().mFileExport->trigger();
    QCOMPARE(Dialogs().Texts("message"), QStringList{message});
    QCOMPARE(Dialogs().Texts("save file"), QStringList{});
    QVERIFY(!QFile::exists(InFolder("run.csv")));
  }

  // The lag and the end of the run shape the export as they shape Start's run:
  // each lag hour puts off the designed rows by an hour, an end cuts them.
  void exportFollowsTheRunSettings() {
    const auto clearSettings = qScopeGuard([] {
      QSettings settings(QStringLiteral("Kelvox"), QStringLiteral("kelvox"));
      settings.clear();
    });
    const auto exported = [this](const QString& name) {
      Dialogs().saveAnswers.push_back(InFolder(name));
      Dialogs().fileTypeAnswers.push_back(1);
      Main().mFileExport->trigger();
      return QString::fromLatin1(ReadAll(InFolder(name))).split(QStringLiteral("\r\n"));
    };
    const auto set = [this](QAction* item, const QString& answer) {
      Dialogs().inputAnswers.push_back(answer);
      item->trigger();
    };
    const auto values = [](const QString& record) { return record.section(',', 1); };
    const QStringList designed = exported("designed.csv");
    QCOMPARE(designed.size(), 46);  // the header, 0 to 43 h, the empty rest after the last CR LF

    set(Main().mSettingsLag, "2");
    const QStringList lagged = exported("lag.csv");
    QCOMPARE(lagged.size(), 48);
    for (int hour = 0; hour <= 2; ++hour) {
      QCOMPARE(lagged[hour + 1], QStringLiteral("%1,0.0046,0.6").arg(hour));
    }
    for (int hour = 1; hour <= 43; ++hour) {
      QCOMPARE(lagged[hour + 3].section(',', 0, 0), QString::number(hour + 2));
      QCOMPARE(values(lagged[hour + 3]), values(designed[hour + 1]));
    }

    set(Main().mSettingsLag, "0");
    set(Main().mSettingsEndAt, "20");
    const QStringList cut = exported("end.csv");
    QCOMPARE(cut.size(), 23);
    QCOMPARE(cut.mid(0, 22), designed.mid(0, 22));
    QVERIFY(cut[21].startsWith(QStringLiteral("20,0.001")));  // alive, not shown as 0
    QCOMPARE(Dialogs().Texts("message"), QStringList{});
  }

  void cancelledExportWritesNothing() {
    Main().mFileExport->trigger();
    QCOMPARE(Dialogs().Texts("save file").size(), 1);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{});
  }

  // A folder that cannot exist, since a file has its name: no rights are
  // needed for the test, which so holds also for root.
  void unwritableFolderGetsAClearBox() {
    QVERIFY(WriteFile(InFolder("notes.txt"), "a file, not a folder"));
    const QString file = InFolder("notes.txt/run.csv");
    Dialogs().saveAnswers.push_back(file);
    Main().mFileExport->trigger();
    QCOMPARE(Dialogs().Texts("error box"), QStringList{});
    QCOMPARE(Dialogs().shown.back().kind, QStringLiteral("message"));
    QCOMPARE(Dialogs().shown.back().caption, QStringLiteral("File not written"));
    QVERIFY2(Dialogs().shown.back().text.startsWith(
                 QStringLiteral("Could not write \"%1\": ").arg(file)),
             qPrintable(Dialogs().shown.back().text));
    QCOMPARE(ReadAll(InFolder("notes.txt")), QByteArray("a file, not a folder"));
  }

  // The file is replaced only once complete; one that cannot be replaced stays.
  void failedExportLeavesTheOldFile() {
    QVERIFY(QDir(folder_->path()).mkdir("run.csv"));
    Dialogs().saveAnswers.push_back(InFolder("run.csv"));
    Main().mFileExport->trigger();
    QCOMPARE(Dialogs().shown.back().caption, QStringLiteral("File not written"));
    QVERIFY(QFileInfo(InFolder("run.csv")).isDir());
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{});
  }

  // An existing FIFO chosen in the file dialog (after "replace it?") is
  // written into and stays a FIFO.
  void exportAndSaveIntoAFifo_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("export") << false << QByteArray("Time [h],Biomass N [g/l]");
    QTest::newRow("save image") << true << QByteArray("\x89PNG\r\n");
  }
  void exportAndSaveIntoAFifo() {
    QFETCH(bool, picture);
    QFETCH(QByteArray, start);
    const QString fifo = InFolder(picture ? "graph.png" : "run.csv");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    reader.start(QStringLiteral("cat"), {fifo});
    QVERIFY(reader.waitForStarted());
    Dialogs().saveAnswers.push_back(fifo);
    Dialogs().fileTypeAnswers.push_back(1);  // the plain table, whose header is known
    if (picture) {
      Main().btGraph->click();
      PlotAction("Save image...")->trigger();
    } else {
      Main().mFileExport->trigger();
    }
    QVERIFY(reader.waitForFinished(30000));
    QVERIFY(reader.readAllStandardOutput().startsWith(start));
    QCOMPARE(Dialogs().Texts("message"), QStringList{});
    QCOMPARE(FileKind(fifo), QStringLiteral("FIFO"));
  }

  // The designed controls keep their places: the commands live in the plot's
  // context menu and on keys.
  void plotOffersItsCommandsWithoutNewControls() {
    const QList<QAction*> actions = Graph().ui.imGraph->actions();
    QStringList texts;
    for (const QAction* action : actions) {
      texts << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    QCOMPARE(texts, (QStringList{"Save image... Ctrl+S", "Copy Ctrl+C", "Print... Ctrl+P"}));
    QCOMPARE(Graph().ui.imGraph->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(Graph().ui.btClose->geometry(), QRect(1056, 712, 94, 31));
    QCOMPARE(Graph().ui.imGraph->geometry(), QRect(10, 96, 1140, 600));
    QCOMPARE(Graph().ui.StaticText1->geometry(), QRect(10, 712, 390, 21));
  }

  // With the box of the save dialog ticked, the bitmap's very pixels; else the
  // same pixels below the window's title and model line.
  void savedPngIsTheBitmap_data() {
    QTest::addColumn<bool>("plotOnly");
    QTest::newRow("with the title and the model line") << false;
    QTest::newRow("plot only") << true;
  }
  void savedPngIsTheBitmap() {
    QFETCH(bool, plotOnly);
    Main().btGraph->click();
    const QString file = InFolder("graph.png");
    Dialogs().saveAnswers.push_back(file);
    Dialogs().optionAnswers.push_back(plotOnly);
    PlotAction("Save image...")->trigger();
    QCOMPARE(Dialogs().shown.back().kind, QStringLiteral("save file"));
    QCOMPARE(Dialogs().shown.back().defaultText,
             QStringLiteral("PNG image (*.png);;SVG drawing (*.svg)"));
    QCOMPARE(Dialogs().shown.back().option,
             QStringLiteral("Plot only, without the title and the model line"));
    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QImage& bitmap = Graph().bmGraph;
    QCOMPARE(saved.size(), plotOnly ? QSize(1140, 600) : QSize(1140, 686));
    QVERIFY(saved.copy(0, saved.height() - 600, 1140, 600) == bitmap);
    if (plotOnly) return;
    // The window's title and model line: the very pixels of their labels'
    // texts, each where it lies above the plot in the window.
    for (QLabel* label : {Graph().ui.stTitle, Graph().ui.stMonod}) {
      QImage drawn(label->size(), QImage::Format_RGB32);
      drawn.fill(Qt::white);
      label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
      const QRect place(label->pos() - Graph().ui.stTitle->pos(), label->size());
      QVERIFY2(saved.copy(place) == drawn, qPrintable(label->objectName()));
    }
  }

  // Written from the plot's display list: the same texts, one path per curve.
  void savedSvgIsTheSamePlot_data() {
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<QStringList>("valueLabels");
    QTest::newRow("with maintenance") << "0,25" << QStringList{"125,84", "150,00", "5,00"};
    QTest::newRow("no maintenance") << "0" << QStringList{"150,00", "5,00"};
  }
  void savedSvgIsTheSamePlot() {
    QFETCH(QString, maintenance);
    QFETCH(QStringList, valueLabels);
    Main().edMaintenance->setText(maintenance);
    Main().btGraph->click();
    const QString file = InFolder("graph.SVG");
    Dialogs().saveAnswers.push_back(file);
    PlotAction("Save image...")->trigger();

    const SvgReading reading = ReadSvg(ReadAll(file));
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.rootName, QStringLiteral("svg"));
    QCOMPARE(reading.viewBox, QStringLiteral("0 0 1140 686"));
    for (const QString& text :
         QStringList{Graph().ui.stTitle->text(), Graph().ui.stMonod->text(),
                     "Time [h]", "Bacteria (*)", "Nutrient (*)", "2"}) {
      QVERIFY2(reading.texts.contains(text), qPrintable(text));
    }
    QStringList values;
    for (const QString& text : reading.texts) {
      if (text.contains(QLatin1Char(',')) && text != Graph().ui.stMonod->text()) values << text;
    }
    values.sort();  // in the order of their characters
    QCOMPARE(values, valueLabels);
    QCOMPARE(reading.paths, 2);
  }

  // Drawn by rsvg-convert, the SVG shows the bitmap's curves and texts where
  // the bitmap has them, and nothing of those colours elsewhere. The drawing
  // of another culture's plot does not pass.
  void svgDrawsAsTheBitmap_data() {
    QTest::addColumn<QString>("drawnMaintenance");
    QTest::addColumn<bool>("same");
    QTest::newRow("the same plot") << "0,25" << true;
    QTest::newRow("another culture's plot") << "0,1" << false;
  }
  void svgDrawsAsTheBitmap() {
    QFETCH(QString, drawnMaintenance);
    QFETCH(bool, same);
    Main().edMaintenance->setText(drawnMaintenance);
    Main().btGraph->click();
    Dialogs().saveAnswers.push_back(InFolder("graph.svg"));
    PlotAction("Save image...")->trigger();
    Main().edMaintenance->setText(QStringLiteral("0,25"));
    Main().btGraph->click();

    const QImage bitmap = GraphImage(Graph(), PictureContents::kWithTitles);
    const QImage drawn = RenderedByRsvg(ReadAll(InFolder("graph.svg")), bitmap.size());
    QVERIFY2(!drawn.isNull(), "rsvg-convert (Debian's librsvg2-bin) could not draw the SVG");
    // Red: the biomass curve, which another culture draws elsewhere.
    for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)}) {
      const double bitmapInSvg = Covered(bitmap, Pure, drawn, Near, colour);
      const double svgInBitmap = Covered(drawn, Near, bitmap, Near, colour);
      const bool matches = bitmapInSvg > 0.99 && svgInBitmap > 0.99;
      const QString shares = QStringLiteral("colour %1: %2 of the bitmap's pixels in the SVG, %3 "
                                            "of the SVG's in the bitmap")
                                 .arg(colour, 0, 16)
                                 .arg(bitmapInSvg)
                                 .arg(svgInBitmap);
      if (same || colour == qRgb(255, 0, 0)) QVERIFY2(matches == same, qPrintable(shares));
    }
  }

  void otherExtensionIsRefused() {
    Main().btGraph->click();
    Dialogs().saveAnswers.push_back(InFolder("graph.jpg"));
    PlotAction("Save image...")->trigger();
    QCOMPARE(Dialogs().Texts("message"), QStringList{"The file name must end in .png or .svg."});
    QVERIFY(!QFile::exists(InFolder("graph.jpg")));
  }

  void copyPutsThePictureOnTheClipboard() {
    Main().btGraph->click();
    QGuiApplication::clipboard()->clear();
    PlotAction("Copy")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QVERIFY(copied == GraphImage(Graph(), PictureContents::kWithTitles));
    QVERIFY(copied.copy(0, 86, 1140, 600) == Graph().bmGraph);
  }

  void printWritesAPdfThroughThePrintDialog() {
    Main().btGraph->click();
    const QString pdf = InFolder("graph.pdf");
    Dialogs().printAnswers.push_back(pdf);
    PlotAction("Print...")->trigger();
    QCOMPARE(Dialogs().shown.back().kind, QStringLiteral("print"));
    QCOMPARE(Dialogs().shown.back().caption, QStringLiteral("Bacteria growth"));
    const QByteArray document = ReadAll(pdf);
    QVERIFY(document.startsWith("%PDF-"));
    QCOMPARE(document.count("/Type /Page\n") + document.count("/Type /Page\r"), 1);
    QVERIFY(document.size() > 2000);
  }

  // The printer gets the display list itself: on a page of the bitmap's size
  // it paints the bitmap's very pixels; on a larger page the plot grows to
  // the page's width, its aspect kept, and leaves the rest of the page white.
  void printPaintsTheDisplayList() {
    Main().btGraph->click();
    const QImage bitmap = GraphImage(Graph(), PictureContents::kWithTitles);
    const PlotPicture printed = GraphPicture(Graph(), PictureContents::kWithTitles);
    const auto onPage = [&printed](QSize page) {
      QImage image(page, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      PaintPlotOnPage(painter, printed, QSizeF(page));
      return image;
    };
    QVERIFY(onPage(bitmap.size()) == bitmap);

    const QImage page = onPage(QSize(3 * 1140, 3000));  // 3 times the picture's width
    const QImage grown = bitmap.scaled(bitmap.size() * 3);
    const QImage plotOnPage = page.copy(0, 0, grown.width(), grown.height());
    const double share = Covered(grown, Pure, plotOnPage, Pure, qRgb(255, 0, 0));
    QVERIFY2(share > 0.9, qPrintable(QString::number(share)));
    QImage white(page.width(), page.height() - grown.height(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(page.copy(0, grown.height(), white.width(), white.height()) == white);
  }

  // Qt's own dialogs behind the seam: a name typed without an extension takes
  // that of the first file type, Cancel gives nothing, and so does a cancelled
  // print dialog.
  void qtDialogsBehindTheSeam() {
    InstallDialogs(nullptr);
    QStringList extensions;
    const auto answer = [this, &extensions](bool accept) {
      QTimer::singleShot(0, [this, &extensions, accept] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        extensions << dialog->defaultSuffix();
        dialog->selectFile(InFolder("notes"));
        QDialog* box = dialog;  // accept() is public on QDialog
        accept ? box->accept() : box->reject();
      });
    };
    const QString filters = QStringLiteral("PNG image (*.png);;SVG drawing (*.svg)");
    answer(true);
    const std::optional<QString> named =
        CurrentDialogs().SaveFile("Save image", InFolder("kelvox-graph.png"), filters);
    answer(false);
    const std::optional<QString> cancelled =
        CurrentDialogs().SaveFile("Save image", InFolder("kelvox-graph.png"), filters);
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
      }
    });
    QPrinter printer;
    const bool printed = CurrentDialogs().SetUpPrinter(printer);
    InstallDialogs(&Dialogs());

    QCOMPARE(extensions, (QStringList{"png", "png"}));
    QCOMPARE(named, std::optional<QString>(InFolder("notes.png")));
    QCOMPARE(cancelled, std::nullopt);
    QVERIFY(!printed);
  }

  void cancelledPrintPrintsNothing() {
    Main().btGraph->click();
    Dialogs().printAnswers.push_back(std::nullopt);
    PlotAction("Print...")->trigger();
    QCOMPARE(Dialogs().shown.back().kind, QStringLiteral("print"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{});
  }
};

QTEST_MAIN(DataOutTest)
#include "data_out_test.moc"
