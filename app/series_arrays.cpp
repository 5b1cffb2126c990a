/*
 * Defines the shared series, empty until a run fills them.
 */
#include "app/series_arrays.h"

namespace kelvox {

std::vector<double> aTime;
std::vector<double> aBacteria;
std::vector<double> aNutrient;

}  // namespace kelvox
