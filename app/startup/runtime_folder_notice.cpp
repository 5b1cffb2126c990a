/*
 * Drops one Qt message, known by its opening words, and hands the others to the handler installed
 * before.
 */
#include "app/startup/runtime_folder_notice.h"

#include <QString>

namespace kelvox {

namespace {

// Set by the constructor, read by the filter and put back by the destructor.
QtMessageHandler passOn = nullptr;

void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  passOn(type, context, message);
}

}  // namespace

SilencedRuntimeFolderNotice::SilencedRuntimeFolderNotice() {
  passOn = qInstallMessageHandler(DropRuntimeFolderNotice);
}

SilencedRuntimeFolderNotice::~SilencedRuntimeFolderNotice() { qInstallMessageHandler(passOn); }

}  // namespace kelvox
