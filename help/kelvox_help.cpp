#include "help/kelvox_help.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "app/support/command_wiring.h"
#include "app/support/keyboard.h"

namespace kelvox {

TfKelvoxH* fKelvoxH = nullptr;

namespace {

constexpr int kHelpFontPixels = 15;

// The help texts line up in columns, so they need a fixed-pitch font. Consolas
// is a Windows font; elsewhere the font matcher may offer a stand-in that is not
// fixed pitch (or not known as such), so the first installed fixed-pitch family
// takes its place, at the same pixel height.
QFont HelpFont() {
  QFont font(QStringLiteral("Consolas"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(kHelpFontPixels);
  if (QFontInfo(font).fixedPitch()) return font;
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families) {
    if (!QFontDatabase::isFixedPitch(family)) continue;
    QFont standIn = font;
    standIn.setFamily(family);
    if (QFontInfo(standIn).fixedPitch()) return standIn;
  }
  return font;
}

}  // namespace

TfKelvoxH::TfKelvoxH(QWidget* parent) : QWidget(parent, Qt::Window) {
  ui.setupUi(this);
  // System menu and close box only: no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  move(property("designPosition").toPoint());
  // The text takes the focus when the window opens, and keeps a caret that
  // the arrow keys move line by line: so a screen reader reads it. It stays
  // read-only.
  ui.memoHelp->setFocusPolicy(Qt::StrongFocus);
  ui.memoHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabOrder(ui.memoHelp, ui.btClose);
  AssignCloseKey(ui.btClose);
  ConnectClick(ui.btClose, this, &TfKelvoxH::btCloseClick);
}

void TfKelvoxH::ShowText(const QString& text) {
  if (!helpFontChosen_) {
    ui.memoHelp->setFont(HelpFont());
    helpFontChosen_ = true;
  }
  ui.memoHelp->setPlainText(text);
}

// Closing only hides the window, as its close box does; the next help command
// shows it again.
void TfKelvoxH::btCloseClick() { close(); }

void TfKelvoxH::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  ReturnToMainWindow();
}

}  // namespace kelvox
