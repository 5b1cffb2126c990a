#pragma once

// The numbers one frame of the culture animation shows, computed from the
// planned series so that a tick only formats and shows them.

#include <cstdint>
#include <random>
#include <vector>

namespace kelvox {

// Number of bacterium pictures of the culture area.
inline constexpr int kCulturePictures = 600;

// The timer's interval in milliseconds until a run's first tick sets the run's
// own.
inline constexpr int kFirstFrameInterval = 10;

// Width of the nutrient bar in pixels at the initial concentration.
inline constexpr int32_t kNutrientBarWidth = 1150;

// The picture places repeat from one start of the program to the next.
inline constexpr std::uint32_t kPicturePlaceSeed = 1517750u;

// The number of pictures that stands for the largest biomass of the run:
// 25 / (firstBiomass / largestBiomass), rounded half to even and held to 400
// to 600, so that the first frame shows about 25 pictures when the culture
// grows 16 to 24 times over.
int32_t ImagesMax(double firstBiomass, double largestBiomass);

// The pictures a frame shows: imagesMax * (biomass / largestBiomass), rounded
// half to even. The series can lie slightly above the planned largest biomass,
// so the count is held to the pictures that exist.
int32_t PictureTarget(int32_t imagesMax, double biomass, double largestBiomass,
                      int32_t pictureCount);

// The nutrient bar: (nutrient / firstNutrient) * 1150, the quotient first,
// rounded half to even.
int32_t NutrientBarWidth(double nutrient, double firstNutrient);

// The simulated hours of a series step; a run has steps / hours steps an hour.
double SimulatedHours(int32_t step, int32_t steps, int32_t hours);

// The hour of the frame on the screen, once the tick has moved on to
// `nextStep`; 0 before the first frame.
int32_t ShownHour(int32_t nextStep, int32_t steps, int32_t hours);

// The change of the biomass over the last model step (not the last hour);
// 0 at the last step, where the run stops changing.
double BiomassChange(const std::vector<double>& biomass, int32_t step, int32_t steps);

// Which way the biomass goes; the window gives each its colour.
enum class BiomassTrend { kGrowth, kDecline, kSteady };

// The trend of a change: its sign, so that a change too small to show in the
// read-out's decimals still tells growth from decline; -0 is steady.
BiomassTrend BiomassChangeTrend(double change);

// A uniform whole number in 0 to n - 1; 0 when n is below 1. Rejection keeps
// every value equally likely, whatever n.
int32_t UniformBelow(std::mt19937& generator, int32_t n);

// Where a picture goes, in the client coordinates of the main window.
struct PicturePlace {
  int32_t left = 0;
  int32_t top = 0;

  friend bool operator==(const PicturePlace&, const PicturePlace&) = default;
};

// left = 20 + random(cultureWidth - 40), then top = 80 + random(cultureHeight
// - 50): the left is drawn first. With the designed culture area every 25 x 25
// picture lies inside it.
PicturePlace NextPicturePlace(std::mt19937& generator, int32_t cultureWidth, int32_t cultureHeight);

}  // namespace kelvox
