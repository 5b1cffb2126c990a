#include <optional>

#include "app/kelvox_application.h"
#include "app/kelvox_main.h"
#include "app/program_identity.h"
#include "app/regional_settings.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  kelvox::NameTheProgram();
  if (const std::optional<int> exitCode = kelvox::AnswerInformationOptions(argc, argv))
    return *exitCode;
  kelvox::KelvoxApplication application(argc, argv);
  kelvox::TakeRegionalSeparators();
  kelvox::WatchRegionalSettings(application);
  kelvox::CreateWindows();
  kelvox::fKelvox->show();
  const int exitCode = application.exec();
  kelvox::DestroyWindows();
  return exitCode;
}
