#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace kelvox {

// A small borderless pop-up notice: a bold title above a text and a close
// button at its top right, on a background of its own colour. A click on any
// part of it hides it. It is 325 pixels wide and at least 110 high, taller
// only when its text needs more room.
class AboutNotice : public QWidget {
 public:
  AboutNotice(const QString& title, const QColor& colour);

  // A carriage return, alone or before a line feed, breaks the line.
  void SetText(const QString& text);

  // Shows the notice near the top right corner of `window`, kept on its screen.
  void ShowNear(const QWidget& window);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* title_;
  QLabel* text_;
  QToolButton* close_;
};

}  // namespace kelvox
