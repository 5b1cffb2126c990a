#include "app/command_guard.h"

#include <QCoreApplication>
#include <exception>

#include "app/dialogs.h"
#include "model/invalid_data_error.h"
#include "app/file_output.h"

namespace kelvox {

QString ErrorBoxText(const std::string& message) {
  QString text = QString::fromStdString(message);
  if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
  return text + QStringLiteral("\n\n") +
         QCoreApplication::translate("Kelvox", "Press OK to ignore and risk data corruption.") +
         QLatin1Char('\n') +
         QCoreApplication::translate("Kelvox", "Press Abort to kill the program.");
}

void ShowStandardErrorBox(const std::string& message) {
  Dialogs& dialogs = CurrentDialogs();
  const auto answer =
      dialogs.ShowErrorBox(QCoreApplication::applicationName(), ErrorBoxText(message));
  if (answer == Dialogs::ErrorBoxAnswer::kAbort) dialogs.EndProgram();
}

void ShowInvalidData(const std::string& message) {
  // Each language places the exclamation mark: French sets a narrow space before it.
  CurrentDialogs().ShowErrorMessage(
      QCoreApplication::translate("Kelvox", "Invalid data"),
      QCoreApplication::translate("Kelvox", "%1!").arg(QString::fromStdString(message)));
}

void ShowCaughtError() noexcept {
  try {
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

void Guarded(const std::function<void()>& command) noexcept {
  try {
    command();
  } catch (...) {
    ShowCaughtError();
  }
}

}  // namespace kelvox
