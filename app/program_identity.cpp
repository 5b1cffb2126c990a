#include "app/program_identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

namespace kelvox {

void NameTheProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kelvox"));
  QCoreApplication::setApplicationName(QStringLiteral("kelvox"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KELVOX_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(KELVOX_APP_ID));
}

void SetProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/" KELVOX_APP_ID "-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
  // The parser's help names the program from the arguments of an application
  // object; this one needs no display, unlike the program's own.
  const QCoreApplication arguments(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A classroom simulation of bacterial growth on one nutrient."));
  // Not addHelpOption(): its --help-all would list Qt's options, which this
  // early parser does not know.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help and exits."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  // Unknown arguments, Qt's own -style or -platform among them, are not an error here.
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}

}  // namespace kelvox
