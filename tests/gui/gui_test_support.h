#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "app/dialogs.h"
#include "params/separators.h"

namespace kelvox {

// Records every dialog the program shows and gives scripted answers. Without a
// script, the input box is cancelled, the error box answered OK and the
// open-file dialog cancelled.
class FakeDialogs : public Dialogs {
 public:
  struct Shown {
    QString kind;  // "message", "error box", "input box" or "open file"
    QString caption;
    QString text;  // the message, the prompt, or the folder for "open file"
    QString defaultText;
  };

  FakeDialogs();
  ~FakeDialogs() override;

  void ShowErrorMessage(const QString& caption, const QString& text) override;
  ErrorBoxAnswer ShowErrorBox(const QString& caption, const QString& text) override;
  QString InputBox(const QString& caption, const QString& prompt,
                   const QString& defaultText) override;
  std::optional<QString> OpenFile(const QString& title, const QString& initialDir) override;
  void EndProgram() override;

  std::deque<QString> inputAnswers;                // confirmed texts, in order
  std::deque<std::optional<QString>> fileAnswers;  // chosen files, nullopt = cancel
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

}  // namespace kelvox
