#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

#include "app/data_location.h"
#include "app/kelvox_main.h"
#include "help/about_notice.h"
#include "help/kelvox_help.h"
#include "help/lesson_buttons.h"
#include "params/sample_lessons.h"
#include "params/sample_notes.h"
#include "params/text_file.h"
#include "params/translated_text.h"

namespace kelvox {

namespace {

// A help file that cannot be opened: missing, not readable, or no regular
// file (a folder, a FIFO that would block, a device that never ends).
class HelpFileError : public std::runtime_error {
 public:
  explicit HelpFileError(const QString& fileName)
      : std::runtime_error(QCoreApplication::translate("Kelvox", "Unable to open file \"%1\"")
                               .arg(fileName)
                               .toStdString()) {}
};

// The whole file, its bytes taken as UTF-8; every line end (CR LF, LF or a
// lone CR) becomes a line feed, which the text box shows as a line break.
QString ReadHelpText(const QString& fileName) {
  const QString path =
      QFile::decodeName(LocateTranslatedData(QFile::encodeName(fileName).toStdString()).c_str());
  if (IsNoRegularFile(QFile::encodeName(path).toStdString())) throw HelpFileError(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw HelpFileError(path);
  const QByteArray bytes = file.read(static_cast<qint64>(kTextFileLimit) + 1);
  if (static_cast<std::size_t>(bytes.size()) > kTextFileLimit)
    throw std::runtime_error(Translated("Kelvox", kTextFileTooLarge));
  QString text = QString::fromUtf8(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QString AboutText() {
  return QCoreApplication::translate(
             "Kelvox", "Bacteria growth on 1 substrate (based on extended Monod model).") +
         QStringLiteral("\r\r") +
         QCoreApplication::translate(
             "Kelvox", "Version 1.0 - Kelvox, a classroom simulation of bacterial growth");
}

}  // namespace

void TfKelvox::mHelpBacteriaClick() {
  ShowHelpFile(QStringLiteral("help1.txt"),
               QCoreApplication::translate("TfKelvoxH", "%1, about bacteria growth"));
}

void TfKelvox::mHelpHelpClick() {
  ShowHelpFile(QStringLiteral("help2.txt"),
               QCoreApplication::translate("TfKelvoxH", "%1, program help"));
}

// The file is read anew each time, so a changed file shows at once. The window
// is hidden before the reading: a file that cannot be opened leaves it hidden,
// with its box still holding the previous text.
void TfKelvox::ShowHelpFile(const QString& fileName, const QString& whatItShows) {
  if (fKelvoxH->isVisible()) fKelvoxH->hide();
  const QString text = ReadHelpText(fileName);
  if (lessons) lessons->Offer({});
  ShowHelpText(text, whatItShows);
}

// The remarks are the file's bytes, taken as UTF-8 like the help files; their
// lessons come as buttons below them.
void TfKelvox::mHelpSampleClick() {
  if (!lessons) lessons = new LessonButtons(*this, *fKelvoxH);
  lessons->Offer(SampleLessons(loadedSampleNotes));
  ShowHelpText(QString::fromStdString(AboutSampleText(loadedSampleFile, loadedSampleNotes)),
               QCoreApplication::translate("TfKelvoxH", "%1, about the sample"));
}

// The window's title is the main window's: a screen reader tells them apart
// by its name, which says what it shows.
void TfKelvox::ShowHelpText(const QString& text, const QString& whatItShows) {
  fKelvoxH->setAccessibleName(whatItShows.arg(fKelvoxH->windowTitle()));
  fKelvoxH->ShowText(text);
  fKelvoxH->show();
  fKelvoxH->raise();
  fKelvoxH->activateWindow();
  fKelvoxH->ui.memoHelp->setFocus();
}

void TfKelvox::mHelpAboutClick() {
  if (pnAbout->isVisible()) {
    pnAbout->hide();
    return;
  }
  pnAbout->SetText(AboutText());
  pnAbout->ShowNear(*this);
  // The notice leaves the keyboard where it is, so a screen reader would not
  // hear of it: its title and text are told.
  QString told = pnAbout->accessibleName() + QLatin1Char(' ') + AboutText();
  AnnounceText(told.replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified().toStdString());
}

}  // namespace kelvox
