// The plot's context menu: Save image..., Copy and Print..., also on the keys
// Ctrl+S, Ctrl+C and Ctrl+P, so that the designed window keeps its controls.
// The pictures carry the window's title and model line, so that they say what
// they show; the save dialog offers the bare plot.

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <optional>

#include "app/support/dialogs.h"
#include "app/support/file_output.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/image_format.h"
#include "graph/plot_output.h"

namespace kelvox {

void TfKelvoxG::mGraphSaveImageClick() {
  const std::optional<Dialogs::SavedFile> saved = CurrentDialogs().SaveFileWithOption(
      QString::fromStdString(SaveImageTitle()),
      QDir::current().filePath(QString::fromLatin1(kGraphImageFileName)),
      QString::fromStdString(ImageFileTypes()),
      QCoreApplication::translate("Kelvox", "Plot only, without the title and the model line"));
  if (!saved) return;
  const std::optional<ImageFormat> format = ImageFormatOf(saved->path.toStdString());
  if (!format) {
    CurrentDialogs().ShowErrorMessage(
        QString::fromStdString(SaveImageTitle()),
        QCoreApplication::translate("Kelvox", "The file name must end in .png or .svg."));
    return;
  }
  WriteWholeFile(saved->path,
                 GraphPictureFile(*this, *format,
                                  saved->optionTicked ? PictureContents::kPlotOnly
                                                      : PictureContents::kWithTitles));
}

void TfKelvoxG::mGraphCopyClick() {
  QGuiApplication::clipboard()->setImage(GraphImage(*this, PictureContents::kWithTitles));
}

void TfKelvoxG::mGraphPrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QCoreApplication::translate("Kelvox", "Bacteria growth"));
  if (!CurrentDialogs().SetUpPrinter(printer)) return;
  PrintGraph(*this, printer);
}

}  // namespace kelvox
