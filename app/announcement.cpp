#include "app/announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace kelvox {

namespace {

const QString kAnnouncementName = QStringLiteral("announcement");

}  // namespace

void Announce(QWidget* window, const QString& message) {
  auto* element = window->findChild<QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly);
  if (element == nullptr) {
    // Never shown: it has no place on the screen, only in what a screen
    // reader is told.
    element = new QWidget(window);
    element->setObjectName(kAnnouncementName);
    element->hide();
  }
  element->setAccessibleName(message);
  // A screen reader speaks a notification as it appears.
  QAccessibleEvent appears(element, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appears);
}

bool IsAnnouncement(const QWidget* widget) { return widget->objectName() == kAnnouncementName; }

}  // namespace kelvox
