/*
 * Sample text goes through ReadSampleFile here, and the two names and two numbers it hands back
 * are compared with expected ones. A test usually makes a SampleFolder, writes bytes into it and
 * passes the file name to Read, or to ReadExpectingError where reading must fail. Both start from
 * a SampleRead filled with recognisable values, so a check can tell a value that was read from one
 * that was emptied or left alone. The folder has to outlive the read, because its destructor
 * deletes the files.
 */
#include "params/rules/sample_file.h"

#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "params/rules/text_file.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

namespace fs = std::filesystem;

// Values the outputs hold before a read, to see which ones it overwrote.
constexpr double kEarlierGrowthRate = 7.5;
// Differs from the growth rate's value, so a number stored in the wrong output would show.
constexpr double kEarlierHalfSaturation = 8.5;

// Neither name starts empty, so an expected "" proves that the read cleared it.
struct SampleRead {
  std::string bacteriaName = "earlier bacteria";
  std::string nutrientName = "earlier nutrient";
  double growthRate = kEarlierGrowthRate;
  double halfSaturation = kEarlierHalfSaturation;
};

// A fresh folder for each test's files, removed afterwards.
class SampleFolder {
 public:
  // Needs a running test: current_test_info() is null outside one, so a SampleFolder cannot be a
  // global or be built while the case tables are set up.
  SampleFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("kelvox_") + test->test_suite_name() + "_" + test->name();
    // Parameterised tests have slashes in their names, as in "Table/SampleFileLines". Left in,
    // they would nest folders, and the destructor would remove only the innermost.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps apart the same test run at once in several trees.
    path_ = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    // Process ids are reused, so an aborted run may have left a folder of this name; a missing one
    // is no error.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // Gives back the permissions that UnreadableFile takes from locked.txt before deleting. In the
  // other tests that file does not exist and the error is dropped. The error_code overloads keep
  // file system failures from throwing out of the destructor, which would end the program.
  ~SampleFolder() {
    std::error_code error;
    fs::permissions(path_ / "locked.txt", fs::perms::owner_all, error);
    fs::remove_all(path_, error);
  }
  // A copy would delete the folder while the original still uses it.
  SampleFolder(const SampleFolder&) = delete;
  SampleFolder& operator=(const SampleFolder&) = delete;

  const fs::path& path() const { return path_; }

