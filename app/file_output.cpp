#include "app/file_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <memory>
#include <regex>
#include <system_error>

#include "app/stream_device.h"

namespace kelvox {

namespace {

enum class TargetKind { kReplaced, kStream, kRefused };

// The kernel's names of open files: a name through them (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1) reaches a file the caller opened, so writing goes into that
// open file; its folder is no place for a temporary file. Nothing else below
// /proc: its files are the kernel's settings.
bool IsDescriptorName(const std::filesystem::path& path) {
  static const std::regex descriptor(R"(/(proc/(self|thread-self|[0-9]+)|dev)/fd/[0-9]+)");
  return std::regex_match(path.lexically_normal().generic_string(), descriptor);
}

bool LeadsToAnOpenFile(const std::filesystem::path& name) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(name, error);
  if (error) return false;
  // A bound on the links followed, as the system has one: a loop of links ends.
  for (int links = 0; links < 40; ++links) {
    if (IsDescriptorName(path)) return true;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error) {
      return false;
    }
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return false;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return false;
}

TargetKind KindOf(const QString& fileName) {
  const std::filesystem::path path(QFile::encodeName(fileName).toStdString());
  if (LeadsToAnOpenFile(path)) return TargetKind::kStream;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A name that cannot be looked up is left to the temporary file's open,
  // which names the failure.
  if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
    return TargetKind::kReplaced;
  }
  if (std::filesystem::is_fifo(status) || TakesAStream(path)) return TargetKind::kStream;
  return TargetKind::kRefused;
}

QString WriteFailure(const QFileDevice& file) {
  return file.error() != QFileDevice::NoError
             ? file.errorString()
             : QCoreApplication::translate("Kelvox", "writing failed");
}

// Writes the contents and everything still buffered; raises FileWriteError.
void WriteInto(QFileDevice& file, const QString& fileName, const FileContents& contents) {
  if (!contents(file) || !file.flush()) throw FileWriteError(fileName, WriteFailure(file));
}

// Into what is there: a FIFO or a device has no contents to keep, and an open
// file behind /dev/stdout keeps what was written to it before.
void WriteStraight(const QString& fileName, const FileContents& contents) {
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(
      std::filesystem::path(QFile::encodeName(fileName).toStdString()), error);
  QFile file(fileName);
  if (!file.open(regular ? QIODevice::Append : QIODevice::WriteOnly)) {
    throw FileWriteError(fileName, file.errorString());
  }
  WriteInto(file, fileName, contents);
}

void WriteStandardOutput(const FileContents& contents) {
  QFile file;
  if (!file.open(1, QIODevice::WriteOnly) || !contents(file) || !file.flush()) {
    throw FileWriteError(WriteFailure(file));
  }
}

}  // namespace

FileWriteError::FileWriteError(const QString& fileName, const QString& reason)
    : std::runtime_error(QCoreApplication::translate("Kelvox", "Could not write \"%1\": %2")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString()) {}

FileWriteError::FileWriteError(const QString& reason)
    : std::runtime_error(
          (QCoreApplication::translate("Kelvox", "Could not write to standard output") + ": " +
           reason)
              .toStdString()) {}

void OutputFiles::Add(const QString& fileName, FileContents contents) {
  outputs_.push_back({fileName, std::move(contents)});
}

void OutputFiles::AddStandardOutput(FileContents contents) {
  outputs_.push_back({QString(), std::move(contents)});
}

void OutputFiles::WriteAll() const {
  std::vector<const Output*> streams;
  std::vector<const Output*> replaced;
  for (const Output& output : outputs_) {
    const TargetKind kind =
        output.fileName.isEmpty() ? TargetKind::kStream : KindOf(output.fileName);
    if (kind == TargetKind::kRefused) {
      throw FileWriteError(
          output.fileName,
          QCoreApplication::translate(
              "Kelvox", "Kelvox writes only into files, FIFOs, terminals and /dev/null"));
    }
    (kind == TargetKind::kStream ? streams : replaced).push_back(&output);
  }
  // The temporary files first: what cannot be taken back comes last, and a
  // temporary file is removed when its QSaveFile goes without a commit.
  std::vector<std::unique_ptr<QSaveFile>> temporaries;
  for (const Output* output : replaced) {
    auto& file = temporaries.emplace_back(std::make_unique<QSaveFile>(output->fileName));
    if (!file->open(QIODevice::WriteOnly)) throw FileWriteError(output->fileName, file->errorString());
    WriteInto(*file, output->fileName, output->contents);
  }
  for (const Output* output : streams) {
    if (output->fileName.isEmpty()) {
      WriteStandardOutput(output->contents);
    } else {
      WriteStraight(output->fileName, output->contents);
    }
  }
  for (std::size_t i = 0; i < temporaries.size(); ++i) {
    if (!temporaries[i]->commit()) {
      throw FileWriteError(replaced[i]->fileName, temporaries[i]->errorString());
    }
  }
}

void WriteWholeFile(const QString& fileName, const FileContents& contents) {
  OutputFiles files;
  files.Add(fileName, contents);
  files.WriteAll();
}

void WriteWholeFile(const QString& fileName, const QByteArray& contents) {
  WriteWholeFile(fileName, BytesContents(contents));
}

FileContents BytesContents(QByteArray bytes) {
  return [bytes = std::move(bytes)](QIODevice& file) { return file.write(bytes) == bytes.size(); };
}

}  // namespace kelvox
