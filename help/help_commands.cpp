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

void TfKelvox::mHelpBacteriaClick() { ShowHelpFile(QStringLiteral("help1.txt")); }

void TfKelvox::mHelpHelpClick() { ShowHelpFile(QStringLiteral("help2.txt")); }

// The file is read anew each time, so a changed file shows at once. The window
// is hidden before the reading: a file that cannot be opened leaves it hidden,
// with its box still holding the previous text.
void TfKelvox::ShowHelpFile(const QString& fileName) {
  if (fKelvoxH->isVisible()) fKelvoxH->hide();
  const QString text = ReadHelpText(fileName);
  if (lessons) lessons->Offer({});
  ShowHelpText(text);
}

// The remarks are the file's bytes, taken as UTF-8 like the help files; their
// lessons come as buttons below them.
void TfKelvox::mHelpSampleClick() {
  if (!lessons) lessons = new LessonButtons(*this, *fKelvoxH);
  lessons->Offer(SampleLessons(loadedSampleNotes));
  ShowHelpText(QString::fromStdString(AboutSampleText(loadedSampleFile, loadedSampleNotes)));
}

void TfKelvox::ShowHelpText(const QString& text) {
  fKelvoxH->ShowText(text);
  fKelvoxH->show();
  fKelvoxH->raise();
  fKelvoxH->activateWindow();
}

void TfKelvox::mHelpAboutClick() {
  if (pnAbout->isVisible()) {
    pnAbout->hide();
    return;
  }
  pnAbout->SetText(QString::fromStdString(AboutText()));
  pnAbout->ShowNear(*this);
}

}  // namespace kelvox