  // Writes the bytes as they stand.
  std::string Write(const std::string& fileName, const std::string& bytes) const {
    const fs::path file = path_ / fileName;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its name is returned. Binary mode stops Windows from turning "\n" into "\r\n", which
    // would defeat the line end tests. An existing file of that name is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  fs::path path_;
};

// A SampleFileError is not caught here, so it fails the calling test.
SampleRead Read(const std::string& fileName) {
  SampleRead read;
  ReadSampleFile(fileName, read.bacteriaName, read.nutrientName, read.growthRate,
                 read.halfSaturation);
  return read;
}

// ---- One line --------------------------------------------------------------

struct LineCase {
  const char* name;
  std::string line;
  std::string bacteriaName;
  std::string nutrientName;
  double growthRate;
  double halfSaturation;
};

// Rows show as their case, in test names and failures.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name << " (\"" << c.line << "\")"; }

class SampleFileLines : public testing::TestWithParam<LineCase> {};

TEST_P(SampleFileLines, GiveTheirValue) {
  const LineCase& c = GetParam();
  const SampleFolder folder;
  // The line feed is added here, so a row's line holds only its text.
  const SampleRead read = Read(folder.Write("sample.txt", c.line + "\n"));
  EXPECT_EQ(read.bacteriaName, c.bacteriaName);
  EXPECT_EQ(read.nutrientName, c.nutrientName);
  // Compared without tolerance: the reader must arrive at the same double as the literal, such as
  // 1.35 for "1,35".
  EXPECT_EQ(read.growthRate, c.growthRate);
  EXPECT_EQ(read.halfSaturation, c.halfSaturation);
}

// In the rows below kR or kA means that the line left the number alone, while 0 means it was
// overwritten by text that is no number: "r=1.35" gives kR, but "R=" gives 0.
constexpr double kR = kEarlierGrowthRate;
constexpr double kA = kEarlierHalfSaturation;

// The unit counts only as the exact end of the line: "A=4 (mg/l)" gives 4 / 1000 = 0.004, but a
// blank after it leaves 4. Exactly one character has to stand between number and parenthesis, or
// the result is 0. For R the whole rest must be a number once its first comma is a dot, so "1,3,5"
// becomes "1.3,5" and gives 0. A name starts at the tenth character whatever the ninth is, hence
// the leading blank after "Bacteria:".
INSTANTIATE_TEST_SUITE_P(
    Table, SampleFileLines,
    testing::Values(LineCase{"MilligramsPerLitre", "A=4 (mg/l)", "", "", kR, 0.004},
                    LineCase{"GramsPerLitre", "A=4 (g/l)", "", "", kR, 4},
                    LineCase{"NoUnit", "A=4", "", "", kR, 4},
                    LineCase{"UnitIsCaseSensitive", "A=4 (MG/L)", "", "", kR, 4},
                    LineCase{"NoCharacterBeforeParenthesis", "A=4(mg/l)", "", "", kR, 0},
                    LineCase{"TwoBlanksBeforeParenthesis", "A=4  (mg/l)", "", "", kR, 0},
                    LineCase{"BlankAfterUnit", "A=4 (mg/l) ", "", "", kR, 4},
                    LineCase{"HalfSaturationWithComma", "A=12,5 (mg/l)", "", "", kR, 0.0125},
                    LineCase{"HalfSaturationEmpty", "A=", "", "", kR, 0},
                    LineCase{"UnitOnly", "A=(mg/l)", "", "", kR, 0},
                    LineCase{"GrowthRateComma", "R=1,35", "", "", 1.35, kA},
                    LineCase{"GrowthRateDot", "R=1.35", "", "", 1.35, kA},
                    LineCase{"LeadingBlankSkipped", "R= 1.35", "", "", 1.35, kA},
                    LineCase{"TrailingBlankSpoils", "R=1.35 ", "", "", 0, kA},
                    LineCase{"OnlyFirstCommaReplaced", "R=1,3,5", "", "", 0, kA},
                    LineCase{"GrowthRateWithUnit", "R=1.35 (per hour)", "", "", 0, kA},
                    LineCase{"GrowthRateEmpty", "R=", "", "", 0, kA},
                    LineCase{"LowerCaseKeyIgnored", "bacteria=E. coli", "", "", kR, kA},
                    LineCase{"KeyNotInFirstColumnIgnored", " Bacteria=E. coli", "", "", kR, kA},
                    LineCase{"LowerCaseNumberKeyIgnored", "r=1.35", "", "", kR, kA},
                    LineCase{"RemarkIgnored", "# R=1.35", "", "", kR, kA},
                    LineCase{"OnlyNinthCharacterSkipped", "Bacteria: Escherichia coli",
                             " Escherichia coli", "", kR, kA},
                    LineCase{"AnySeparator", "BacteriaXEscherichia coli", "Escherichia coli", "",
                             kR, kA},
                    LineCase{"KeyWordOnly", "Bacteria", "", "", kR, kA},
                    LineCase{"NutrientName", "Nutrient=glucose at 37 \u00BAC", "",
                             "glucose at 37 \u00BAC", kR, kA}),
    RowName<LineCase>);

// ---- Whole files -----------------------------------------------------------

TEST(SampleFile, ExampleFileWithLineFeeds) {
  const SampleFolder folder;
  // The third line has no key and must be passed over without disturbing the values around it.
  const SampleRead read = Read(folder.Write(
      "sample.txt",
      "Bacteria=Bacillus subtilis\nNutrient=sucrose in broth\nExample values for a classroom run\n"
      "R=0,9\nA=12 (mg/l)\n"));
  EXPECT_EQ(read.bacteriaName, "Bacillus subtilis");
  EXPECT_EQ(read.nutrientName, "sucrose in broth");
  EXPECT_EQ(read.growthRate, 0.9);
  EXPECT_EQ(read.halfSaturation, 0.012);
}

// The unit test sees the line without its end: a CR left in it would make the
// unit "mg/l)" and keep the number in g/l.
struct LineEndCase {
  const char* name;
  const char* lineEnd;
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }

class SampleFileLineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(SampleFileLineEnds, EndEveryLine) {
  const std::string end = GetParam().lineEnd;
  const SampleFolder folder;
  // The doubled end puts an empty line after the first one. The last line has no end at all, so
  // 1.5 instead of 0.9 shows both that it was read and that it replaced the earlier R.
  const SampleRead read =
      Read(folder.Write("sample.txt", "Bacteria=B" + end + end + "Nutrient=N" + end + "R=0,9" +
                                          end + "A=12 (mg/l)" + end + "R=1,5"));
  EXPECT_EQ(read.bacteriaName, "B");
  EXPECT_EQ(read.nutrientName, "N");
  EXPECT_EQ(read.growthRate, 1.5);
  EXPECT_EQ(read.halfSaturation, 0.012);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SampleFileLineEnds,
                         testing::Values(LineEndCase{"LineFeed", "\n"},
                                         LineEndCase{"CarriageReturnLineFeed", "\r\n"},
                                         LineEndCase{"CarriageReturn", "\r"}),
                         RowName<LineEndCase>);

TEST(SampleFile, LaterLineWins) {
  const SampleFolder folder;
  const SampleRead read =
      Read(folder.Write("sample.txt", "Bacteria=First\nR=1\nBacteria=Second\nR=2\n"));
  EXPECT_EQ(read.bacteriaName, "Second");
  EXPECT_EQ(read.growthRate, 2);
}

// The mark stands behind "R=2" on the same line: the text before it still counts, giving 2, while
// the lines after it are not reached.
TEST(SampleFile, EndOfFileMarkEndsReading) {
  const SampleFolder folder;
  const SampleRead read =
      Read(folder.Write("sample.txt", "Bacteria=First\nR=2\x1A\nBacteria=Second\nA=3\n"));
  EXPECT_EQ(read.bacteriaName, "First");
  EXPECT_EQ(read.growthRate, 2);
  EXPECT_EQ(read.halfSaturation, kEarlierHalfSaturation);
}

// The names are cleared whatever the file holds, whereas the numbers change only when a line sets
// them.
TEST(SampleFile, EmptyFileEmptiesNamesOnly) {
  const SampleFolder folder;
  const SampleRead read = Read(folder.Write("sample.txt", ""));
  EXPECT_EQ(read.bacteriaName, "");
  EXPECT_EQ(read.nutrientName, "");
  EXPECT_EQ(read.growthRate, kEarlierGrowthRate);
  EXPECT_EQ(read.halfSaturation, kEarlierHalfSaturation);
}

TEST(SampleFile, MissingLinesKeepEarlierValues) {
  const SampleFolder folder;
  const SampleRead read = Read(folder.Write("sample.txt", "Bacteria=B\nA=4 (mg/l)\n"));
  EXPECT_EQ(read.nutrientName, "");
  EXPECT_EQ(read.growthRate, kEarlierGrowthRate);
  EXPECT_EQ(read.halfSaturation, 0.004);
}

// A reader with a fixed line buffer would cut the name or take its remainder for further lines;
// R=2 shows that the next line is still found.
TEST(SampleFile, LongLineIsReadWhole) {
  const SampleFolder folder;
  const std::string name(10000, 'x');
  const SampleRead read = Read(folder.Write("sample.txt", "Bacteria=" + name + "\nR=2"));
  EXPECT_EQ(read.bacteriaName, name);
  EXPECT_EQ(read.growthRate, 2);
}

// Some editors save a UTF-8 byte-order mark before the first line.
TEST(SampleFile, ByteOrderMarkIsSkipped) {
  const SampleFolder folder;
  // The literal is split because a hex escape swallows all hex digits that follow, and the B, a
  // and c of "Bacteria" are such digits.
  const SampleRead read = Read(folder.Write("sample.txt",
                                            "\xEF\xBB\xBF"
                                            "Bacteria=E. coli\nR=2\n"));
  EXPECT_EQ(read.bacteriaName, "E. coli");
  EXPECT_EQ(read.growthRate, 2);
}

// The whole text up to the bound is read; the end-of-file mark ends it before.
TEST(SampleFile, FileUpToTheLimitIsRead) {
  const SampleFolder folder;
  std::string bytes = "Bacteria=Big\n";
  // Pads the text with one long line of x to exactly kTextFileLimit bytes, the largest size read
  // without a mark.
  bytes.resize(kTextFileLimit, 'x');
  EXPECT_EQ(Read(folder.Write("sample.txt", bytes)).bacteriaName, "Big");
  // The mark takes the last byte within the bound, so the 100 bytes added next make the file too
  // long without causing a refusal.
  bytes[bytes.size() - 1] = '\x1A';
  bytes += std::string(100, 'x');
  EXPECT_EQ(Read(folder.Write("sample.txt", bytes)).bacteriaName, "Big");
}

// ---- Files that cannot be read -----------------------------------------------

SampleRead ReadExpectingError(const std::string& fileName, const std::string& message) {
  // Returned even after a failure, so that callers can check what the failed read did to the
  // outputs.
  SampleRead read;
  try {
    ReadSampleFile(fileName, read.bacteriaName, read.nutrientName, read.growthRate,
                   read.halfSaturation);
    ADD_FAILURE() << "no SampleFileError for " << fileName;
  } catch (const SampleFileError& error) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(error.what(), message.c_str());
  }
  return read;
}

