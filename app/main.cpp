/*
 * Runs the program: a command-line run returns before any window exists; otherwise the windows are
 * built, shown and destroyed once the event loop ends.
 */
#include <optional>

#include "app/kelvox_main.h"
#include "app/scaled_windows.h"
#include "app/startup/kelvox_application.h"
#include "app/startup/program_identity.h"
#include "app/startup/regional_settings.h"
#include "app/startup/window_set.h"
#include "app/support/translations.h"
#include "cli/command_line_run.h"

int main(int argc, char** argv) {
  kelvox::NameTheProgram();
  // The program's own options write files or answer, and exit without a window.
  if (const std::optional<int> exitCode = kelvox::RunCommandLine(argc, argv)) return *exitCode;
  kelvox::KelvoxApplication application(argc, argv);
  // Must come before CreateWindows, as the main window writes its first numbers while it is built.
  kelvox::TakeRegionalSeparators();
  kelvox::WatchRegionalSettings(application);
  const kelvox::Translations translations(kelvox::StartupLanguage());
  kelvox::CreateWindows();
  kelvox::ApplyStoredDisplaySize();
  kelvox::fKelvox->show();
  const int exitCode = application.exec();
  // The windows must go before the application object, which lives until main returns.
  kelvox::DestroyWindows();
  return exitCode;
}
