#include "app/startup.h"

#include "app/accessibility.h"
#include "app/kelvox_main.h"
#include "app/program_identity.h"
#include "app/series_arrays.h"
#include "graph/kelvox_graph.h"
#include "help/kelvox_help.h"

// The pictures are built into the static library; its resources must be
// registered by name, since nothing else refers to them.
static void RegisterResources() { Q_INIT_RESOURCE(kelvox); }

namespace kelvox {

void CreateWindows() {
  // Before the first control: with a screen reader listening, building a
  // window already tells it about its controls, and Qt keeps the description
  // it makes first.
  InstallAccessibleInterfaces();
  RegisterResources();
  SetProgramIcon();
  fKelvox = new TfKelvox;
  fKelvoxG = new TfKelvoxG;
  fKelvoxH = new TfKelvoxH;
}

void DestroyWindows() {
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
