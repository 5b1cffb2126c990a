// The sample reader on any file content: it never fails on content alone, and
// the names and remark lines it gives never hold a line end or the end-of-file
// byte 26.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "params/rules/sample_file.h"

namespace {

const std::string& FilePath() {
  static const std::string path = "/tmp/kelvox-fuzz-sample-" + std::to_string(getpid()) + ".txt";
  return path;
}

bool HoldsLineEndOrEnd(const std::string& text) {
  return text.find_first_of(std::string("\n\r\x1a", 3)) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(FilePath().c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
  FUZZ_CHECK(std::fclose(file) == 0);

  // A line end cannot come out of the reader, so it also shows that both names
  // were emptied first.
  std::string bacteria = "\n", nutrient = "\n";
  double growthRate = -1.0, halfSaturation = -1.0;
  kelvox::SampleNotes notes{"\n"};
  kelvox::ReadSampleFile(FilePath(), bacteria, nutrient, growthRate, halfSaturation, notes);
  FUZZ_CHECK(!HoldsLineEndOrEnd(bacteria));
  FUZZ_CHECK(!HoldsLineEndOrEnd(nutrient));
  for (const std::string& note : notes) FUZZ_CHECK(!HoldsLineEndOrEnd(note));
  return 0;
}
