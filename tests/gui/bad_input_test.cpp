// Bad input end to end, through the real main window: what is typed or loaded,
// the box that must come, and that nothing else changed. None may crash or
// hang; each gets its clear message.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/kelvox_main.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"

using namespace kelvox;

namespace {

// What a user sees of the main window: the eight fields, the four read-outs,
// the two run buttons, the timer and the pictures.
struct WindowState {
  QStringList fields;
  QStringList readOuts;
  QStringList buttons;
  bool timerActive;
  int visiblePictures;

  static WindowState Of(const TfKelvox& w) {
    const Ui::TfKelvox& ui = w.ui;
    return {{ui.edBacteriaName->text(), ui.edBacteria->text(), ui.edNutrientName->text(),
             ui.edNutrient->text(), ui.edGrowthRate->text(), ui.edHalfSaturation->text(),
             ui.edYieldCoeff->text(), ui.edMaintenance->text()},
            {ui.edSimTime->text(), ui.edSimBacteria->text(), ui.edSimBacteriaDiff->text(),
             ui.edSimNutrient->text()},
            {ui.btStart->text(), QString::number(ui.btStart->isEnabled()), ui.btPause->text(),
             QString::number(ui.btPause->isEnabled())},
            w.tiBacteria.isActive(),
            TfKelvoxProbe::VisiblePictures(w)};
  }

  bool operator==(const WindowState&) const = default;
};

QLineEdit* Field(const QString& name) { return fKelvox->findChild<QLineEdit*>(name); }

QString LongNumber() { return QStringLiteral("0,") + QString(298, QLatin1Char('1')); }

}  // namespace

class BadInputTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramWindows> windows_;
  FakeDialogs& Dialogs() { return windows_->dialogs; }

  // The one box a failed command showed (besides an open-file dialog): its
  // kind and the start of its text.
  void ExpectOneBox(const QString& kind, const QString& text) {
    std::vector<FakeDialogs::Shown> boxes;
    for (const auto& shown : Dialogs().shown) {
      if (shown.kind != "open file") boxes.push_back(shown);
    }
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].kind, kind);
    QVERIFY2(boxes[0].text.startsWith(text), qPrintable(boxes[0].text));
  }

 private slots:
  void init() { windows_ = std::make_unique<ProgramWindows>(NumberSeparators{",", "."}); }
  void cleanup() { windows_.reset(); }

  // Start with one field holding a bad text: the box, and the window as before.
  void typedTextsStopStart_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString invalidOperation = "Invalid floating point operation.";
    const auto notAFloat = [](const QString& text) {
      return "\"" + text + "\" is an invalid float.";
    };
    const QStringList numberFields{"edBacteria",       "edNutrient",   "edGrowthRate",
                                   "edHalfSaturation", "edYieldCoeff", "edMaintenance"};
    const QString nul = QString(QChar(0));
    // Texts that are no number in any field.
    for (const QString& field : numberFields) {
      for (const QString& text :
           {QStringLiteral(" "), QStringLiteral("1,5,5"), QStringLiteral("0x10"), LongNumber(),
            "1" + nul + "5", QStringLiteral("1\x01") + "5", QStringLiteral("1.5")}) {
        QTest::newRow(qPrintable(field + " " + text.left(12).toUtf8().toHex()))
            << field << text << "error box" << notAFloat(QString(text).replace(nul, QChar(0xFFFD)));
      }
      QTest::newRow(qPrintable(field + " nan")) << field << "nan"
                                                << "error box" << invalidOperation;
    }
    const QString message = "message";
    QTest::newRow("edBacteria empty")
        << "edBacteria"
        << "" << message << "Initial bacteria biomass must be greater than 0!";
    QTest::newRow("edNutrient empty")
        << "edNutrient"
        << "" << message << "Initial nutrient concentration must be greater than 0!";
    QTest::newRow("edGrowthRate empty")
        << "edGrowthRate"
        << "" << message << "Bacteria growth rate must be greater than 0!";
    QTest::newRow("edHalfSaturation empty")
        << "edHalfSaturation"
        << "" << message << "Half-saturation constant must be greater than 0!";
    QTest::newRow("edBacteria -inf")
        << "edBacteria"
        << "-inf" << message << "Initial bacteria biomass must be greater than 0!";
    QTest::newRow("edNutrient -inf")
        << "edNutrient"
        << "-inf" << message << "Initial nutrient concentration must be greater than 0!";
    QTest::newRow("edGrowthRate -inf")
        << "edGrowthRate"
        << "-inf" << message << "Bacteria growth rate must be greater than 0!";
    QTest::newRow("edHalfSaturation -inf")
        << "edHalfSaturation"
        << "-inf" << message << "Half-saturation constant must be greater than 0!";
    QTest::newRow("edYieldCoeff -inf")
        << "edYieldCoeff"
        << "-inf" << message << "Growth yield coefficient must be greater than 0!";
    QTest::newRow("edMaintenance -inf")
        << "edMaintenance"
        << "-inf" << message << "Maintenance energy must be greater than or equal to 0!";
    // Infinite values pass the checks; the model then meets inf - inf or inf / inf.
    QTest::newRow("edBacteria 1e999") << "edBacteria"
                                      << "1e999"
                                      << "error box" << invalidOperation;
    QTest::newRow("edNutrient 1e999") << "edNutrient"
                                      << "1e999"
                                      << "error box" << invalidOperation;
    QTest::newRow("edGrowthRate 1e999") << "edGrowthRate"
                                        << "1e999"
                                        << "error box" << invalidOperation;
    QTest::newRow("edMaintenance 1e999") << "edMaintenance"
                                         << "1e999"
                                         << "error box" << invalidOperation;
    // With no nutrient used the culture grows without end until N overflows.
    QTest::newRow("edYieldCoeff 1e999") << "edYieldCoeff"
                                        << "1e999"
                                        << "error box"
                                        << "Floating point overflow.";
  }

  void typedTextsStopStart() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    Field(field)->setText(text);
    const WindowState before = WindowState::Of(*fKelvox);
    fKelvox->ui.btStart->click();
    ExpectOneBox(kind, message);
    QVERIFY(WindowState::Of(*fKelvox) == before);
  }

  // Extreme values that are numbers: each gets a clear message or a run, and
  // none hangs.
  void extremeParameterSets_data() {
    QTest::addColumn<QStringList>("fields");  // N0, S0, r, a, gamma, m
    QTest::addColumn<QString>("kind");        // "" when the run starts
    QTest::addColumn<QString>("message");
    const QString limit = "The culture does not come to its end within 10000 hours!";
    QTest::newRow("tiny maintenance")
        << QStringList{"0,0046", "0,6", "1,35", "0,004", "0,23", "1e-9"} << "message" << limit;
    QTest::newRow("tiny rate, no maintenance")
        << QStringList{"0,0046", "0,6", "1e-300", "0,004", "0,23", "0"} << "message" << limit;
    QTest::newRow("huge rate") << QStringList{"0,0046", "0,6", "1e300", "0,004", "0,23", "0,25"}
                               << ""
                               << "";
    QTest::newRow("subnormal half-saturation")
        << QStringList{"0,0046", "0,6", "1,35", "1e-320", "0,23", "0,25"} << ""
        << "";
    QTest::newRow("subnormal yield")
        << QStringList{"0,0046", "0,6", "1,35", "0,004", "1e-320", "0,25"} << "error box"
        << "Floating point overflow.";
    QTest::newRow("largest biomass")
        << QStringList{"1e308", "0,6", "1,35", "0,004", "0,23", "0,25"} << "error box"
        << "Floating point overflow.";
    QTest::newRow("infinite half-saturation, no growth")
        << QStringList{"0,0046", "0,6", "1,35", "inf", "0,23", "0,25"} << ""
        << "";
  }

  void extremeParameterSets() {
    QFETCH(QStringList, fields);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QStringList names{"edBacteria",       "edNutrient",   "edGrowthRate",
                            "edHalfSaturation", "edYieldCoeff", "edMaintenance"};
    for (int i = 0; i < names.size(); ++i) Field(names[i])->setText(fields[i]);
    const WindowState before = WindowState::Of(*fKelvox);
    fKelvox->ui.btStart->click();
    if (kind.isEmpty()) {
      QVERIFY(Dialogs().shown.empty());
      QCOMPARE(fKelvox->ui.btStart->text(), QStringLiteral("Stop"));
      // The whole run plays without a fault.
      for (int tick = 0; fKelvox->ui.btStart->isEnabled() && tick < 20000; ++tick) {
        fKelvox->tiBacteriaTimer();
      }
      QVERIFY(Dialogs().shown.empty());
      QVERIFY(!fKelvox->ui.btStart->isEnabled());
    } else {
      ExpectOneBox(kind, message);
      QVERIFY(WindowState::Of(*fKelvox) == before);
    }
  }

  void longNameRunsAndTitlesTheGraph() {
    const QString name(10000, QLatin1Char('x'));
    fKelvox->ui.edBacteriaName->setText(name);
    fKelvox->ui.btStart->click();
    QVERIFY(Dialogs().shown.empty());
    QCOMPARE(fKelvox->ui.btStart->text(), QStringLiteral("Stop"));
    QCOMPARE(TfKelvoxProbe::sBacteriaName(*fKelvox).size(), size_t{10000});
    fKelvox->ui.btGraph->click();
    QVERIFY(Dialogs().shown.empty());
    QVERIFY(fKelvoxG->ui.stTitle->text().contains(name));
  }

  // Every character of the name reaches the graph's title, the NUL and those
  // after it too.
  void nameWithControlCharactersIsKept() {
    const QString name = QStringLiteral("E.\x01 coli\t") + QChar(0) + "x";
    fKelvox->ui.edBacteriaName->setText(name);
    fKelvox->ui.btGraph->click();
    QVERIFY(Dialogs().shown.empty());
    QVERIFY(fKelvoxG->isVisible());
    QCOMPARE(fKelvoxG->ui.stTitle->text(),
             QString::fromUtf8("Growth of \u2068") + name +
                 QString::fromUtf8("\u2069 on \u2068glucose at 37 ºC\u2069."));
  }

  // Sample files that are no sample: loading them is no error unless they
  // cannot be read, and the fields show what the reader made of them.
  void loadedFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");     // first line of the error box, or ""
    QTest::addColumn<QString>("growthRate");  // the rate field after loading
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 7919) % 256));
    QTest::newRow("empty") << QByteArray() << ""
                           << "1,35";
    QTest::newRow("binary") << binary << ""
                            << "1,35";
    QTest::newRow("5 MB, no line end") << QByteArray(5 * 1024 * 1024, 'x') << ""
                                       << "1,35";
    QTest::newRow("5 MB rate line") << "R=" + QByteArray(5 * 1024 * 1024, '1') << ""
                                    << "0";
    QTest::newRow("beyond 16 MiB")
        << QByteArray(16 * 1024 * 1024 + 1, 'x') << "File is larger than 16 MiB."
        << "1,35";
  }

  void loadedFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, growthRate);
    QTemporaryDir folder;
    const QString path = folder.filePath("sample.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    fKelvox->ui.btStart->click();  // a run sets the growth rate of the run state to 1.35
    fKelvox->ui.mFileNew->trigger();
    const WindowState before = WindowState::Of(*fKelvox);
    Dialogs().fileAnswers.push_back(path);
    fKelvox->ui.btSamples->click();
    QCOMPARE(fKelvox->ui.edGrowthRate->text(), growthRate);
    if (message.isEmpty()) {
      QCOMPARE(Dialogs().Texts("error box").size(), 0);
    } else {
      ExpectOneBox("error box", message);
      QVERIFY(WindowState::Of(*fKelvox) == before);
    }
  }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
