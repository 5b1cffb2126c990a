#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui_kelvox_graph.h"

namespace kelvox {

// The graph window: one planned run as two normalised curves over time.
class TfKelvoxG : public QWidget {
 public:
  explicit TfKelvoxG(QWidget* parent = nullptr);

  Ui::TfKelvoxG ui;

  void FormCreate();
  void btCloseClick();

  // Plot geometry, fixed at creation, in bitmap pixels.
  int32_t iGraphWidth = 0;
  int32_t iGraphHeight = 0;
  int32_t iGraphLeft = 0;
  int32_t iGraphRight = 0;
  int32_t iGraphTop = 0;
  int32_t iGraphBottom = 0;
  QImage bmGraph;
};

extern TfKelvoxG* fKelvoxG;

}  // namespace kelvox
