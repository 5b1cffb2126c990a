#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace kelvox {

// Every modal dialog of the program goes through this interface, so that tests
// can script the answers instead of blocking on a real dialog.
class Dialogs {
 public:
  enum class ErrorBoxAnswer { kOk, kAbort };

  virtual ~Dialogs() = default;

  // A message box with an error icon and a single OK button.
  virtual void ShowErrorMessage(const QString& caption, const QString& text) = 0;

  // The standard error box: error icon, buttons OK and Abort.
  virtual ErrorBoxAnswer ShowErrorBox(const QString& caption, const QString& text) = 0;

  // An input box; gives back the edited text when confirmed and the default
  // text when cancelled.
  virtual QString InputBox(const QString& caption, const QString& prompt,
                           const QString& defaultText) = 0;

  // The open-file dialog; nothing when the user cancels.
  virtual std::optional<QString> OpenFile(const QString& title, const QString& initialDir) = 0;

  // The save-file dialog, starting at `suggestedPath` and offering the file
  // types of `filters` (as "PNG image (*.png);;SVG drawing (*.svg)"); a name
  // typed without an extension gets that of the type chosen. Nothing when the
  // user cancels.
  virtual std::optional<QString> SaveFile(const QString& title, const QString& suggestedPath,
                                          const QString& filters) = 0;

  // The save-file dialog as SaveFile, giving back the file and which of the
  // file types of `filters` the user chose: 0 for the first, which it offers.
  struct SaveChoice {
    QString fileName;
    int fileType = 0;
  };
  virtual std::optional<SaveChoice> SaveFileOfType(const QString& title,
                                                   const QString& suggestedPath,
                                                   const QString& filters) = 0;

  // The same dialog with a check box of `option` below, unticked at first:
  // the file and whether the box was ticked.
  struct SavedFile {
    QString path;
    bool optionTicked = false;
  };
  virtual std::optional<SavedFile> SaveFileWithOption(const QString& title,
                                                      const QString& suggestedPath,
                                                      const QString& filters,
                                                      const QString& option) = 0;

  // Qt's print dialog for `printer`; false when the user cancels.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;

  // Ends the process at once, after Abort in the error box.
  virtual void EndProgram() = 0;
};

// The dialogs in use: Qt's, unless a test has installed its own.
Dialogs& CurrentDialogs();

// Installs `dialogs` (not owned); nullptr goes back to Qt's dialogs.
void InstallDialogs(Dialogs* dialogs);

}  // namespace kelvox
