#pragma once

#include <QtGlobal>

namespace kelvox {

// Without XDG_RUNTIME_DIR (a cron job, a script run as root) Qt's painting
// warns at start that it would put its runtime files in a folder of its own
// choice. The command line writes nothing but its own output and never uses
// that folder, so, while this object lives, that notice is dropped; every other
// message of Qt goes out as before.
class SilencedRuntimeFolderNotice {
 public:
  SilencedRuntimeFolderNotice();
  ~SilencedRuntimeFolderNotice();
  SilencedRuntimeFolderNotice(const SilencedRuntimeFolderNotice&) = delete;
  SilencedRuntimeFolderNotice& operator=(const SilencedRuntimeFolderNotice&) = delete;
};

}  // namespace kelvox
