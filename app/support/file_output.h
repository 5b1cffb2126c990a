#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace kelvox {

// A file that could not be written; what() names it and says why.
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const QString& fileName, const QString& reason);
  // Standard output, which has no name.
  explicit FileWriteError(const QString& reason);
};

// Writes what `write` gives into the device; false when it could not write
// everything.
using FileContents = std::function<bool(QIODevice&)>;

// The files one command writes, written together: either all of them are
// written or, as far as the system allows, none is changed.
//
// A regular file (or a name not yet taken) is written to a temporary file in
// its folder, which replaces it only once every file of the command has been
// written in full: a failure leaves no half file, and the files that were there
// before stay as they were. A FIFO, a terminal, the null and the full device,
// and a name that leads to one of the process's open files (/dev/stdout), are
// written straight into and never replaced; the full device gives its write
// error. Anything else (a folder, a socket, a block device, any other device)
// is refused before any file is written.
class OutputFiles {
 public:
  void Add(const QString& fileName, FileContents contents);
  void AddStandardOutput(FileContents contents);

  // Raises FileWriteError, or whatever a contents function raises.
  void WriteAll() const;

 private:
  struct Output {
    QString fileName;  // empty for standard output
    FileContents contents;
  };
  std::vector<Output> outputs_;
};

// One file alone, as OutputFiles writes it. Raises FileWriteError.
void WriteWholeFile(const QString& fileName, const FileContents& contents);
void WriteWholeFile(const QString& fileName, const QByteArray& contents);

// A contents function that writes `bytes`.
FileContents BytesContents(QByteArray bytes);

}  // namespace kelvox
