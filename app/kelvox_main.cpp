#include "app/kelvox_main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QShortcut>

#include "app/display_size_menu.h"
#include "app/language_menu.h"
#include "app/run_data_export.h"
#include "app/series_arrays.h"
#include "app/stored_run_options.h"
#include "app/support/accessibility.h"
#include "app/support/command_wiring.h"
#include "app/support/culture_pictures.h"
#include "app/support/dialogs.h"
#include "app/support/field_colour.h"
#include "app/support/field_text.h"
#include "app/support/font_pixel_sizes.h"
#include "app/support/keyboard.h"
#include "app/support/label_fitting.h"
#include "app/support/unavailable_button.h"
#include "base/invalid_data_error.h"
#include "help/about_notice.h"
#include "params/rules/initial_values.h"
#include "params/rules/input_box_text.h"
#include "params/rules/interval_setting.h"
#include "params/rules/number_text.h"

namespace kelvox {

TfKelvox* fKelvox = nullptr;

TfKelvox::TfKelvox(QWidget* parent) : QMainWindow(parent) {
  {
    const FontPixelSizes fonts(*this);
    ui.setupUi(this);
  }
  // System menu and minimise button, no maximise: the layout has a fixed size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(property("designPosition").toPoint());
  FitLabelsToTheirTexts(*this);
  tiBacteria.setInterval(kFirstFrameInterval);
  pnAbout = std::make_unique<AboutNotice>(QCoreApplication::translate("Kelvox", "Bacteria Growth."),
                                          QColor(255, 255, 220));
  ConnectCommands();
  AssignMainWindowKeys(this, ui);
  // Start and Pause follow the run; Pause has nothing to pause before the
  // first one.
  SetAvailable(ui.btStart, true);
  SetAvailable(ui.btPause, false);
  InstallAccessibleInterfaces();
  DescribeMainWindow(ui);
  ui.Label15->setToolTip(BiomassChangeExplanation());
  ui.edSimBacteriaDiff->setToolTip(BiomassChangeExplanation());
  Guarded([this] { FormCreate(); });
  SetRunOptions(StoredRunOptions());
}

TfKelvox::~TfKelvox() = default;

void TfKelvox::ConnectCommands() {
  ConnectMenuItem(ui.mFileNew, this, &TfKelvox::mFileNewClick);
  ConnectMenuItem(ui.mFileReset, this, &TfKelvox::mFileResetClick);
  ConnectMenuItem(ui.mFileExit, this, &TfKelvox::mFileExitClick);
  ConnectMenuItem(ui.mSettingsMaintenance0, this, &TfKelvox::mSettingsMaintenance0Click);
  ConnectMenuItem(ui.mSettingsTimeAuto, this, &TfKelvox::mSettingsTimeAutoClick);
  ConnectMenuItem(ui.mSettingsTimeCustom, this, &TfKelvox::mSettingsTimeCustomClick);
  ConnectMenuItem(ui.mSettingsEndAt, this, &TfKelvox::mSettingsEndAtClick);
  ConnectMenuItem(ui.mSettingsLag, this, &TfKelvox::mSettingsLagClick);
  ConnectMenuItem(ui.mHelpBacteria, this, &TfKelvox::mHelpBacteriaClick);
  ConnectMenuItem(ui.mHelpHelp, this, &TfKelvox::mHelpHelpClick);
  ConnectMenuItem(ui.mHelpSample, this, &TfKelvox::mHelpSampleClick);
  ConnectMenuItem(ui.mHelpAbout, this, &TfKelvox::mHelpAboutClick);
  ConnectClick(ui.btStart, this, &TfKelvox::btStartClick);
  ConnectClick(ui.btPause, this, &TfKelvox::btPauseClick);
  ConnectClick(ui.btSamples, this, &TfKelvox::btSamplesClick);
  ConnectClick(ui.btGraph, this, &TfKelvox::btGraphClick);
  connect(&tiBacteria, &QTimer::timeout, this, [this] {
    Guarded([this] {
      try {
        tiBacteriaTimer();
      } catch (...) {
        // A frame that fails would fail again at every tick, and the ticks go
        // on while the error box is open: the run stops as Stop stops it
        // before the box shows.
        StopRun();
        throw;
      }
    });
  });
  auto* readOutKey = new QShortcut(ReadOutKey(), this);
  connect(readOutKey, &QShortcut::activated, this, [this] { SpeakReadOuts(); });
  ConnectGrowthHint();
  // The features of their own, children of the window.
  new RunDataExport(*this, ui, runOptions);
  new LanguageMenu(*this, ui);
  displaySizeMenu = new DisplaySizeMenu(*this, ui);
}

void TfKelvox::FormCreate() {
  // Created after the designed controls, so the pictures lie over them.
  imCulture = new CulturePictures(ui.shCulture, *ui.imBacteria);
  aTime.clear();
  aBacteria.clear();
  aNutrient.clear();
  iInterval = 1000;
  WriteInitialNumbers();
}

// The designed texts carry a decimal comma; written in the user's own notation
// they can be read back in every locale.
void TfKelvox::WriteInitialNumbers() {
  const auto write = [](QLineEdit* field, double value) {
    ShowFieldText(field, QString::fromStdString(GeneralNumberText(value)));
  };
  const GrowthParameters& p = kInitialParameters;
  write(ui.edBacteria, p.N0);
  write(ui.edNutrient, p.S0);
  write(ui.edGrowthRate, p.r);
  write(ui.edHalfSaturation, p.a);
  write(ui.edYieldCoeff, p.gamma);
  write(ui.edMaintenance, p.m);
}

void TfKelvox::mFileNewClick() {
  ui.edSimTime->clear();
  ui.edSimBacteria->clear();
  ui.edSimBacteriaDiff->clear();
  SetFieldColour(ui.edSimBacteriaDiff, FieldColour::kDefault);
  ui.edSimNutrient->clear();
  imCulture->ShowFirst(0);
  // A run still playing must not fill the read-outs again after New.
  tiBacteria.stop();
  SetCaption(ui.btStart, QCoreApplication::translate("TfKelvox", "Start"));
  SetAvailable(ui.btStart, true);
  SetCaption(ui.btPause, QCoreApplication::translate("TfKelvox", "Pause"));
  SetAvailable(ui.btPause, false);
  ui.btStart->setFocus();
}

void TfKelvox::mFileExitClick() { close(); }

void TfKelvox::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // Closing the main window ends the program, even with other windows open.
  if (event->isAccepted()) QCoreApplication::quit();
}

void TfKelvox::mSettingsMaintenance0Click() {
  ui.mSettingsMaintenance0->setChecked(!ui.mSettingsMaintenance0->isChecked());
}

void TfKelvox::mSettingsTimeAutoClick() {
  ui.mSettingsTimeAuto->setChecked(true);
  ui.mSettingsTimeCustom->setChecked(false);
  iInterval = 1000;
}

void TfKelvox::mSettingsTimeCustomClick() {
  ui.mSettingsTimeAuto->setChecked(false);
  ui.mSettingsTimeCustom->setChecked(true);
  const QString defaultText = QString::fromStdString(GeneralNumberText(iInterval / 1000.0));
  const InputBoxText box = IntervalBoxText();
  const QString text = CurrentDialogs().InputBox(QString::fromStdString(box.caption),
                                                 QString::fromStdString(box.prompt), defaultText);
  if (text.isEmpty()) return;
  int32_t interval = iInterval;
  const std::string error = IntervalFromSecondsText(text.toStdString(), interval);
  if (!error.empty()) throw InvalidDataError(error);
  iInterval = interval;
}

}  // namespace kelvox
