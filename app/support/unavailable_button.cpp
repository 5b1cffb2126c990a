#include "app/support/unavailable_button.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/support/screen_reader_presence.h"

namespace kelvox {

namespace {

const char kUnavailable[] = "kelvoxUnavailable";
const QString kKeeperName = QStringLiteral("availability");

// The button as QPushButton draws itself, with the state and colours Qt gives
// it when it is disabled. It is never drawn pressed: presses do not reach it.
void PaintUnavailable(QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.state &= ~QStyle::State_Enabled;
  option.palette.setCurrentColorGroup(QPalette::Disabled);
  option.features = QStyleOptionButton::None;
  if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
  if (button->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button->isChecked()) option.state |= QStyle::State_On;
  if (!button->isFlat()) option.state |= QStyle::State_Raised;
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QStylePainter painter(button);
  painter.drawControl(QStyle::CE_PushButton, option);
}

// What would use a button: the mouse, the keys that press the focused
// button, and the button's own key.
bool Uses(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const int key = static_cast<const QKeyEvent*>(event)->key();
      return key == Qt::Key_Space || key == Qt::Key_Select;
    }
    default:
      return false;
  }
}

// Keeps a button's availability in the form that suits whether a screen
// reader listens, and changes the form when one starts or stops.
class AvailabilityKeeper : public QObject, public QAccessible::ActivationObserver {
 public:
  explicit AvailabilityKeeper(QPushButton* button) : QObject(button), button_(button) {
    setObjectName(kKeeperName);
    button->installEventFilter(this);
    QAccessible::installActivationObserver(this);
  }
  ~AvailabilityKeeper() override { QAccessible::removeActivationObserver(this); }
  AvailabilityKeeper(const AvailabilityKeeper&) = delete;
  AvailabilityKeeper& operator=(const AvailabilityKeeper&) = delete;

  void Apply(bool available, bool listening) {
    const bool keepReachable = !available && listening;
    const bool wasAvailable = IsAvailable(button_);
    button_->setProperty(kUnavailable, keepReachable);
    button_->setEnabled(available || keepReachable);
    // Qt redraws the button and tells a screen reader only when it is
    // enabled or disabled.
    if (wasAvailable != available && button_->isEnabled()) {
      button_->update();
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent told(button_, changed);
      QAccessible::updateAccessibility(&told);
    }
  }

  void accessibilityActiveChanged(bool active) override { Apply(IsAvailable(button_), active); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (!button_->property(kUnavailable).toBool()) return false;
    if (event->type() == QEvent::Paint) {
      PaintUnavailable(button_);
      return true;
    }
    return Uses(event);
  }

 private:
  QPushButton* button_;
};

}  // namespace

void SetAvailable(QPushButton* button, bool available) {
  auto* keeper = dynamic_cast<AvailabilityKeeper*>(
      button->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly));
  if (keeper == nullptr) keeper = new AvailabilityKeeper(button);
  keeper->Apply(available, ScreenReaderListens());
}

bool IsAvailable(const QWidget* control) {
  return control->isEnabled() && !control->property(kUnavailable).toBool();
}

}  // namespace kelvox
