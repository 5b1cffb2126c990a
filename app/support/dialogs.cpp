/*
 * Asks the user through Qt's modal dialogs and hands the answers back as plain values, with an
 * empty optional for a cancelled file dialog. Callers reach it through CurrentDialogs(), which
 * gives the Qt implementation until another one is installed. The ways to save a file share
 * PrepareSaveDialog, which sets the dialog up, and Chosen, which runs it and reads the file name.
 * A FocusReturn held across a dialog hands the keyboard back when the method returns.
 */
#include "app/support/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>

#include "app/support/announcement.h"

namespace kelvox {

namespace {

// The extension of a filter such as "PNG image (*.png)": png.
QString FilterExtension(const QString& filter) {
  // Takes what follows "(*." up to a space or the closing bracket, so a filter "JPEG image (*.jpg
  // *.jpeg)" gives its first extension, jpg.
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
  // A filter without such a part, as "All files (*)", gives an empty string, and the dialog then
  // adds no extension.
  return pattern.match(filter).captured(1);
}

// The filters must be set before the selected one is read for the first suffix. After that the
// suffix follows each change of filter; the connection has the dialog as its context, so the
// captured reference is not used after the dialog has gone.
void PrepareSaveDialog(QFileDialog& dialog, const QString& suggestedPath, const QString& filters) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters.split(QStringLiteral(";;")));
  dialog.selectFile(suggestedPath);
  dialog.setDefaultSuffix(FilterExtension(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& f) { dialog.setDefaultSuffix(FilterExtension(f)); });
}

// Blocks until the dialog closes. A cancelled dialog and an accepted one without a file give the
// same empty answer, so callers have one case to test.
std::optional<QString> Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().constFirst();
}

// While a dialog is open: when it closes, the window and the control that had
// the keyboard take it again, also where no window manager hands it back, so
// that a screen reader's user goes on where they were.
class FocusReturn {
 public:
  // Both are noted before the dialog opens, as the dialog takes the focus itself. The pointers are
  // guarded because a modal dialog runs an event loop, in which either widget may be deleted.
  FocusReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;
  ~FocusReturn() {
    // The control comes first: focus set in a window that is not active is kept and takes effect
    // when the window is activated just below.
    if (!focus_.isNull()) focus_->setFocus();
    if (window_.isNull()) return;
    window_->activateWindow();
    TellFocusOnActivation(window_);
  }

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

class QtDialogs final : public Dialogs {
 public:
  void ShowErrorMessage(const QString& caption, const QString& text) override {
    // Declared before the box and so destroyed after it: the box is already gone when the focus
    // goes back.
    const FocusReturn focusReturn;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // messages quote what the user typed
    box.exec();
  }

  ErrorBoxAnswer ShowErrorBox(const QString& caption, const QString& text) override {
    const FocusReturn focusReturn;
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
    const FocusReturn focusReturn;
    // Tells a confirmed empty text, which is given back as it is, from a cancelled box, which
    // gives the default text.
    bool confirmed = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                               QLineEdit::Normal, defaultText, &confirmed);
    return confirmed ? text : defaultText;
  }

  std::optional<QString> OpenFile(const QString& title, const QString& initialDir) override {
    const FocusReturn focusReturn;
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialDir);
    if (file.isEmpty()) return std::nullopt;
    return file;
  }

  std::optional<QString> SaveFile(const QString& title, const QString& suggestedPath,
                                  const QString& filters) override {
    // The same dialog as SaveFileOfType; only the chosen type is dropped.
    const std::optional<SaveChoice> choice = SaveFileOfType(title, suggestedPath, filters);
    if (!choice) return std::nullopt;
    return choice->fileName;
  }

  std::optional<SaveChoice> SaveFileOfType(const QString& title, const QString& suggestedPath,
                                           const QString& filters) override {
    QFileDialog dialog(QApplication::activeWindow(), title);
    PrepareSaveDialog(dialog, suggestedPath, filters);
    const std::optional<QString> path = Chosen(dialog);
    if (!path) return std::nullopt;
    // The position in the same split list that the dialog was given: with "PNG image (*.png);;SVG
    // drawing (*.svg)" the SVG filter gives 1. A filter not found gives -1, which the next line
    // turns into 0, the first type.
    const int type = filters.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter());
    return SaveChoice{*path, std::max(0, type)};
  }

  std::optional<SavedFile> SaveFileWithOption(const QString& title, const QString& suggestedPath,
                                              const QString& filters,
                                              const QString& option) override {
    QFileDialog dialog(QApplication::activeWindow(), title);
    // Qt's own dialog, as a desktop's would not take the check box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareSaveDialog(dialog, suggestedPath, filters);
    // The dialog owns the check box, so its state has to be read before the dialog goes out of
    // scope.
    auto* box = new QCheckBox(option, &dialog);
    box->setObjectName(QStringLiteral("saveOption"));
    // Rows count from 0, so row rowCount() is the first one below the dialog's own controls; the
    // box spans all columns there.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    }
    const std::optional<QString> path = Chosen(dialog);
    if (!path) return std::nullopt;
    return SavedFile{*path, box->isChecked()};
  }

  bool SetUpPrinter(QPrinter& printer) override {
    const FocusReturn focusReturn;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }

  // Ends without running destructors or exit handlers and without flushing open streams, so
  // whatever must be kept has to be written before this call.
  void EndProgram() override { std::_Exit(EXIT_FAILURE); }
};

QtDialogs qtDialogs;
// Not owned: whoever installs an object must keep it alive until another one, or nullptr, is
// installed.
Dialogs* installed = nullptr;

}  // namespace

// Decided anew at each call, so a reference kept from an earlier call does not follow a later
// InstallDialogs.
Dialogs& CurrentDialogs() { return installed ? *installed : qtDialogs; }

void InstallDialogs(Dialogs* dialogs) { installed = dialogs; }

}  // namespace kelvox
