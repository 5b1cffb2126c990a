#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/support/dialogs.h"
#include "model/run_options.h"
#include "params/rules/separators.h"

namespace kelvox {

class TfKelvox;

// Reads, and for the benchmarks sets, the run state of the main window, which
// the window keeps private.
struct TfKelvoxProbe {
  // The planned run and its position, which the graph must leave alone.
  struct Run {
    int32_t iHours, iSteps, iStep, iImagesShown, iImagesMax;
    double rBacteriaMax;
    std::vector<double> time, bacteria, nutrient;
    bool operator==(const Run&) const = default;
  };
  static Run RunOf(const TfKelvox& w);

  static int32_t iImagesMax(const TfKelvox& w);
  static int32_t iImagesShown(const TfKelvox& w);
  static int32_t iHours(const TfKelvox& w);
  static int32_t iInterval(const TfKelvox& w);
  static RunOptions runOptions(const TfKelvox& w);
  static double rGrowthRate(const TfKelvox& w);
  static double rHalfSat(const TfKelvox& w);
  static const std::string& sBacteriaName(const TfKelvox& w);
  static const std::string& sNutrientName(const TfKelvox& w);
  // Every field of the run state still holds its initial 0 or empty text.
  static bool AllZero(const TfKelvox& w);

  // The culture's pictures that show: those counted from 1 up to it.
  static int VisiblePictures(const TfKelvox& w);
  static QList<QPoint> Places(const TfKelvox& w, int count);

  // For the benchmarks: hides every picture, or moves the run to an hour's frame.
  static void HidePictures(TfKelvox& w);
  static void GoToFrame(TfKelvox& w, int32_t hour);
};

// Records every dialog the program shows and gives scripted answers. Without a
// script, the input box is cancelled, the error box answered OK and the
// file dialogs cancelled.
class FakeDialogs : public Dialogs {
 public:
  struct Shown {
    QString kind;  // "message", "error box", "input box", "open file", "save file" or "print"
    QString caption;
    QString text;         // the message, the prompt, the folder or the suggested path
    QString defaultText;  // the input box's default text, the file types to save
    QString option{};     // the save dialog's check box, if it has one
  };

  FakeDialogs();
  ~FakeDialogs() override;

  void ShowErrorMessage(const QString& caption, const QString& text) override;
  ErrorBoxAnswer ShowErrorBox(const QString& caption, const QString& text) override;
  QString InputBox(const QString& caption, const QString& prompt,
                   const QString& defaultText) override;
  std::optional<QString> OpenFile(const QString& title, const QString& initialDir) override;
  std::optional<QString> SaveFile(const QString& title, const QString& suggestedPath,
                                  const QString& filters) override;
  std::optional<SaveChoice> SaveFileOfType(const QString& title, const QString& suggestedPath,
                                           const QString& filters) override;
  std::optional<SavedFile> SaveFileWithOption(const QString& title, const QString& suggestedPath,
                                              const QString& filters,
                                              const QString& option) override;
  bool SetUpPrinter(QPrinter& printer) override;
  void EndProgram() override;

  std::deque<QString> inputAnswers;                // confirmed texts, in order
  std::deque<std::optional<QString>> fileAnswers;  // chosen files, nullopt = cancel
  std::deque<std::optional<QString>> saveAnswers;  // files to save, nullopt = cancel
  std::deque<int> fileTypeAnswers;                 // file types chosen, the first without
  // Whether the save dialog's check box is ticked, for the answers in turn;
  // unticked when none is left.
  std::deque<bool> optionAnswers;
  // PDF files that the printer writes, nullopt = cancel.
  std::deque<std::optional<QString>> printAnswers;
  std::deque<ErrorBoxAnswer> errorBoxAnswers;
  std::deque<Shown> shown;
  int endProgramRequests = 0;

  // The texts of the dialogs of one kind, in order; clears nothing.
  QStringList Texts(const QString& kind) const;
};

// Creates the three windows as the program does, with the given separators in
// force and scripted dialogs installed; destroys them afterwards.
class ProgramWindows {
 public:
  explicit ProgramWindows(NumberSeparators separators = {",", "."});
  ~ProgramWindows();

  FakeDialogs dialogs;
};

// What a name is, without following a last link: "none", "file", "FIFO",
// "character device", "block device", "folder", "link" or "other".
QString FileKind(const QString& path);

}  // namespace kelvox
