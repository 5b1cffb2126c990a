#include "app/startup/window_set.h"

#include <QCoreApplication>
#include <QDir>

#include "app/kelvox_main.h"
#include "app/series_arrays.h"
#include "app/startup/program_identity.h"
#include "app/support/accessibility.h"
#include "app/support/dialogs.h"
#include "app/support/settings_file.h"
#include "graph/kelvox_graph.h"
#include "help/kelvox_help.h"

// The pictures are built into the static library; its resources must be
// registered by name, since nothing else refers to them.
static void RegisterResources() { Q_INIT_RESOURCE(kelvox); }

namespace kelvox {

namespace {

// Once a run of the program: the choices still hold until it ends.
void TellSettingsNotSaved(const QString& fileName) {
  CurrentDialogs().ShowErrorMessage(
      QCoreApplication::translate("Kelvox", "Settings not saved"),
      QCoreApplication::translate("Kelvox",
                                  "Your settings cannot be saved in \"%1\". The choices you "
                                  "make hold until Kelvox ends.")
          .arg(QDir::toNativeSeparators(fileName)));
}

}  // namespace

void CreateWindows() {
  // Before the first control: with a screen reader listening, building a
  // window already tells it about its controls, and Qt keeps the description
  // it makes first.
  InstallAccessibleInterfaces();
  RegisterResources();
  OnSettingsNotSaved(TellSettingsNotSaved);
  fKelvox = new TfKelvox;
  SetProgramIconOncePainted(*fKelvox);
  fKelvoxG = new TfKelvoxG;
  fKelvoxH = new TfKelvoxH;
}

void DestroyWindows() {
  OnSettingsNotSaved(nullptr);
  delete fKelvoxH;
  delete fKelvoxG;
  delete fKelvox;
  fKelvoxH = nullptr;
  fKelvoxG = nullptr;
  fKelvox = nullptr;
  for (auto* series : {&aTime, &aBacteria, &aNutrient}) {
    series->clear();
    series->shrink_to_fit();
  }
}

}  // namespace kelvox
