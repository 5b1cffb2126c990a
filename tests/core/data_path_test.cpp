#include "app/rules/data_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace kelvox {
namespace {

namespace fs = std::filesystem;

enum class Found { kAsNamed, kInDataFolder };

struct LookUpCase {
  const char* title;
  std::string name;
  std::vector<std::string> inWorkingDirectory;  // files made there; a trailing / makes a folder
  std::vector<std::string> inDataFolder;
  Found expected;

  friend void PrintTo(const LookUpCase& c, std::ostream* out) { *out << c.title; }
};

void Make(const fs::path& root, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    const fs::path path = root / entry;
    if (entry.ends_with('/')) {
      fs::create_directories(path);
    } else {
      fs::create_directories(path.parent_path());
      std::ofstream(path) << "R=1\n";
    }
  }
}

class DataPathTest : public testing::TestWithParam<LookUpCase> {
 protected:
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps apart the runs of other build trees at the same time.
    root_ =
        fs::temp_directory_path() / ("kelvox_data_path_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(root_);
    fs::create_directories(work_ = root_ / "work");
    fs::create_directories(data_ = root_ / "usr" / "share" / "kelvox");
    previous_ = fs::current_path();
    fs::current_path(work_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  fs::path root_, work_, data_, previous_;
};

TEST_P(DataPathTest, WorkingDirectoryFirstThenDataFolderElseTheNameAsGiven) {
  const LookUpCase& c = GetParam();
  Make(work_, c.inWorkingDirectory);
  Make(data_, c.inDataFolder);

  const std::string path = DataPath(c.name, data_);

  const std::string expected =
      c.expected == Found::kAsNamed ? c.name : (data_ / c.name).lexically_normal().string();
  EXPECT_EQ(path, expected);
}

const std::string kDefaultSample = "./samples/Escherichia_coli_glucose_37.txt";

INSTANTIATE_TEST_SUITE_P(
    LookUp, DataPathTest,
    testing::Values(
        LookUpCase{"HelpInBoth", "help1.txt", {"help1.txt"}, {"help1.txt"}, Found::kAsNamed},
        LookUpCase{"HelpOnlyInWorkingDirectory", "help2.txt", {"help2.txt"}, {}, Found::kAsNamed},
        LookUpCase{"HelpOnlyInDataFolder",
                   "help2.txt",
                   {"help1.txt"},
                   {"help2.txt"},
                   Found::kInDataFolder},
        LookUpCase{"HelpNowhere", "help1.txt", {"help2.txt"}, {"help2.txt"}, Found::kAsNamed},
        // A folder of that name in the working directory wins and gives the designed error.
        LookUpCase{
            "HelpNameIsAFolderHere", "help1.txt", {"help1.txt/"}, {"help1.txt"}, Found::kAsNamed},
        LookUpCase{"SamplesFolderInBoth", "./samples", {"samples/"}, {"samples/"}, Found::kAsNamed},
        LookUpCase{
            "SamplesFolderOnlyInDataFolder", "./samples", {}, {"samples/"}, Found::kInDataFolder},
        LookUpCase{"SamplesFolderNowhere", "./samples", {}, {}, Found::kAsNamed},
        LookUpCase{"DefaultSampleHere",
                   kDefaultSample,
                   {kDefaultSample},
                   {kDefaultSample},
                   Found::kAsNamed},
        // A samples folder here without the default file: the installed file is read.
        LookUpCase{"DefaultSampleOnlyInDataFolder",
                   kDefaultSample,
                   {"samples/"},
                   {kDefaultSample},
                   Found::kInDataFolder},
        // Neither has it: the name as given, so Reset reports "File not found" or
        // "Invalid filename" for the working directory as designed.
        LookUpCase{"DefaultSampleNowhereSamplesFolderHere",
                   kDefaultSample,
                   {"samples/"},
                   {"samples/"},
                   Found::kAsNamed},
        LookUpCase{"DefaultSampleNowhereNoFolder", kDefaultSample, {}, {}, Found::kAsNamed}),
    [](const testing::TestParamInfo<LookUpCase>& row) { return std::string(row.param.title); });

TEST(TranslatedFileNameTest, PutsTheLanguageBeforeTheExtension) {
  EXPECT_EQ(TranslatedFileName("help1.txt", "de"), "help1.de.txt");
  EXPECT_EQ(TranslatedFileName("./help2.txt", "fr"), "./help2.fr.txt");
  EXPECT_EQ(TranslatedFileName("help1.txt", "en"), "help1.txt");
}

// The look-up order of the translation and then of the original, each first in
// the working directory, then in the data folder.
TEST(TranslatedDataPathTest, TranslationWhereFoundElseTheOriginal) {
  const fs::path root =
      fs::temp_directory_path() / ("kelvox_translated_path_" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path work = root / "work";
  const fs::path data = root / "data";
  fs::create_directories(work);
  fs::create_directories(data);
  const fs::path previous = fs::current_path();
  fs::current_path(work);

  Make(work, {"help1.txt"});
  Make(data, {"help1.de.txt", "help2.txt", "help2.fr.txt"});
  EXPECT_EQ(TranslatedDataPath("help1.txt", "de", data), (data / "help1.de.txt").string());
  EXPECT_EQ(TranslatedDataPath("help1.txt", "es", data), "help1.txt");
  EXPECT_EQ(TranslatedDataPath("help2.txt", "fr", data), (data / "help2.fr.txt").string());
  EXPECT_EQ(TranslatedDataPath("help2.txt", "de", data), (data / "help2.txt").string());
  Make(work, {"help2.fr.txt"});
  EXPECT_EQ(TranslatedDataPath("help2.txt", "fr", data), "help2.fr.txt");
  // Neither anywhere: the original's name, which the error message then names.
  EXPECT_EQ(TranslatedDataPath("help3.txt", "de", data), "help3.txt");

  fs::current_path(previous);
  fs::remove_all(root);
}

}  // namespace
}  // namespace kelvox
