/*
 * Builds the input box texts and the dialog title anew at each call, passing every string through
 * Translated and storing none.
 */
#include "params/input_box_text.h"

#include "params/translated_text.h"

namespace kelvox {

InputBoxText IntervalBoxText() {
  return {Translated("Kelvox", "Simulation time interval"),
          Translated("Kelvox", "Simulation time in sec for 1h real time")};
}

// Passes TfKelvox as the first argument, like the lag box, while the interval box and the samples
// title pass Kelvox.
InputBoxText EndAtBoxText() {
  return {Translated("TfKelvox", "End the run at"),
          Translated("TfKelvox", "Largest simulated time of a run in hours (empty for none)")};
}

InputBoxText LagBoxText() {
  return {Translated("TfKelvox", "Lag phase"),
          Translated("TfKelvox",
                     "Lag time in hours, before which the bacteria do not grow (0 for none)")};
}

std::string SamplesDialogTitle() { return Translated("Kelvox", "Open samples file"); }

}  // namespace kelvox
