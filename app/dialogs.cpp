#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <cstdlib>

namespace kelvox {

namespace {

class QtDialogs final : public Dialogs {
 public:
  void ShowErrorMessage(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // messages quote what the user typed
    box.exec();
  }

  ErrorBoxAnswer ShowErrorBox(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Abort,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the window's close button mean OK: only the Abort button
    // itself ends the program.
    box.setEscapeButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Abort ? ErrorBoxAnswer::kAbort : ErrorBoxAnswer::kOk;
  }

  QString InputBox(const QString& caption, const QString& prompt,
                   const QString& defaultText) override {
    bool confirmed = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                               QLineEdit::Normal, defaultText, &confirmed);
    return confirmed ? text : defaultText;
  }

  std::optional<QString> OpenFile(const QString& title, const QString& initialDir) override {
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialDir);
    if (file.isEmpty()) return std::nullopt;
    return file;
  }

  void EndProgram() override { std::_Exit(EXIT_FAILURE); }
};

QtDialogs qtDialogs;
Dialogs* installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs() { return installed ? *installed : qtDialogs; }

void InstallDialogs(Dialogs* dialogs) { installed = dialogs; }

}  // namespace kelvox
