#include "app/support/keyboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QTimer>

#include "app/support/announcement.h"
#include "app/support/screen_reader_presence.h"
#include "ui_kelvox_main.h"

namespace kelvox {

namespace {

void AssignButtonKey(QAbstractButton* button, const QKeySequence& key, const QString& what) {
  button->setShortcut(key);
  button->setToolTip(QCoreApplication::translate("TfKelvox", "%1 (%2)")
                         .arg(what, key.toString(QKeySequence::NativeText)));
}

// The platform's own key for a command; platforms whose keyboard scheme has
// none (Windows has no Quit key) get the usual one.
QKeySequence StandardKey(QKeySequence::StandardKey key, const QKeySequence& usual) {
  const QKeySequence standard(key);
  return standard.isEmpty() ? usual : standard;
}

// The menus while a screen reader listens; without one nothing changes.
// Alt pressed and released alone takes the keyboard to the menu bar. With a
// screen reader, Qt holds each key event back until the screen reader has
// seen it and delivers it again afterwards, while a button's key (Alt+S) has
// already been taken as the button's shortcut: the menu bar then sees Alt go
// down and up alone, and takes the keyboard. So only F10 opens the menus.
// And the arrow keys also stop at a greyed item, such as the note that a new
// display size shows at the next start, so that it is read.
class ScreenReaderMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (ScreenReaderListens()) {
      if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
      if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

void TellFocusOn(QAction* item) {
  if (QAccessibleInterface* element = QAccessible::queryAccessibleInterface(item)) {
    QAccessibleEvent focused(element, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }
}

// Left and Right go from menu to menu. While a screen reader listens, the
// next menu opens with the focus on its title, as F10 opens the first one,
// and Down goes to its first item: Qt would put the focus on the first item
// at once, and a screen reader speaks only the last of two focus changes that
// come together, so the title went unheard. Qt names a menu's title a menu
// item, not a menu, so a screen reader does not say it as the context of the
// item either. Right still opens an item's submenu, and Left closes it.
//
// As the menu left behind closes, after the next one has opened, Qt tells a
// screen reader that the focus is back on the window's control: the screen
// reader would stay there. So then the open menu's item, or the title of the
// menu when none of its items is chosen yet, is told again as where the focus
// is.
class MenuBarNavigation : public QObject {
 public:
  MenuBarNavigation(QWidget* window, QMenuBar* menuBar) : QObject(window), menuBar_(menuBar) {
    for (QMenu* menu : menuBar->findChildren<QMenu*>()) {
      menu->installEventFilter(this);
      connect(menu, &QMenu::aboutToHide, this, [this] {
        if (ScreenReaderListens()) QTimer::singleShot(0, this, &MenuBarNavigation::TellOpenMenu);
      });
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !ScreenReaderListens()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    auto* menu = static_cast<QMenu*>(watched);
    const bool onward = (key == Qt::Key_Right) != menuBar_->isRightToLeft();
    const QAction* chosen = menu->activeAction();
    if (onward && chosen != nullptr && chosen->menu() != nullptr && chosen->isEnabled()) {
      return false;
    }
    if (!onward && !menuBar_->actions().contains(menu->menuAction())) return false;
    QAction* next = NeighbourTitle(onward ? 1 : -1);
    if (next == nullptr) return false;
    menuBar_->setActiveAction(next);
    return true;
  }

 private:
  // The title `step` places along the bar from the open menu's, round the
  // ends, passing over those that cannot open.
  QAction* NeighbourTitle(int step) const {
    const QList<QAction*> titles = menuBar_->actions();
    const auto count = static_cast<int>(titles.size());
    const auto from = static_cast<int>(titles.indexOf(menuBar_->activeAction()));
    if (from < 0) return nullptr;
    for (int moved = 1; moved < count; ++moved) {
      QAction* title = titles.at(((from + step * moved) % count + count) % count);
      if (title->isVisible() && title->isEnabled() && title->menu() != nullptr) return title;
    }
    return nullptr;
  }

  void TellOpenMenu() const {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    if (menu->activeAction() != nullptr) {
      TellFocusOn(menu->activeAction());
    } else if (menuBar_->activeAction() != nullptr && menuBar_->activeAction()->menu() == menu) {
      TellFocusOn(menuBar_->activeAction());
    }
  }

  QMenuBar* menuBar_;
};

}  // namespace

void AssignMainWindowKeys(QMainWindow* window, Ui::TfKelvox& ui) {
  ui.mFileNew->setShortcut(StandardKey(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
  ui.mFileReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // Exporting is how the run is saved, so it takes the Save keys.
  ui.mFileExport->setShortcut(StandardKey(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
  ui.mFileExportMinutes->setShortcut(
      StandardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  ui.mFileExit->setShortcut(StandardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  ui.mHelpHelp->setShortcut(StandardKey(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));

  AssignButtonKey(ui.btStart, QKeySequence(Qt::ALT | Qt::Key_S), QCoreApplication::translate("TfKelvox", "Start or stop"));
  AssignButtonKey(ui.btPause, QKeySequence(Qt::ALT | Qt::Key_P), QCoreApplication::translate("TfKelvox", "Pause or resume"));
  AssignButtonKey(ui.btSamples, StandardKey(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)),
                  QCoreApplication::translate("TfKelvox", "Load a sample"));
  AssignButtonKey(ui.btGraph, QKeySequence(Qt::ALT | Qt::Key_G), QCoreApplication::translate("TfKelvox", "Plot the run"));

  // Every button is reached with Tab, after Start, where the focus starts:
  // a screen reader's user learns that way what the window offers. A click
  // still leaves the focus where it was, as before.
  for (QWidget* button : {ui.btPause, ui.btGraph, ui.btSamples}) {
    button->setFocusPolicy(Qt::TabFocus);
  }
  QWidget::setTabOrder(ui.btStart, ui.btPause);
  QWidget::setTabOrder(ui.btPause, ui.btGraph);
  QWidget::setTabOrder(ui.btGraph, ui.btSamples);
  QWidget::setTabOrder(ui.btSamples, ui.edBacteriaName);

  auto* menuStyle = new ScreenReaderMenuStyle;
  menuStyle->setParent(ui.mMenu);
  ui.mMenu->setStyle(menuStyle);
  for (QMenu* menu : ui.mMenu->findChildren<QMenu*>()) menu->setStyle(menuStyle);
  new MenuBarNavigation(window, ui.mMenu);

  // F10 opens the first menu, as on the usual desktops; the arrow keys go on.
  auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), window);
  QObject::connect(openMenu, &QShortcut::activated, ui.mMenu, [menuBar = ui.mMenu] {
    if (!menuBar->actions().isEmpty()) menuBar->setActiveAction(menuBar->actions().first());
  });
}

QKeySequence ReadOutKey() { return QKeySequence(Qt::ALT | Qt::Key_R); }

void AssignCloseKey(QAbstractButton* close) {
  AssignButtonKey(close, StandardKey(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)),
                  QCoreApplication::translate("TfKelvox", "Close the window"));
  // Escape closes the window as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), close->window());
  QObject::connect(escape, &QShortcut::activated, close, &QAbstractButton::click);
}

// The program's one main window, found among its windows: the helpers of
// every window lie below the main window and name no class of it.
void ReturnToMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(window);
    if (main == nullptr || !main->isVisible()) continue;
    main->raise();
    main->activateWindow();
    TellFocusOnActivation(main);
    return;
  }
}

void SetCaption(QAbstractButton* button, const QString& caption) {
  const QKeySequence key = button->shortcut();
  button->setText(caption);
  button->setShortcut(key);
}

}  // namespace kelvox
