// Every window in every language: no label or button text wider than its
// control, and the texts really are those of the language.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <map>
#include <string>

#include "app/kelvox_main.h"
#include "app/rules/label_widening.h"
#include "app/rules/step_error.h"
#include "app/support/translations.h"
#include "graph/kelvox_graph.h"
#include "gui_test_support.h"
#include "help/kelvox_help.h"
#include "model/growth_outlook.h"

namespace kelvox {

namespace {

// The room a label's text has: its contents rectangle less the margin and indent.
int LabelRoom(const QLabel& label) {
  return label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
}

// The room a push button leaves its caption: what the style keeps for the
// bevel and padding is taken off, as the button itself lays out its text.
int ButtonRoom(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QSize padding =
      button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button);
  return button.width() - padding.width();
}

// A caption that ends where its read-out or bar begins keeps a gap before it,
// so that the two do not read as one: the designed English captions may fill
// their labels, a translation wider than its English caption may not.
int GapBefore(const QLabel& label) {
  if (label.alignment() & Qt::AlignRight) return 0;
  const QRect place = label.geometry();
  for (const QObject* child : label.parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling == nullptr || sibling == &label || qobject_cast<const QLabel*>(sibling) ||
        sibling->isHidden()) {
      continue;
    }
    const QRect other = sibling->geometry();
    if (other.left() > place.right() && other.left() <= place.right() + 1 + kLabelGap &&
        other.top() <= place.bottom() && other.bottom() >= place.top()) {
      return kLabelGap;
    }
  }
  return 0;
}

// The widths of the English captions, by label.
using CaptionWidths = std::map<QString, int>;

// "window/control: text (needed > room)" for a label whose text does not fit,
// so that a failure says what to shorten.
QStringList LabelThatDoesNotFit(const QWidget& window, const QLabel& label,
                                const CaptionWidths& english) {
  if (label.text().isEmpty() || label.wordWrap() || !label.pixmap().isNull()) return {};
  const int width = label.fontMetrics().horizontalAdvance(label.text());
  const auto designed = english.find(label.objectName());
  const bool wider = designed == english.end() || width > designed->second;
  const int needed = width + (wider ? GapBefore(label) : 0);
  if (needed <= LabelRoom(label)) return {};
  return {QStringLiteral("%1/%2: \"%3\" (%4 > %5)")
              .arg(window.objectName(), label.objectName(), label.text())
              .arg(needed)
              .arg(LabelRoom(label))};
}

// Every label and button text of a window that does not fit.
QStringList TextsThatDoNotFit(const QWidget& window, const QStringList& extraButtonTexts,
                              const CaptionWidths& english) {
  QStringList faults;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    faults << LabelThatDoesNotFit(window, *label, english);
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    QStringList texts{button->text()};
    if (button->objectName() == QLatin1String("btStart") ||
        button->objectName() == QLatin1String("btPause")) {
      texts << extraButtonTexts;
    }
    for (const QString& text : texts) {
      const QString shown = QString(text).remove(QLatin1Char('&'));
      if (shown.isEmpty()) continue;
      const int needed = button->fontMetrics().horizontalAdvance(shown);
      if (needed > ButtonRoom(*button)) {
        faults << QStringLiteral("%1/%2: \"%3\" (%4 > %5)")
                      .arg(window.objectName(), button->objectName(), shown)
                      .arg(needed)
                      .arg(ButtonRoom(*button));
      }
    }
  }
  return faults;
}

// The hint at the top of the culture is empty when the window opens: each of
// its texts in turn.
QStringList GrowthHintsThatDoNotFit(TfKelvox& window) {
  QStringList faults;
  for (const GrowthOutlook outlook :
       {GrowthOutlook::kRateNotAboveMaintenance, GrowthOutlook::kNutrientTooLowForMaintenance}) {
    window.ui.laGrowthHint->setText(QString::fromStdString(GrowthHintText(outlook)));
    faults << LabelThatDoesNotFit(window, *window.ui.laGrowthHint, {});
  }
  // The step's hint with numbers as wide as they come: r = 20 is off by 35 %.
  const GrowthParameters fast{0.0046, 0.6, 20.0, 0.004, 0.23, 0.25};
  window.ui.laGrowthHint->setText(QString::fromStdString(StepErrorHintText(0.35, fast)));
  faults << LabelThatDoesNotFit(window, *window.ui.laGrowthHint, {});
  window.ui.laGrowthHint->clear();
  return faults;
}

}  // namespace

class TranslationFitTest : public QObject {
  Q_OBJECT

  CaptionWidths english_;

 private slots:
  void initTestCase() {
    ProgramWindows windows;
    for (QWidget* window : {static_cast<QWidget*>(fKelvox), static_cast<QWidget*>(fKelvoxG),
                            static_cast<QWidget*>(fKelvoxH)}) {
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        english_[label->objectName()] = label->fontMetrics().horizontalAdvance(label->text());
      }
    }
  }

  void textsFitTheirControls_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
    QTest::newRow("French") << "fr";
  }

  void textsFitTheirControls() {
    QFETCH(QString, language);
    const Translations translations(language.toStdString());
    ProgramWindows windows;
    // The captions the run buttons take during a run, in this language.
    const QStringList runCaptions{QCoreApplication::translate("TfKelvox", "Stop"),
                                  QCoreApplication::translate("TfKelvox", "Resume")};
    QStringList faults;
    for (QWidget* window : {static_cast<QWidget*>(fKelvox), static_cast<QWidget*>(fKelvoxG),
                            static_cast<QWidget*>(fKelvoxH)}) {
      window->ensurePolished();
      faults << TextsThatDoNotFit(*window, runCaptions, english_);
    }
    faults << GrowthHintsThatDoNotFit(*fKelvox);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The windows show the language asked for, not the source texts.
    QCOMPARE(fKelvox->ui.btSamples->text() == QLatin1String("Samples"),
             language == QLatin1String("en"));
  }

  // Each language places the mark after an invalid-data message: French with
  // a narrow no-break space before it, Spanish after its own opening mark.
  void invalidDataMarkFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << "en" << "Initial bacteria biomass must be greater than 0!";
    QTest::newRow("French") << "fr"
                            << QStringLiteral(
                                   "La biomasse bactérienne initiale doit être supérieure à "
                                   "0\u202f!");
    QTest::newRow("Spanish") << "es"
                             << QStringLiteral("¡La biomasa inicial de bacterias debe ser mayor "
                                               "que 0!");
  }

  void invalidDataMarkFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, message);
    const Translations translations(language.toStdString());
    ProgramWindows windows;
    fKelvox->ui.edBacteria->setText(QStringLiteral("0"));
    fKelvox->ui.btStart->click();
    QCOMPARE(windows.dialogs.Texts(QStringLiteral("message")), QStringList{message});
  }
};

}  // namespace kelvox

QTEST_MAIN(kelvox::TranslationFitTest)
#include "translation_fit_test.moc"
