/*
 * Gives GUI tests a way to read a main window's private run state, to answer dialogs from a script
 * and to classify file names. A test fills the answer queues, drives the program, then inspects
 * the records in shown. A dialog that needs an answer is recorded first, then takes the front
 * entry of its own queue, or a fallback when that queue is empty. ProgramWindows ties this
 * together: its dialogs member is in place before the windows are created and outlives their
 * destruction.
 */
#include "gui_test_support.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>

#include <sys/stat.h>

#include "app/kelvox_main.h"
#include "app/series_arrays.h"
#include "app/startup/window_set.h"
#include "app/support/culture_pictures.h"

namespace kelvox {

// The three series come from globals, not from w. Run holds them as vectors of its own, so a
// snapshot taken before an action can be compared with one taken after it.
TfKelvoxProbe::Run TfKelvoxProbe::RunOf(const TfKelvox& w) {
  return {w.iHours,       w.iSteps, w.iStep,   w.iImagesShown, w.iImagesMax,
          w.rBacteriaMax, aTime,    aBacteria, aNutrient};
}

int32_t TfKelvoxProbe::iImagesMax(const TfKelvox& w) { return w.iImagesMax; }
int32_t TfKelvoxProbe::iImagesShown(const TfKelvox& w) { return w.iImagesShown; }
int32_t TfKelvoxProbe::iHours(const TfKelvox& w) { return w.iHours; }
int32_t TfKelvoxProbe::iInterval(const TfKelvox& w) { return w.iInterval; }
RunOptions TfKelvoxProbe::runOptions(const TfKelvox& w) { return w.runOptions; }
double TfKelvoxProbe::rGrowthRate(const TfKelvox& w) { return w.rGrowthRate; }
double TfKelvoxProbe::rHalfSat(const TfKelvox& w) { return w.rHalfSat; }
const std::string& TfKelvoxProbe::sBacteriaName(const TfKelvox& w) { return w.sBacteriaName; }
const std::string& TfKelvoxProbe::sNutrientName(const TfKelvox& w) { return w.sNutrientName; }

// The fields are listed by hand, so a new one in the run state goes unchecked until it is added
// here.
bool TfKelvoxProbe::AllZero(const TfKelvox& w) {
  return w.iImagesMax == 0 && w.iHours == 0 && w.iSteps == 0 && w.iStep == 0 &&
         w.iImagesShown == 0 && w.rBacteria0 == 0 && w.rNutrient0 == 0 && w.rGrowthRate == 0 &&
         w.rHalfSat == 0 && w.rYield == 0 && w.rMaintenance == 0 && w.rBacteriaMax == 0 &&
         w.sBacteriaName.empty() && w.sNutrientName.empty();
}

// isVisibleTo ignores whether the client area itself is on screen, so the count also works before
// the main window is shown.
int TfKelvoxProbe::VisiblePictures(const TfKelvox& w) {
  return w.imCulture->isVisibleTo(w.ui.clientArea) ? w.imCulture->shown() : 0;
}

QList<QPoint> TfKelvoxProbe::Places(const TfKelvox& w, int count) {
  QList<QPoint> places;
  for (int i = 1; i <= count; ++i) places << w.imCulture->place(i);
  return places;
}

void TfKelvoxProbe::HidePictures(TfKelvox& w) {
  w.imCulture->ShowFirst(0);
  w.iImagesShown = 0;
}

// iHours must not be 0. The integer quotient is the number of steps per hour: with 2400 steps over
// 24 hours, hour 5 gives step 500.
void TfKelvoxProbe::GoToFrame(TfKelvox& w, int32_t hour) { w.iStep = hour * (w.iSteps / w.iHours); }

FakeDialogs::FakeDialogs() { InstallDialogs(this); }

FakeDialogs::~FakeDialogs() { InstallDialogs(nullptr); }

void FakeDialogs::ShowErrorMessage(const QString& caption, const QString& text) {
  shown.push_back({QStringLiteral("message"), caption, text, {}});
}

Dialogs::ErrorBoxAnswer FakeDialogs::ShowErrorBox(const QString& caption, const QString& text) {
  shown.push_back({QStringLiteral("error box"), caption, text, {}});
  if (errorBoxAnswers.empty()) return ErrorBoxAnswer::kOk;
  const ErrorBoxAnswer answer = errorBoxAnswers.front();
  errorBoxAnswers.pop_front();
  return answer;
}

QString FakeDialogs::InputBox(const QString& caption, const QString& prompt,
                              const QString& defaultText) {
  shown.push_back({QStringLiteral("input box"), caption, prompt, defaultText});
  if (inputAnswers.empty()) return defaultText;
  const QString answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<QString> FakeDialogs::OpenFile(const QString& title, const QString& initialDir) {
  shown.push_back({QStringLiteral("open file"), title, initialDir, {}});
  if (fileAnswers.empty()) return std::nullopt;
  const std::optional<QString> answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<QString> FakeDialogs::SaveFile(const QString& title, const QString& suggestedPath,
                                             const QString& filters) {
  shown.push_back({QStringLiteral("save file"), title, suggestedPath, filters});
  if (saveAnswers.empty()) return std::nullopt;
  const std::optional<QString> answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<Dialogs::SaveChoice> FakeDialogs::SaveFileOfType(const QString& title,
                                                               const QString& suggestedPath,
                                                               const QString& filters) {
  // A cancelled save returns before a type is taken, so fileTypeAnswers needs entries for
  // confirmed saves alone: saves {nullopt, "a"} with types {2} give nullopt, then "a" with type 2.
  const std::optional<QString> file = SaveFile(title, suggestedPath, filters);
  if (!file) return std::nullopt;
  int type = 0;
  if (!fileTypeAnswers.empty()) {
    type = fileTypeAnswers.front();
    fileTypeAnswers.pop_front();
  }
  return SaveChoice{*file, type};
}

std::optional<Dialogs::SavedFile> FakeDialogs::SaveFileWithOption(const QString& title,
                                                                 const QString& suggestedPath,
                                                                 const QString& filters,
                                                                 const QString& option) {
  const std::optional<QString> path = SaveFile(title, suggestedPath, filters);
  // SaveFile has just added the record, so back() is this dialog's; the call must come first.
  shown.back().option = option;
  bool ticked = false;
  // Unlike the file type, the tick is taken even for a cancelled save, so each call uses up one
  // entry while there are some left.
  if (!optionAnswers.empty()) {
    ticked = optionAnswers.front();
    optionAnswers.pop_front();
  }
  if (!path) return std::nullopt;
  return SavedFile{*path, ticked};
}

// The printer writes a PDF file instead, which a test can read.
bool FakeDialogs::SetUpPrinter(QPrinter& printer) {
  shown.push_back({QStringLiteral("print"), printer.docName(), {}, {}});
  if (printAnswers.empty()) return false;
  const std::optional<QString> pdf = printAnswers.front();
  printAnswers.pop_front();
  if (!pdf) return false;
  // A cancel returns before this point and leaves the printer untouched. Naming the format makes
  // the output PDF whatever suffix the file name has.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*pdf);
  return true;
}

void FakeDialogs::EndProgram() { ++endProgramRequests; }

QStringList FakeDialogs::Texts(const QString& kind) const {
  QStringList texts;
  for (const Shown& s : shown) {
    if (s.kind == kind) texts << s.text;
  }
  return texts;
}

// The test's separators stand for the user's regional settings.
ProgramWindows::ProgramWindows(NumberSeparators separators) {
  // Set before the windows are created, so that they start with these separators in force. The
  // destructor does not restore the earlier ones.
  SetCurrentSeparators(separators);
  CreateWindows();
}

ProgramWindows::~ProgramWindows() { DestroyWindows(); }

QString FileKind(const QString& path) {
  struct stat status {};
  // Any lstat failure counts as "none", not just a missing name. A dangling link still gives
  // "link", because lstat looks at the link itself.
  if (lstat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("none");
  if (S_ISREG(status.st_mode)) return QStringLiteral("file");
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("FIFO");
  if (S_ISCHR(status.st_mode)) return QStringLiteral("character device");
  if (S_ISBLK(status.st_mode)) return QStringLiteral("block device");
  if (S_ISDIR(status.st_mode)) return QStringLiteral("folder");
  if (S_ISLNK(status.st_mode)) return QStringLiteral("link");
  return QStringLiteral("other");
}

}  // namespace kelvox
