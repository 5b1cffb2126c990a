#include <QCoreApplication>
#include <QFile>

#include "app/data_location.h"
#include "app/kelvox_main.h"
#include "help/about_notice.h"
#include "help/kelvox_help.h"
#include "help/lesson_buttons.h"
#include "params/help_file.h"
#include "params/message_text.h"
#include "params/sample_lessons.h"
#include "params/sample_notes.h"

namespace kelvox {

namespace {

// The whole file in its translation where there is one, its bytes taken as
// UTF-8; the text box shows each line feed as a line break.
QString ReadHelpText(const QString& fileName) {
  return QString::fromStdString(
      ReadHelpFile(LocateTranslatedData(QFile::encodeName(fileName).toStdString())));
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
  const QString about = QString::fromStdString(AboutText());
  pnAbout->SetText(about);
  pnAbout->ShowNear(*this);
  // The notice leaves the keyboard where it is, so a screen reader would not
  // hear of it: its title and text are told.
  QString told = pnAbout->accessibleName() + QLatin1Char(' ') + about;
  AnnounceText(told.replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified().toStdString());
}

}  // namespace kelvox
