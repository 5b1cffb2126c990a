/*
 * Asks the user through Qt's modal dialogs behind the Dialogs interface. Callers go through
 * CurrentDialogs, which gives the object set by InstallDialogs or else the built-in QtDialogs.
 * QtDialogs keeps no state: a dialog is made for one question, with the active window as parent,
 * and is gone when the answer is returned.
 */
#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>

namespace kelvox {

namespace {

// The extension of a filter such as "PNG image (*.png)": png.
QString FilterExtension(const QString& filter) {
  // Takes what follows the first "(*." up to a space or closing bracket: "Images (*.png *.jpg)"
  // gives png. Without a match the result is empty.
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
  return pattern.match(filter).captured(1);
}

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
    // Cancelling gives the default text, so the caller cannot tell it from an unchanged answer; a
    // confirmed empty text stays empty.
    return confirmed ? text : defaultText;
  }

  std::optional<QString> OpenFile(const QString& title, const QString& initialDir) override {
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialDir);
    if (file.isEmpty()) return std::nullopt;
    return file;
  }

  std::optional<QString> SaveFile(const QString& title, const QString& suggestedPath,
                                  const QString& filters) override {
    const std::optional<SaveChoice> choice = SaveFileOfType(title, suggestedPath, filters);
    if (!choice) return std::nullopt;
    return choice->fileName;
  }

  std::optional<SaveChoice> SaveFileOfType(const QString& title, const QString& suggestedPath,
                                           const QString& filters) override {
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList types = filters.split(QStringLiteral(";;"));
    dialog.setNameFilters(types);
    dialog.selectFile(suggestedPath);
    // filterSelected reports later changes, so the suffix for the filter selected at the start is
    // set here; a name typed without an extension gets it.
    dialog.setDefaultSuffix(FilterExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(FilterExtension(f)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    // The index follows the order of the filters given; indexOf gives -1 for a filter not in the
    // list, which becomes 0, the first type.
    return SaveChoice{dialog.selectedFiles().constFirst(),
                      std::max<int>(0, types.indexOf(dialog.selectedNameFilter()))};
  }

  bool SetUpPrinter(QPrinter& printer) override {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }

  // _Exit runs no destructors or atexit handlers and need not flush open streams, so unsaved work
  // is lost.
  void EndProgram() override { std::_Exit(EXIT_FAILURE); }
};

QtDialogs qtDialogs;
// Not owned: whoever installs an object keeps it alive until it is replaced; null brings back
// qtDialogs.
Dialogs* installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs() { return installed ? *installed : qtDialogs; }

void InstallDialogs(Dialogs* dialogs) { installed = dialogs; }

}  // namespace kelvox
