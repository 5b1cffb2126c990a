#include <optional>

#include "app/display_size.h"
#include "app/kelvox_application.h"
#include "app/kelvox_main.h"
#include "app/program_identity.h"
#include "app/regional_settings.h"
#include "app/startup.h"
#include "app/translations.h"
#include "cli/command_line_run.h"

int main(int argc, char** argv) {
  kelvox::NameTheProgram();
  // The program's own options write files or answer, and exit without a window.
  if (const std::optional<int> exitCode = kelvox::RunCommandLine(argc, argv)) return *exitCode;
  kelvox::KelvoxApplication application(argc, argv);
  kelvox::TakeRegionalSeparators();
  kelvox::WatchRegionalSettings(application);
  const kelvox::Translations translations(kelvox::StartupLanguage());
  kelvox::CreateWindows();
  kelvox::ApplyStoredDisplaySize();
  kelvox::fKelvox->show();
  const int exitCode = application.exec();
  kelvox::DestroyWindows();
  return exitCode;
}
