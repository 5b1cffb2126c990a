/*
 * Runs commands so that an exception ends in a message box: Guarded catches it and ShowCaughtError
 * rethrows it to pick the box by type.
 */
#include "app/command_guard.h"

#include <QCoreApplication>
#include <exception>

#include "app/dialogs.h"
#include "model/invalid_data_error.h"
#include "app/file_output.h"
#include "params/message_text.h"

namespace kelvox {

void ShowStandardErrorBox(const std::string& message) {
  Dialogs& dialogs = CurrentDialogs();
  const auto answer = dialogs.ShowErrorBox(QCoreApplication::applicationName(),
                                           QString::fromStdString(ErrorBoxText(message)));
  if (answer == Dialogs::ErrorBoxAnswer::kAbort) dialogs.EndProgram();
}

void ShowInvalidData(const std::string& message) {
  CurrentDialogs().ShowErrorMessage(QCoreApplication::translate("Kelvox", "Invalid data"),
                                    QString::fromStdString(InvalidDataText(message)));
}

void ShowCaughtError() noexcept {
  try {
    // Rethrows the exception being handled; with none, the program terminates. The specific types
    // stand before std::exception, as the first matching handler wins.
    throw;
  } catch (const FileWriteError& e) {
    // Nothing is at risk: the file was left as it was.
    CurrentDialogs().ShowErrorMessage(QCoreApplication::translate("Kelvox", "File not written"),
                                      QString::fromStdString(e.what()) + QLatin1Char('.'));
  } catch (const InvalidDataError& e) {
    ShowInvalidData(e.what());
  } catch (const std::exception& e) {
    ShowStandardErrorBox(e.what());
  } catch (...) {
    ShowStandardErrorBox(QCoreApplication::translate("Kelvox", "Unknown error").toStdString());
  }
}

// noexcept covers the handler too: an exception thrown while the box is shown ends the program
// instead of reaching Qt.
void Guarded(const std::function<void()>& command) noexcept {
  try {
    command();
  } catch (...) {
    ShowCaughtError();
  }
}

}  // namespace kelvox
