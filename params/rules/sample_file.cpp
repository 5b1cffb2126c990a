#include "params/rules/sample_file.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "base/translated_text.h"
#include "params/rules/number_text.h"
#include "params/rules/text_file.h"

namespace kelvox {

namespace {

// Ctrl-Z, the end-of-file mark of old text files: nothing from it on is read.
constexpr char kEndOfFileMark = 26;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

bool FolderExists(const std::filesystem::path& fileName) {
  std::filesystem::path folder = fileName.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

// The message for a failed open: a missing file and a missing folder on its
// way give the same error code and are told apart by the folder.
std::string OpenFailureMessage(int error, const std::string& fileName) {
  switch (error) {
    case ENOENT:
      return FolderExists(fileName) ? Translated("Kelvox", "File not found")
                                    : Translated("Kelvox", "Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG:
      return Translated("Kelvox", "Invalid filename");
    case EACCES:
    case EPERM:
      return Translated("Kelvox", "Access denied");
    case EMFILE:
    case ENFILE:
      return Translated("Kelvox", "Too many open files");
    default:
      return Translated("Kelvox", "File cannot be opened");
  }
}

// Only a regular file is read. A folder fails only at the first read on some
// systems, a FIFO blocks the open until a writer comes, and a device such as
// /dev/zero never ends: each is refused before, with the message a locked file
// gets.
FileHandle OpenForReading(const std::string& fileName) {
  if (IsNoRegularFile(fileName)) throw SampleFileError(Translated("Kelvox", "Access denied"));
  errno = 0;
  FileHandle file(std::fopen(fileName.c_str(), "rb"));
  if (!file) throw SampleFileError(OpenFailureMessage(errno, fileName));
  return file;
}

// The bytes of the file up to its end or its end-of-file mark, at most
// kTextFileLimit of them.
std::string ReadContents(std::FILE* file) {
  std::string contents;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    const std::string_view chunk(buffer, count);
    const std::size_t mark = chunk.find(kEndOfFileMark);
    contents.append(chunk.substr(0, mark));
    if (contents.size() > kTextFileLimit)
      throw SampleFileError(Translated("Kelvox", kTextFileTooLarge));
    if (mark != std::string_view::npos) return contents;
  }
  if (std::ferror(file)) throw SampleFileError(Translated("Kelvox", "Disk read error"));
  return contents;
}

// Some editors begin a UTF-8 file with a byte-order mark; it is no part of the
// first line.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// A number of the file; its first comma is the decimal mark whatever the
// user's notation. A text that is no number gives 0.
double SampleNumber(std::string text) {
  if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  int errorPos = 0;
  return PlainNumberReading(text, errorPos);
}

// "A=" value: a number, then one separating character and a unit in
// parentheses that closes the line; only "mg/l" is converted, to g/l.
double HalfSaturationValue(std::string_view text) {
  const std::size_t parenthesis = text.find('(');
  std::string_view number = text;
  std::string_view unit = text.substr(0, text.empty() ? 0 : text.size() - 1);
  if (parenthesis != std::string_view::npos) {
    // The character just before the parenthesis separates and is dropped.
    number = text.substr(0, parenthesis >= 1 ? parenthesis - 1 : 0);
    const std::size_t unitStart = parenthesis + 1;
    unit = text.substr(unitStart, text.size() > unitStart ? text.size() - 1 - unitStart : 0);
  }
  const double value = SampleNumber(std::string(number));
  return unit == "mg/l" ? value / 1000 : value;
}

// Each line is told by its first characters, from the first column and with
// the letter case as written; lines of any other kind are remarks.
void ReadLine(std::string_view line, std::string& bacteriaName, std::string& nutrientName,
              double& growthRate, double& halfSaturation, SampleNotes& notes) {
  // The character after the key word is a separator of any kind.
  const auto nameAfterKeyWord = [line] {
    return std::string(line.size() > 9 ? line.substr(9) : "");
  };
  if (line.starts_with("Bacteria")) {
    bacteriaName = nameAfterKeyWord();
  } else if (line.starts_with("Nutrient")) {
    nutrientName = nameAfterKeyWord();
  } else if (line.starts_with("R=")) {
    growthRate = SampleNumber(std::string(line.substr(2)));
  } else if (line.starts_with("A=")) {
    halfSaturation = HalfSaturationValue(line.substr(2));
  } else {
    notes.emplace_back(line);
  }
}

}  // namespace

void ReadSampleFile(const std::string& fileName, std::string& bacteriaName,
                    std::string& nutrientName, double& growthRate, double& halfSaturation) {
  SampleNotes notes;
  ReadSampleFile(fileName, bacteriaName, nutrientName, growthRate, halfSaturation, notes);
}

void ReadSampleFile(const std::string& fileName, std::string& bacteriaName,
                    std::string& nutrientName, double& growthRate, double& halfSaturation,
                    SampleNotes& notes) {
  bacteriaName.clear();
  nutrientName.clear();
  notes.clear();
  const std::string contents = ReadContents(OpenForReading(fileName).get());

  // A line ends at LF, CR LF or a lone CR; the last one may have no end.
  const std::string_view text = WithoutByteOrderMark(contents);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    ReadLine(text.substr(start, end - start), bacteriaName, nutrientName, growthRate,
             halfSaturation, notes);
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
      ++start;
  }
}

}  // namespace kelvox
