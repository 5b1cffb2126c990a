/*
 * Describes push buttons and labels to a screen reader, each from the state its widget has when
 * asked. DrawnControlAccessible chooses the interface by class name; both interfaces take their
 * rectangle from DrawnRect and pass on to QAccessibleWidget what they do not answer themselves.
 * Captions lose their key marks on the way.
 */
#include "app/support/control_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include "app/support/drawn_geometry.h"
#include "app/support/unavailable_button.h"

namespace kelvox {

namespace {

class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QPushButton* button)
      : QAccessibleWidget(button, button->menu() != nullptr ? QAccessible::ButtonMenu
                                                            : QAccessible::PushButton) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }

  QRect rect() const override { return DrawnRect(widget()); }
  // Asked anew each time, because a menu can be set after the interface was made and the role
  // given to the constructor would then be out of date.
  QAccessible::Role role() const override {
    return Button()->menu() != nullptr ? QAccessible::ButtonMenu : QAccessible::PushButton;
  }
  QString text(QAccessible::Text kind) const override {
    QString text;
    if (kind == QAccessible::Name) {
      text = widget()->accessibleName();
      // A name set on purpose wins over the caption. If both are empty, Qt's own answer is used
      // below.
      if (text.isEmpty()) text = WithoutKeyMark(Button()->text());
    } else if (kind == QAccessible::Accelerator) {
      text = Button()->shortcut().toString(QKeySequence::NativeText);
    }
    return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The same test governs actionNames and doAction, so a button told as disabled offers no press
    // and carries none out.
    state.disabled = !IsAvailable(widget());
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    state.defaultButton = Button()->isDefault();
    state.hasPopup = Button()->menu() != nullptr;
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (IsAvailable(widget())) {
      // A menu outranks a check mark: a checkable button with a menu offers to show the menu.
      names << (Button()->menu() != nullptr ? showMenuAction()
                : Button()->isCheckable()   ? toggleAction()
                                            : pressAction());
    }
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (!IsAvailable(widget())) return;
    if (name == showMenuAction() && Button()->menu() != nullptr) {
      Button()->showMenu();
    } else if (name == pressAction() || name == toggleAction()) {
      // The button is seen to go down, and its click follows a moment later through the usual
      // signal. The caller gets control back before the command has run.
      Button()->animateClick();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction() && !Button()->shortcut().isEmpty()) {
      return {Button()->shortcut().toString()};
    }
    return {};
  }

 private:
  QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QRect rect() const override { return DrawnRect(widget()); }
  QAccessible::Role role() const override {
    // A label can change between text and picture while the program runs, so the pixmap is looked
    // at on each query.
    return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    QString text = Label()->text();
    // Markup would be read aloud, so it is turned into plain text first: "<b>Time</b>" becomes
    // "Time".
    if (Label()->textFormat() == Qt::RichText ||
        (Label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
      QTextDocument document;
      document.setHtml(text);
      text = document.toPlainText();
    }
    // Only a label with a buddy treats & as a key mark; in any other the sign is part of the text
    // and stays.
    return Label()->buddy() != nullptr ? WithoutKeyMark(text) : text;
  }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    // The argument is a set of flags, so the bit is tested, not the whole value.
    if ((match & QAccessible::Labelled) != 0 && Label()->buddy() != nullptr) {
      found.append({QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
    }
    return found;
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace

QString WithoutKeyMark(QString text) {
  // A doubled && stands for a real ampersand and is parked as \x01 while the single marks go:
  // "&Save && Close" ends as "Save & Close". Removing the marks first would lose it.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// By class name alone: a class of its own (a dialog's own label, say) keeps
// Qt's description.
QAccessibleInterface* DrawnControlAccessible(const QString& className, QObject* object) {
  // The casts below rely on the class name alone, so it must be the name of the object's class or
  // of one of its bases.
  if (className == QLatin1String("QPushButton")) {
    return new ButtonAccessible(static_cast<QPushButton*>(object));
  }
  if (className == QLatin1String("QLabel")) return new LabelAccessible(static_cast<QLabel*>(object));
  return nullptr;
}

}  // namespace kelvox
