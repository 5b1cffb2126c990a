#include "params/rules/sample_notes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "params/rules/sample_file.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

namespace fs = std::filesystem;

struct NotesCase {
  const char* name;
  std::string contents;
  SampleNotes notes;
};

// Rows show as their case, in test names and failures.
void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class SampleFileNotes : public testing::TestWithParam<NotesCase> {};

// The remarks are every line the reader does not take for one of the four
// values, as written; the four values come out as they always do.
TEST_P(SampleFileNotes, KeepsEveryIgnoredLine) {
  const NotesCase& c = GetParam();
  // Apart from the same test of the other build trees, which may run at once.
  const fs::path file = fs::temp_directory_path() /
                        ("kelvox_notes_" + std::string(c.name) + "_" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary) << c.contents;
  std::string bacteria, nutrient;
  double r = -1, a = -1;
  SampleNotes notes{"left from an earlier file"};
  ReadSampleFile(file.string(), bacteria, nutrient, r, a, notes);
  fs::remove(file);
  EXPECT_EQ(notes, c.notes);
  EXPECT_EQ(bacteria, "E. coli");
  EXPECT_EQ(nutrient, "glucose");
  EXPECT_EQ(r, 1.35);
  EXPECT_EQ(a, 0.004);
}

const std::string kValues = "Bacteria=E. coli\nNutrient=glucose\nR=1,35\nA=4 (mg/l)\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SampleFileNotes,
    testing::Values(
        NotesCase{"none", kValues, {}},
        NotesCase{"hash_remarks_around_values",
                  "# first\n" + kValues + "# second\n#   indented third\n",
                  {"# first", "# second", "#   indented third"}},
        NotesCase{"blank_lines_and_other_keys_are_ignored_lines_too",
                  "\nKs=4\n" + kValues + "bacteria=lower case\n",
                  {"", "Ks=4", "bacteria=lower case"}},
        NotesCase{"every_line_end", "# lf\n# crlf\r\n# cr\r" + kValues, {"# lf", "# crlf", "# cr"}},
        NotesCase{"last_line_without_end", kValues + "# last", {"# last"}},
        NotesCase{"nothing_after_end_of_file_mark", kValues + "# read\x1a# not read\n", {"# read"}},
        NotesCase{"utf8_bytes_as_written",
                  kValues + "# 20 \xc2\xba"
                            "C\n",
                  {"# 20 \xc2\xba"
                   "C"}}),
    RowName<NotesCase>);

TEST(AboutSampleText, NoSampleLoaded) {
  EXPECT_EQ(AboutSampleText("", {}),
            "About this sample\n=================\n\n"
            "No sample file has been loaded yet. The Samples button or File > Reset loads one.\n");
}

TEST(AboutSampleText, FileWithoutRemarks) {
  EXPECT_EQ(AboutSampleText("./samples/x.txt", {}),
            "About this sample\n=================\n\nFile: ./samples/x.txt\n\n"
            "The file has no remarks.\n");
}

// One "#" and one blank go; further blanks are the line's indent.
TEST(AboutSampleText, RemarksWithoutTheirMark) {
  EXPECT_EQ(AboutSampleText("s.txt", {"# Source: a book", "#   continued", "#no blank", "", "plain",
                                      " # not first"}),
            "About this sample\n=================\n\nFile: s.txt\n\n"
            "Source: a book\n  continued\nno blank\n\nplain\n # not first\n");
}

}  // namespace
}  // namespace kelvox
