#pragma once

// A menu of choices of which one carries the check mark, such as Settings >
// Language: a click ticks its item alone and remembers the choice. The items
// are the form's; the menu is a child of their window and ends with it.

#include <QAction>
#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "app/support/command_wiring.h"

namespace kelvox {

template <typename Choice>
class ChoiceMenu : public QObject {
 public:
  using Item = std::pair<QAction*, Choice>;
  using Remember = std::function<void(const Choice&)>;

  // `current` is ticked; each click goes through the guard to Choose.
  ChoiceMenu(QObject& window, std::vector<Item> items, const Choice& current, Remember remember)
      : QObject(&window), items_(std::move(items)), remember_(std::move(remember)) {
    for (const auto& [item, choice] : items_) {
      ConnectMenuItem(item, this, [this, choice = choice] { Choose(choice); });
    }
    Tick(current);
  }

  void Choose(const Choice& choice) {
    Tick(choice);
    remember_(choice);
  }

 protected:
  const std::vector<Item>& items() const { return items_; }

 private:
  void Tick(const Choice& choice) {
    for (const auto& [item, itemChoice] : items_) item->setChecked(itemChoice == choice);
  }

  std::vector<Item> items_;
  Remember remember_;
};

}  // namespace kelvox