// The names are emptied even though no file was opened, and the growth rate keeps its earlier
// value.
TEST(SampleFileErrors, MissingFile) {
  const SampleFolder folder;
  const SampleRead read =
      ReadExpectingError((folder.path() / "missing.txt").string(), "File not found");
  EXPECT_EQ(read.bacteriaName, "");
  EXPECT_EQ(read.growthRate, kEarlierGrowthRate);
}

// A bare name has no folder part, which must not be mistaken for a missing folder and reported as
// "Invalid filename".
TEST(SampleFileErrors, MissingFileRelativeToWorkingFolder) {
  ReadExpectingError("kelvox_no_such_sample_file.txt", "File not found");
}

TEST(SampleFileErrors, MissingFolder) {
  const SampleFolder folder;
  ReadExpectingError((folder.path() / "samples" / "sample.txt").string(), "Invalid filename");
}

// The path treats the regular file sample.txt as a folder, which gets the same message as a folder
// that does not exist.
TEST(SampleFileErrors, FileInPlaceOfFolder) {
  const SampleFolder folder;
  const std::string file = folder.Write("sample.txt", "R=1\n");
  ReadExpectingError(file + "/sample.txt", "Invalid filename");
}

TEST(SampleFileErrors, FolderAsFileName) {
  const SampleFolder folder;
  ReadExpectingError(folder.path().string(), "Access denied");
}

