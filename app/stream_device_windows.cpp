#include <cwctype>
#include <string>

#include "app/stream_device.h"

namespace kelvox {

// Windows' null device and console, NUL and CON, in any folder and with any
// extension, as Windows reads them; its other devices (COM1, LPT1, ...) are
// ports.
bool TakesAStream(const std::filesystem::path& path) {
  std::wstring name = path.filename().stem().wstring();
  while (!name.empty() && (name.back() == L' ' || name.back() == L'.')) name.pop_back();
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name == L"NUL" || name == L"CON";
}

}  // namespace kelvox
