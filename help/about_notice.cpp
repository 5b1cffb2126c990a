#include "help/about_notice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

namespace kelvox {

namespace {

constexpr int kWidth = 325;
constexpr int kMinimumHeight = 110;
constexpr int kMargin = 10;
constexpr int kCloseButtonSize = 20;
constexpr int kCloseButtonInset = 4;
constexpr int kTitleTop = 8;
constexpr int kTextGap = 6;
constexpr int kScreenGap = 16;  // between the notice and the corner of its window

}  // namespace

AboutNotice::AboutNotice(const QString& title, const QColor& colour)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(title, this)),
      text_(new QLabel(this)),
      close_(new QToolButton(this)) {
  // A notice must not take the keyboard from the window the user works in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAccessibleName(title);
  setAutoFillBackground(true);
  // Black on the notice's own colour, whatever the desktop's colour scheme.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Button, colour);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  setPalette(palette);

  title_->setObjectName(QStringLiteral("title"));
  text_->setObjectName(QStringLiteral("text"));
  close_->setObjectName(QStringLiteral("close"));

  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  close_->setText(QStringLiteral("×"));
  close_->setAccessibleName(QCoreApplication::translate("Kelvox", "Close"));
  close_->setAutoRaise(true);
  close_->setFocusPolicy(Qt::NoFocus);
  close_->setGeometry(kWidth - kCloseButtonSize - kCloseButtonInset, kCloseButtonInset,
                      kCloseButtonSize, kCloseButtonSize);
  connect(close_, &QToolButton::clicked, this, &QWidget::hide);
  // The title and the text are laid out when a text is set: measuring the
  // bold title would match its font while the program starts, for a notice
  // that most runs never show.
  resize(kWidth, kMinimumHeight);
}

void AboutNotice::SetText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text_->setText(shown);
  title_->setGeometry(kMargin, kTitleTop, kWidth - 2 * kMargin - kCloseButtonSize,
                      title_->sizeHint().height());
  const int textTop = title_->geometry().bottom() + 1 + kTextGap;
  const int textWidth = kWidth - 2 * kMargin;
  const int height = std::max(kMinimumHeight, textTop + text_->heightForWidth(textWidth) + kMargin);
  resize(kWidth, height);
  text_->setGeometry(kMargin, textTop, textWidth, height - textTop - kMargin);
}

void AboutNotice::ShowNear(const QWidget& window) {
  const QPoint windowTopRight = window.mapToGlobal(QPoint(window.width(), 0));
  QPoint place(windowTopRight.x() - width() - kScreenGap, windowTopRight.y() + kScreenGap);
  if (const QScreen* screen = window.screen()) {
    const QRect free = screen->availableGeometry();
    const int lastLeft = std::max(free.left(), free.right() + 1 - width());
    const int lastTop = std::max(free.top(), free.bottom() + 1 - height());
    place = QPoint(std::clamp(place.x(), free.left(), lastLeft),
                   std::clamp(place.y(), free.top(), lastTop));
  }
  move(place);
  show();
  raise();
}

// The labels leave mouse clicks to the notice, so a click on the title, the
// text or the background ends here.
void AboutNotice::mousePressEvent(QMouseEvent* event) { event->accept(); }

void AboutNotice::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) hide();
}

}  // namespace kelvox