// What a case needs that the system lacks, said when the case is skipped;
// empty where the system has it.
#if defined(_WIN32)
constexpr const char* kNoFifos = "Windows has no FIFOs";
constexpr const char* kNoDevZero = "Windows has no /dev/zero";
constexpr const char* kNoUserRights = "Windows files have no permission that refuses reading";
#elif defined(__EMSCRIPTEN__)
constexpr const char* kNoFifos = "emscripten's files in Node.js have no FIFOs";
// Empty, so the /dev/zero case does run here.
constexpr const char* kNoDevZero = "";
constexpr const char* kNoUserRights = "emscripten has no fork and takes every user for root";
#else
constexpr const char* kNoFifos = "";
constexpr const char* kNoDevZero = "";
constexpr const char* kNoUserRights = "";
#endif

// Names that are no regular file, and a file beyond the bound. Before they
// were refused, a FIFO blocked the reading for ever and /dev/zero filled the
// memory; the alarm ends the test program should that come back (Windows has
// no alarm, nor either of those files).
struct RefusedFileCase {
  const char* name;
  // A function, because the folder exists only once the test runs; it creates the file there and
  // returns its name.
  std::function<std::string(const SampleFolder&)> make;
  std::string message;
  const char* lacking = "";
};

void EndTheProgramAfter(unsigned seconds) {
#ifndef _WIN32
  // A new alarm replaces the pending one, and 0 seconds only cancels it. When it goes off, SIGALRM
  // ends the process by default.
  alarm(seconds);
#else
  (void)seconds;
#endif
}

