#include "help/about_notice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace kelvox {

AboutNotice::AboutNotice(const QString& title, const QColor& colour)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint),
      title_(new QLabel(title, this)),
      text_(new QLabel(this)),
      close_(new QToolButton(this)) {
  resize(325, 110);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);

  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setGeometry(8, 6, width() - 40, 20);
  text_->setGeometry(8, 30, width() - 16, height() - 36);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  close_->setText(QStringLiteral("×"));
  close_->setAutoRaise(true);
  close_->setGeometry(width() - 24, 4, 20, 20);
  close_->setFocusPolicy(Qt::NoFocus);
  connect(close_, &QToolButton::clicked, this, &QWidget::hide);
  title_->installEventFilter(this);
  text_->installEventFilter(this);
}

void AboutNotice::SetText(const QString& text) {
  // The notice shows carriage returns as line breaks.
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text_->setText(shown);
  rawText_ = text;
}

QString AboutNotice::Title() const { return title_->text(); }

QString AboutNotice::Text() const { return rawText_; }

void AboutNotice::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

bool AboutNotice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    hide();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kelvox
