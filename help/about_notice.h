#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace kelvox {

// A small borderless pop-up notice: a bold title above a text, a close button
// at its top right. A click anywhere on it hides it.
class AboutNotice : public QWidget {
 public:
  AboutNotice(const QString& title, const QColor& colour);

  void SetText(const QString& text);
  QString Title() const;
  QString Text() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* title_;
  QLabel* text_;
  QString rawText_;
  QToolButton* close_;
};

}  // namespace kelvox
