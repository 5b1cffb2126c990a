#include "app/support/scaled_focus.h"

#include <QAccessible>
#include <QEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kelvox {

namespace {

bool TakesTabFocus(const QWidget* widget, const QWidget* contents) {
  return widget != contents && widget->isVisibleTo(contents) && widget->isEnabled() &&
         (widget->focusPolicy() & Qt::TabFocus) != 0;
}

class ScaledFocus : public QObject {
 public:
  ScaledFocus(QGraphicsView* view, QWidget* contents) : QObject(view), view_(view), contents_(contents) {
    view->installEventFilter(this);
    for (QWidget* control : contents->findChildren<QWidget*>()) control->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_ && event->type() == QEvent::FocusIn) {
      // After Qt has handed the focus on to the control inside the view.
      QTimer::singleShot(0, this, [this] { TellFocus(); });
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (!plain || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)) return false;
    return MoveFocus(key->key() == Qt::Key_Tab);
  }

 private:
  // A window shown for the first time has no control with the focus yet: the
  // first one in the Tab order takes it, as at the designed size.
  void TellFocus() const {
    if (contents_.isNull() || !view_->hasFocus()) return;
    QWidget* focus = contents_->focusWidget();
    if (focus == nullptr) focus = FirstControl();
    if (focus == nullptr) return;
    focus->setFocus(Qt::ActiveWindowFocusReason);
    QAccessibleEvent focused(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }

  QWidget* FirstControl() const {
    for (QWidget* next = contents_->nextInFocusChain(); next != contents_;
         next = next->nextInFocusChain()) {
      if (TakesTabFocus(next, contents_)) return next;
    }
    return nullptr;
  }

  // The contents are a window of their own, whose focus chain is a ring.
  bool MoveFocus(bool forward) const {
    QWidget* from = contents_->focusWidget();
    if (from == nullptr) return false;
    QWidget* next = from;
    do {
      next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
      if (TakesTabFocus(next, contents_)) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    } while (next != from);
    return false;
  }

  QGraphicsView* view_;
  QPointer<QWidget> contents_;
};

}  // namespace

void KeepFocusWorking(QGraphicsView* view, QWidget* contents) { new ScaledFocus(view, contents); }

}  // namespace kelvox
