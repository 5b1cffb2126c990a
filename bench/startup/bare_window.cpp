// The floor of a Qt program's start-up: a main window of Kelvox's size holding
// one label, so that fonts, the platform plugin and the first paint are paid
// as every window with text pays them.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* label = new QLabel(QStringLiteral("Bacteria growth"));
  window.setCentralWidget(label);
  window.resize(1517, 769);
  window.show();
  return application.exec();
}
