#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>

#include "app/support/command_guard.h"

namespace kelvox {

// Connects a button's click to a handler of `owner`, run through the guard.
template <typename Owner>
void ConnectClick(QAbstractButton* button, Owner* owner, void (Owner::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, owner,
                   [owner, handler] { Guarded([owner, handler] { (owner->*handler)(); }); });
}

// Connects a menu item to a handler of `owner`, run through the guard. Qt flips
// the check mark of a checkable item before it reports the click; the program's
// handlers set the marks themselves, so that flip is undone first.
template <typename Owner>
void ConnectMenuItem(QAction* item, Owner* owner, void (Owner::*handler)()) {
  ConnectMenuItem(item, owner, [owner, handler] { (owner->*handler)(); });
}

// The same for a command that is not a handler of its own, such as one of a
// family of items that share a handler.
template <typename Command>
void ConnectMenuItem(QAction* item, QObject* context, Command command) {
  QObject::connect(item, &QAction::triggered, context, [item, command] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    Guarded(command);
  });
}

}  // namespace kelvox
