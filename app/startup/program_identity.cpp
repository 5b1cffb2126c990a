/*
 * Gives Qt the program's names and puts off the window icon. An event filter on the window sees
 * its first paint, a zero timer lets that paint finish, and then the icon is built from the
 * resources.
 */
#include "app/startup/program_identity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace kelvox {

void NameTheProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kelvox"));
  QCoreApplication::setApplicationName(QStringLiteral("kelvox"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KELVOX_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(KELVOX_APP_ID));
}

namespace {

void SetProgramIcon() {
  QIcon icon;
  // The size fills %1, so 16 asks for the file ending in "-16.png".
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/" KELVOX_APP_ID "-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

// Waits for the window's first paint, then sets the icon once that paint is
// done, and goes.
class IconAfterFirstPaint : public QObject {
 public:
  explicit IconAfterFirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Further paints before the timer fires would each queue another one.
      watched->removeEventFilter(this);
      // With this object as context, the call is dropped if the window goes first.
      QTimer::singleShot(0, this, [this] {
        SetProgramIcon();
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The window is the parent and frees the filter if it is never painted.
void SetProgramIconOncePainted(QWidget& window) { new IconAfterFirstPaint(window); }

}  // namespace kelvox
