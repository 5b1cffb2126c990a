#pragma once

// Keys for the commands, so that the program can be used without a mouse.
// Menu items take Qt's standard key where there is one, which the menus show;
// the buttons carry their key themselves, so that assistive technology
// announces it, while their captions stay as designed.

#include <QString>

class QAbstractButton;
class QMainWindow;
class QMenuBar;

namespace Ui {
class TfKelvox;
}

namespace kelvox {

// The menu items' keys, the buttons' keys and F10 for the menu bar.
void AssignMainWindowKeys(QMainWindow* window, Ui::TfKelvox& ui);

// The Close button of the graph and help windows.
void AssignCloseKey(QAbstractButton* close);

// Changes a button's caption and keeps its key: Qt replaces a button's key by
// the mnemonic of every new caption, which these captions have none of.
void SetCaption(QAbstractButton* button, const QString& caption);

}  // namespace kelvox
