#pragma once

// File > Export run data and Export run data per minute: the run that the
// parameter fields describe, as a table for spreadsheets.

#include <QObject>

#include "app/rules/run_table.h"
#include "model/run_options.h"

namespace Ui {
class TfKelvox;
}

namespace kelvox {

class RunDataExport : public QObject {
 public:
  // `runOptions` are the main window's, read at each export.
  RunDataExport(QObject& window, const Ui::TfKelvox& ui, const RunOptions& runOptions);

  void mFileExportClick();
  void mFileExportMinutesClick();

 private:
  void Export(RowSpacing spacing);

  const RunOptions& runOptions_;
};

}  // namespace kelvox
