#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "app/stream_device.h"

namespace kelvox {

bool TakesAStream(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) return false;
  const unsigned type = major(status.st_rdev);
  const unsigned number = minor(status.st_rdev);
  // Linux's device numbers: 1 the memory devices (3 null, 7 full), 4 the
  // terminals, 5 the controlling terminal (0) and the console (1), 136 to 143
  // the pseudo-terminals.
  return (type == 1 && (number == 3 || number == 7)) || type == 4 ||
         (type == 5 && number <= 1) || (type >= 136 && type <= 143);
}

}  // namespace kelvox
