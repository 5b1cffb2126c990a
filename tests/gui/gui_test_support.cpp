#include "gui_test_support.h"

#include "app/kelvox_main.h"
#include "app/startup.h"

namespace kelvox {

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
  SetCurrentSeparators(separators);
  CreateWindows();
}

ProgramWindows::~ProgramWindows() { DestroyWindows(); }

}  // namespace kelvox