std::string MakeFifo(const SampleFolder& folder) {
  const std::string fifo = (folder.path() / "fifo.txt").string();
#ifndef _WIN32
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
#endif
  return fifo;
}

void PrintTo(const RefusedFileCase& c, std::ostream* os) {
  *os << c.name << " (" << c.message << ")";
}

class SampleFileRefused : public testing::TestWithParam<RefusedFileCase> {};

TEST_P(SampleFileRefused, WithItsMessage) {
  // Comes before make, which would try to create a file the system does not support.
  if (*GetParam().lacking != '\0') GTEST_SKIP() << GetParam().lacking;
  const SampleFolder folder;
  const std::string file = GetParam().make(folder);
  EndTheProgramAfter(20);
  const SampleRead read = ReadExpectingError(file, GetParam().message);
  // Without this the alarm would go off during a later test.
  EndTheProgramAfter(0);
  // big.txt begins with "R=1", so the earlier value shows that nothing is taken from a file that
  // is refused for its size.
  EXPECT_EQ(read.growthRate, kEarlierGrowthRate);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SampleFileRefused,
    testing::Values(RefusedFileCase{"fifo", MakeFifo, "Access denied", kNoFifos},
                    RefusedFileCase{"link_to_dev_zero",
                                    [](const SampleFolder& folder) {
                                      const fs::path link = folder.path() / "zero.txt";
                                      // The link has an ordinary text file's name, so the refusal
                                      // has to depend on its target. Deleting the folder removes
                                      // the link only.
                                      fs::create_symlink("/dev/zero", link);
                                      return link.string();
                                    },
                                    "Access denied", kNoDevZero},
                    RefusedFileCase{"beyond_the_limit",
                                    [](const SampleFolder& folder) {
                                      // Four bytes for "R=1\n" and kTextFileLimit more, with no
                                      // end-of-file mark, exceed the bound by four.
                                      return folder.Write(
                                          "big.txt", "R=1\n" + std::string(kTextFileLimit, 'x'));
                                    },
                                    kTextFileTooLarge}),
    RowName<RefusedFileCase>);

// Root reads files without read permission, so as root the reading is tried
// by a child process that has given up its rights.
TEST(SampleFileErrors, UnreadableFile) {
  if (*kNoUserRights != '\0') GTEST_SKIP() << kNoUserRights;
#ifndef _WIN32
  const SampleFolder folder;
  const std::string file = folder.Write("locked.txt", "R=1\n");
  fs::permissions(file, fs::perms::none);
  if (geteuid() != 0) {
    ReadExpectingError(file, "Access denied");
    return;
  }
  // Lets the child pass through the folder after it changes user, so that the file's own
  // permissions are what stops it.
  fs::permissions(folder.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first: once the process is no longer root it may not change its group.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    std::string bacteria, nutrient;
    double r = 0, a = 0;
    try {
      ReadSampleFile(file, bacteria, nutrient, r, a);
    } catch (const SampleFileError& e) {
      // _exit skips destructors and exit handlers, so the child neither deletes the folder the
      // parent still uses nor goes on with the remaining tests. Its exit code carries the result,
      // as a failed EXPECT in the child would not reach the parent.
      _exit(std::string(e.what()) == "Access denied" ? 0 : 3);
    }
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code means something only after a normal exit, not when a signal ended the child.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not drop rights, 3: other message, 4: no error";
#endif
}

}  // namespace
}  // namespace kelvox
