#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvox {

// The checks of the two run settings: the message of a value out of range,
// empty for a good one. The end of a run is a whole number of hours from 1 to
// 10000; the lag a number of hours from 0 to 10000.
std::string CheckEndAtHours(double hours);
std::string CheckLagHours(double hours);

// Read a setting typed in the user's notation. An empty or blank text is no
// end of the run, or a lag of 0. The result is the message of a text that is
// no number or of a value out of range, and the output is then left as it was;
// an empty result means the output holds the new value.
std::string EndAtHoursFromText(const std::string& text, std::optional<int32_t>& endAtHours);
std::string LagHoursFromText(const std::string& text, double& lagHours);

// The texts the settings' input boxes start with: empty for no end of the run,
// the general number text otherwise.
std::string EndAtHoursText(const std::optional<int32_t>& endAtHours);
std::string LagHoursText(double lagHours);

}  // namespace kelvox
