#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

class QIODevice;

namespace kelvox {

// A file that could not be written; what() names it and says why.
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const QString& fileName, const QString& reason);
};

// Writes a whole file through a temporary file in the same folder, which
// replaces the file only once it is complete: a failure leaves no half file,
// and a file that was there before stays as it was. `write` returns false when
// it could not write everything. Raises FileWriteError.
void WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write);
void WriteWholeFile(const QString& fileName, const QByteArray& contents);

}  // namespace kelvox
