#pragma once

#include "model/growth_parameters.h"

namespace kelvox {

// The cultures that the core tests plan, each written once.

// The main window's defaults, the designed culture: E. coli on glucose at
// 37 °C, N0 0.0046 g/l, S0 0.6 g/l, r 1.35 per hour, a 0.004 g/l, yield 0.23,
// m 0.25.
inline constexpr GrowthParameters kDesignedCulture{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};

// The designed culture with another maintenance constant.
constexpr GrowthParameters WithMaintenance(double m) {
  GrowthParameters p = kDesignedCulture;
  p.m = m;
  return p;
}

// E. coli ML30 on glucose at low concentration: S0 / a is 17142.86.
constexpr GrowthParameters MlThirtyOnGlucose() {
  GrowthParameters p = kDesignedCulture;
  p.r = 0.8;
  p.a = 0.000035;
  return p;
}

}  // namespace kelvox
