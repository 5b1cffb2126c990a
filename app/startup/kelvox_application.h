#pragma once

#include <QApplication>

namespace kelvox {

// The application object. Every command runs through the guard; notify() is
// only the last net for an exception that escapes anywhere else.
class KelvoxApplication : public QApplication {
 public:
  KelvoxApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kelvox
