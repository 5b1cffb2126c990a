/*
 * Gives Qt the names, version and window icon by which the desktop and the settings know the
 * program.
 */
#include "app/program_identity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace kelvox {

void NameTheProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kelvox"));
  QCoreApplication::setApplicationName(QStringLiteral("kelvox"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KELVOX_VERSION));
  // The same id begins the icon file names below.
  QGuiApplication::setDesktopFileName(QStringLiteral(KELVOX_APP_ID));
}

void SetProgramIcon() {
  QIcon icon;
  // One picture for each size, so that Qt need not scale a single one.
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/" KELVOX_APP_ID "-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

}  // namespace kelvox
