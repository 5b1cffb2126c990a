#pragma once

#include <cstdint>
#include <optional>

namespace kelvox {

// Choices that change how a run is planned. The defaults give the designed run
// bit for bit.
struct RunOptions {
  // While the simulated time is below the lag, no step changes N or S: the
  // bacteria adapt to the medium before they grow. Hours, 0 for none.
  double lagHours = 0.0;
  // The largest length of a run in whole hours: a run planned longer ends at
  // this hour. None by default.
  std::optional<int32_t> endAtHours;

  friend bool operator==(const RunOptions&, const RunOptions&) = default;
};

// The range of both settings: that of the planning without an end.
inline constexpr int32_t kLongestRunSetting = 10000;

}  // namespace kelvox
