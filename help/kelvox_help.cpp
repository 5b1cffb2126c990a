#include "help/kelvox_help.h"

#include "app/command_wiring.h"

namespace kelvox {

TfKelvoxH* fKelvoxH = nullptr;

TfKelvoxH::TfKelvoxH(QWidget* parent) : QWidget(parent, Qt::Window) {
  ui.setupUi(this);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  ConnectClick(ui.btClose, this, &TfKelvoxH::btCloseClick);
}

void TfKelvoxH::btCloseClick() { close(); }

}  // namespace kelvox
