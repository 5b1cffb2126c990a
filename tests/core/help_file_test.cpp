/*
 * Checks ReadHelpFile against real files: line ends, paths that cannot be opened and the size
 * limit. The fixture makes a folder before a test and deletes it afterwards. Write replaces the
 * single file in it and returns its path, so a read must follow its own Write.
 */
#include "params/help_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "params/text_file.h"

namespace kelvox {
namespace {

namespace fs = std::filesystem;

// A file of the given bytes in a folder of this test's own, removed afterwards.
class HelpFileFixture : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id keep test processes running at the same time out of one another's
    // folders.
    folder_ = fs::temp_directory_path() /
              (std::string("kelvox_help_") + test->name() + "_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& bytes) {
    const fs::path file = folder_ / "help.txt";
    // Binary mode stops the platform from translating line ends. The temporary stream closes at
    // the end of this statement, so the bytes are written before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

  fs::path folder_;
};

TEST_F(HelpFileFixture, EveryLineEndBecomesALineFeed) {
  struct Case {
    std::string bytes, text;
  };
  // A carriage return takes a following line feed with it: "\r\r\n" is "\r" and then "\r\n", hence
  // two line feeds.
  for (const Case& c : {Case{"one\r\ntwo\r\n", "one\ntwo\n"}, Case{"one\rtwo", "one\ntwo"},
                        Case{"one\n\ntwo", "one\n\ntwo"}, Case{"one\r\r\ntwo", "one\n\ntwo"},
                        Case{"\xC2\xBA C\r", "\xC2\xBA C\n"}, Case{"", ""}}) {
    EXPECT_EQ(ReadHelpFile(Write(c.bytes)), c.text);
  }
}

TEST_F(HelpFileFixture, MissingFileAndFolderAreNamedInTheMessage) {
  // A folder exists but must fail with the same message as a missing file.
  for (const fs::path& path : {folder_ / "missing.txt", folder_}) {
    try {
      ReadHelpFile(path.string());
      ADD_FAILURE() << path << " was read";
    } catch (const HelpFileError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to open file \"" + path.string() + "\"");
    }
  }
}

TEST_F(HelpFileFixture, FileBeyondTheLimitIsRefused) {
  const std::string path = Write(std::string(kTextFileLimit + 1, 'x'));
  try {
    ReadHelpFile(path);
    ADD_FAILURE() << "a file beyond the limit was read";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "File is larger than 16 MiB");
  }
  EXPECT_EQ(ReadHelpFile(Write(std::string(kTextFileLimit, 'x'))).size(), kTextFileLimit);
}

}  // namespace
}  // namespace kelvox
