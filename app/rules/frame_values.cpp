#include "app/rules/frame_values.h"

#include <algorithm>

#include "model/float_rule.h"

namespace kelvox {

namespace {
constexpr double kFirstFramePictures = 25.0;
constexpr double kFewestImagesMax = 400.0;
constexpr double kMostImagesMax = 600.0;
// Below this share of the largest biomass, 25 / share is more than 600.
constexpr double kShareOfMostImages = kFirstFramePictures / kMostImagesMax;
}  // namespace

int32_t ImagesMax(double firstBiomass, double largestBiomass) {
  const double share = fp::Divide(firstBiomass, largestBiomass);
  // Held to 600 before the division: a share that has underflowed to 0, or
  // lies so close to it that 25 / share overflows, still means "grows a lot".
  if (CheckedLess(share, kShareOfMostImages)) return static_cast<int32_t>(kMostImagesMax);
  // Held before rounding, which gives the same count as after it.
  return static_cast<int32_t>(RoundHalfEven(
      std::clamp(fp::Divide(kFirstFramePictures, share), kFewestImagesMax, kMostImagesMax)));
}

int32_t PictureTarget(int32_t imagesMax, double biomass, double largestBiomass,
                      int32_t pictureCount) {
  const double wanted =
      fp::Multiply(static_cast<double>(imagesMax), fp::Divide(biomass, largestBiomass));
  // Held to the pictures that exist before rounding: a series far above the
  // planned largest biomass wants more pictures than a whole number holds.
  return static_cast<int32_t>(
      RoundHalfEven(std::clamp(wanted, 0.0, static_cast<double>(pictureCount))));
}

int32_t NutrientBarWidth(double nutrient, double firstNutrient) {
  // The nutrient only falls, so the width stays within 0 to 1150.
  return static_cast<int32_t>(
      RoundHalfEven(fp::Multiply(fp::Divide(nutrient, firstNutrient), kNutrientBarWidth)));
}

double SimulatedHours(int32_t step, int32_t steps, int32_t hours) {
  return static_cast<double>(step) / static_cast<double>(steps / hours);
}

int32_t ShownHour(int32_t nextStep, int32_t steps, int32_t hours) {
  if (nextStep <= 0 || hours <= 0) return 0;
  return nextStep / (steps / hours) - 1;
}

double BiomassChange(const std::vector<double>& biomass, int32_t step, int32_t steps) {
  if (step == steps) return 0.0;
  return fp::Subtract(biomass[step], biomass[step - 1]);
}

BiomassTrend BiomassChangeTrend(double change) {
  if (change > 0) return BiomassTrend::kGrowth;
  if (change < 0) return BiomassTrend::kDecline;
  return BiomassTrend::kSteady;
}

int32_t UniformBelow(std::mt19937& generator, int32_t n) {
  if (n < 1) return 0;
  const auto bound = static_cast<std::uint32_t>(n);
  // The lowest 2^32 mod n draws would make the small results likelier.
  const std::uint32_t rejected = (0u - bound) % bound;
  std::uint32_t draw;
  do {
    draw = static_cast<std::uint32_t>(generator());
  } while (draw < rejected);
  return static_cast<int32_t>(draw % bound);
}

PicturePlace NextPicturePlace(std::mt19937& generator, int32_t cultureWidth,
                              int32_t cultureHeight) {
  PicturePlace place;
  place.left = 20 + UniformBelow(generator, cultureWidth - 40);
  place.top = 80 + UniformBelow(generator, cultureHeight - 50);
  return place;
}

}  // namespace kelvox
