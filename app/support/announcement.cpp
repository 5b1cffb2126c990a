#include "app/support/announcement.h"

#include <QAccessible>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace kelvox {

namespace {

const QString kAnnouncementName = QStringLiteral("announcement");

// In a window drawn scaled, the view has the focus and hands it on to the
// control inside it.
QWidget* FocusedControl(QWidget* window) {
  QWidget* focus = window->focusWidget();
  const auto* view = qobject_cast<QGraphicsView*>(focus);
  if (view == nullptr || view->scene() == nullptr) return focus;
  const auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
  return proxy != nullptr && proxy->widget() != nullptr ? proxy->widget()->focusWidget() : focus;
}

void TellFocus(QWidget* window) {
  QWidget* focus = FocusedControl(window);
  if (focus == nullptr || !focus->hasFocus()) return;
  QAccessibleEvent focused(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}

// Waits for the window's next activation, once.
class FocusTeller : public QObject {
 public:
  explicit FocusTeller(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      // After Qt has given the focus back.
      QTimer::singleShot(0, window_, [window = window_] {
        if (!window.isNull()) TellFocus(window);
      });
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void TellFocusOnActivation(QWidget* window) {
  if (window->isActiveWindow()) {
    TellFocus(window);
  } else {
    new FocusTeller(window);
  }
}

void Announce(QWidget* window, const QString& message) {
  auto* element = window->findChild<QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly);
  if (element == nullptr) {
    // Never shown: it has no place on the screen, only in what a screen
    // reader is told. Named before it joins the window, where a listening
    // screen reader first learns of it and Qt keeps the role it has then.
    element = new QWidget;
    element->setObjectName(kAnnouncementName);
    element->setParent(window);
    element->hide();
  }
  element->setAccessibleName(message);
  // A screen reader speaks a notification as it appears.
  QAccessibleEvent appears(element, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appears);
}

bool IsAnnouncement(const QWidget* widget) { return widget->objectName() == kAnnouncementName; }

}  // namespace kelvox
