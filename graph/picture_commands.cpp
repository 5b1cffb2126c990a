// The plot's context menu: Save image..., Copy and Print..., also on the keys
// Ctrl+S, Ctrl+C and Ctrl+P, so that the designed window keeps its controls.

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <optional>

#include "app/dialogs.h"
#include "app/file_output.h"
#include "graph/graph_picture.h"
#include "graph/kelvox_graph.h"
#include "params/image_format.h"

namespace kelvox {

void TfKelvoxG::mGraphSaveImageClick() {
  const std::optional<QString> fileName = CurrentDialogs().SaveFile(
      QString::fromStdString(SaveImageTitle()),
      QDir::current().filePath(QString::fromLatin1(kGraphImageFileName)),
      QString::fromStdString(ImageFileTypes()));
  if (!fileName) return;
  // The ending of the name picks the format. It is checked before the picture is made, so a wrong
  // ending leaves the disk untouched.
  const std::optional<ImageFormat> format = ImageFormatOf(fileName->toStdString());
  if (!format) {
    CurrentDialogs().ShowErrorMessage(
        QString::fromStdString(SaveImageTitle()),
        QCoreApplication::translate("Kelvox", "The file name must end in .png or .svg."));
    return;
  }
  WriteWholeFile(*fileName, GraphPictureFile(*this, *format));
}

// Copies the bitmap's pixels, whereas printing redraws the display list.
void TfKelvoxG::mGraphCopyClick() { QGuiApplication::clipboard()->setImage(bmGraph); }

void TfKelvoxG::mGraphPrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  // Orientation and document name are set before the dialog, so that the dialog starts from them
  // and what the user changes there stands.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QCoreApplication::translate("Kelvox", "Bacteria growth"));
  // Painting starts the print job, so nothing may be painted before the dialog is accepted.
  if (!CurrentDialogs().SetUpPrinter(printer)) return;
  PrintGraph(*this, printer);
}

}  // namespace kelvox
