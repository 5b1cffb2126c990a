#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>

#include "app/command_guard.h"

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
  QObject::connect(item, &QAction::triggered, owner, [item, owner, handler] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    Guarded([owner, handler] { (owner->*handler)(); });
  });
}

}  // namespace kelvox
