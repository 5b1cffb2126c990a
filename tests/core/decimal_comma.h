#pragma once

#include "params/rules/separators.h"

namespace kelvox {

// Puts a decimal comma and a thousands point in force while it lives, as the
// texts of a test are typed, and the separators found before back afterwards.
class DecimalCommaInForce {
 public:
  DecimalCommaInForce() : saved_(CurrentSeparators()) { SetCurrentSeparators({",", "."}); }
  ~DecimalCommaInForce() { SetCurrentSeparators(saved_); }
  DecimalCommaInForce(const DecimalCommaInForce&) = delete;
  DecimalCommaInForce& operator=(const DecimalCommaInForce&) = delete;

 private:
  NumberSeparators saved_;
};

}  // namespace kelvox
