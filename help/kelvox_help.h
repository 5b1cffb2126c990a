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

  // Puts `text` in the box, in the help font, which is chosen the first
  // time: finding a fixed-pitch font takes longer than the rest of the window.
  void ShowText(const QString& text);

  void btCloseClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool helpFontChosen_ = false;
};

extern TfKelvoxH* fKelvoxH;

}  // namespace kelvox
