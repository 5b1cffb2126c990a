#pragma once

#include <QWidget>

#include "ui_kelvox_help.h"

namespace kelvox {

// The help window: one help text in a read-only box. Closing it only hides it;
// the next help command shows it again.
class TfKelvoxH : public QWidget {
 public:
  explicit TfKelvoxH(QWidget* parent = nullptr);

  Ui::TfKelvoxH ui;

  void btCloseClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

extern TfKelvoxH* fKelvoxH;

}  // namespace kelvox
