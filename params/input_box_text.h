#pragma once

// The captions and prompts of the main window's input boxes and the title of
// its sample dialog, so that every front end asks in the same words.

#include <string>

namespace kelvox {

struct InputBoxText {
  std::string caption;
  std::string prompt;
};

// Settings > Simulation time interval > Custom...
InputBoxText IntervalBoxText();
// Settings > End the run at...
InputBoxText EndAtBoxText();
// Settings > Lag phase...
InputBoxText LagBoxText();

// The title of the dialog that Samples opens.
std::string SamplesDialogTitle();

}  // namespace kelvox
