#include "app/file_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace kelvox {

FileWriteError::FileWriteError(const QString& fileName, const QString& reason)
    : std::runtime_error(QCoreApplication::translate("Kelvox", "Could not write \"%1\": %2")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString()) {}

void WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) throw FileWriteError(fileName, file.errorString());
  if (!write(file)) {
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                : QCoreApplication::translate("Kelvox", "writing failed");
    file.cancelWriting();
    throw FileWriteError(fileName, reason);
  }
  if (!file.commit()) throw FileWriteError(fileName, file.errorString());
}

void WriteWholeFile(const QString& fileName, const QByteArray& contents) {
  WriteWholeFile(fileName,
                 [&contents](QIODevice& file) { return file.write(contents) == contents.size(); });
}

}  // namespace kelvox
