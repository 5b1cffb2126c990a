#pragma once

// Keys for the commands, so that the program can be used without a mouse.
// Menu items take Qt's standard key where there is one, which the menus show;
// the buttons carry their key themselves, so that assistive technology
// announces it, while their captions stay as designed.

#include <QKeySequence>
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

// The key that reads the run's read-outs aloud: they take no focus, so that
// Tab goes from field to field.
QKeySequence ReadOutKey();

// The Close button of the graph and help windows.
void AssignCloseKey(QAbstractButton* close);

// After the graph or help window has closed: the main window takes the
// keyboard again, with the focus where it was, so that a screen reader's user
// is not left nowhere.
void ReturnToMainWindow();

// Changes a button's caption and keeps its key: Qt replaces a button's key by
// the mnemonic of every new caption, which these captions have none of.
void SetCaption(QAbstractButton* button, const QString& caption);

}  // namespace kelvox
