#pragma once

// What a screen reader finds of an item of the program's menus. Qt's own
// description gives no key binding, so a screen reader never says the key
// shown beside an item ("New, Ctrl+N"); here the item's key is its
// accelerator, in the form screen readers read ("mnemonic;path;accelerator").

class QAccessibleInterface;
class QObject;

namespace kelvox {

// The description of a menu item or a menu bar's item; null for any other
// object, and for an action that is in no menu.
QAccessibleInterface* MenuItemAccessible(QObject* object);

}  // namespace kelvox
