#pragma once

namespace kelvox {

// The six numbers of one culture, as the model takes them.
struct GrowthParameters {
  double N0 = 0.0;     // initial biomass, g/l
  double S0 = 0.0;     // initial nutrient concentration, g/l
  double r = 0.0;      // maximal growth rate, per hour
  double a = 0.0;      // half-saturation constant, g/l
  double gamma = 0.0;  // growth yield, g biomass per g nutrient
  double m = 0.0;      // maintenance, a loss rate of biomass, per hour

  friend bool operator==(const GrowthParameters&, const GrowthParameters&) = default;
};

}  // namespace kelvox
