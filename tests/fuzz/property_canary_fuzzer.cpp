// Negative control of the fuzz properties: the sample reader with a property
// that its seed input breaks on purpose (a bacteria named "canary"). Its test
// runs only the seed corpus and passes only when the broken property ends the
// run, as a real one would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "params/rules/sample_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/kelvox-fuzz-canary-" + std::to_string(getpid()) + ".txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
  FUZZ_CHECK(std::fclose(file) == 0);
  std::string bacteria, nutrient;
  double growthRate = 0.0, halfSaturation = 0.0;
  kelvox::ReadSampleFile(path, bacteria, nutrient, growthRate, halfSaturation);
  FUZZ_CHECK(bacteria != "canary");
  return 0;
}
