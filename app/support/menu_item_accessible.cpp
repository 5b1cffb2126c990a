/*
 * Describes an action shown in a menu or menu bar to assistive technology, as an accessible object
 * made on request. The entry function finds the widget that shows the action and pairs the two in
 * one object, which copies none of their state: names, flags and places are read from the live
 * action and its owner when asked. The tree goes up through the owner's interface and down through
 * the action's submenu, both obtained from Qt. The two pointers turn null when their objects are
 * deleted, so the other methods rely on isValid having been asked first.
 */
#include "app/support/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include "app/support/control_accessible.h"

namespace kelvox {

namespace {

// The menu or the menu bar that shows `action`.
QWidget* OwnerOf(QAction* action) {
  // An action can also sit in widgets of other kinds, such as a tool bar; those are skipped, and
  // the first menu or menu bar found wins.
  for (QObject* object : action->associatedObjects()) {
    if (qobject_cast<QMenu*>(object) != nullptr || qobject_cast<QMenuBar*>(object) != nullptr) {
      return static_cast<QWidget*>(object);
    }
  }
  return nullptr;
}

class MenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItem(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

  bool isValid() const override { return !action_.isNull() && !owner_.isNull(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_->window()->windowHandle(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || action_->menu() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(action_->menu());
  }
  // Compares the described objects, not the interface pointers; -1 means that it is not a child.
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu() ? 0
                                                                                                : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return WithoutKeyMark(action_->text());
    if (kind == QAccessible::Accelerator) {
      return action_->shortcut().toString(QKeySequence::NativeText);
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect place;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) place = bar->actionGeometry(action_);
    if (auto* menu = qobject_cast<QMenu*>(owner_)) place = menu->actionGeometry(action_);
    // The geometry is in the owner's coordinates, while accessibility expects screen coordinates.
    return place.translated(owner_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    // An owner that is not hidden itself can still show nothing, for instance when its parent is
    // hidden, so the visible region counts as well.
    state.invisible = owner_->isHidden() || owner_->visibleRegion().isEmpty();
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) state.focused = bar->activeAction() == action_;
    if (auto* menu = qobject_cast<QMenu*>(owner_)) state.focused = menu->activeAction() == action_;
    state.focusable = !action_->isSeparator();
    state.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    state.hasPopup = action_->menu() != nullptr;
    return state;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) return {};
    // The main action comes first, since keyBindingsForAction gives the shortcut to the first name
    // alone: a checkable item without a submenu offers press, then toggle, and only press carries
    // the key.
    QStringList names{action_->menu() != nullptr ? showMenuAction() : pressAction()};
    if (action_->isCheckable()) names << toggleAction();
    return names;
  }
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == pressAction()) {
      action_->trigger();
    } else if (name == toggleAction()) {
      action_->toggle();
    } else if (name == showMenuAction()) {
      // Works as a switch: a submenu that is open is closed, otherwise the owner makes this item
      // its active one.
      if (action_->menu() != nullptr && action_->menu()->isVisible()) {
        action_->menu()->hide();
      } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
        bar->setActiveAction(action_);
      } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
        menu->setActiveAction(action_);
      }
    }
  }
  // Screen readers read a binding as "mnemonic;path;accelerator".
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != actionNames().value(0) || action_->shortcut().isEmpty()) return {};
    // Mnemonic and path stay empty, so Ctrl+N becomes ";;Ctrl+N".
    return {QStringLiteral(";;") + action_->shortcut().toString(QKeySequence::NativeText)};
  }

 private:
  QPointer<QAction> action_;
  QPointer<QWidget> owner_;
};

}  // namespace

QAccessibleInterface* MenuItemAccessible(QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  if (action == nullptr) return nullptr;
  QWidget* owner = OwnerOf(action);
  // Nothing here keeps the new object, so it passes to the caller.
  return owner != nullptr ? new MenuItem(action, owner) : nullptr;
}

}  // namespace kelvox
