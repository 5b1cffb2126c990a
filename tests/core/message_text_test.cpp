/*
 * Pins the exact wording of message boxes, input boxes, the about text and a dialog title. The
 * functions for errors and invalid data complete a message given without its closing mark, while
 * the others return fixed texts. A change of wording has to be made here as well.
 */
#include "params/message_text.h"

#include "params/input_box_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox {
namespace {

// Starts with the blank line, directly behind the full stop that closes the message.
constexpr char kBoxEnd[] =
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

TEST(MessageText, ErrorBoxEndsTheMessageWithOneFullStop) {
  struct Case {
    const char* message;
    std::string text;
  };
  // A message already ending in a full stop gets no second one, and an empty message still gets
  // its own, so the box then starts with ".".
  for (const Case& c : {Case{"File not found", std::string("File not found.") + kBoxEnd},
                        Case{"Invalid floating point operation.",
                             std::string("Invalid floating point operation.") + kBoxEnd},
                        Case{"", std::string(".") + kBoxEnd}}) {
    EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
  }
}

TEST(MessageText, InvalidDataEndsWithAnExclamationMark) {
  EXPECT_EQ(InvalidDataText("Initial bacteria biomass must be greater than 0"),
            "Initial bacteria biomass must be greater than 0!");
}

// The two literals join into one string; the breaks are bare carriage returns, not line feeds.
TEST(MessageText, AboutTextHasTwoCarriageReturnsBeforeTheVersion) {
  EXPECT_EQ(AboutText(),
            "Bacteria growth on 1 substrate (based on extended Monod model).\r\r"
            "Version 1.0 - Kelvox, a classroom simulation of bacterial growth");
}

TEST(MessageText, InputBoxesAndSampleDialog) {
  struct Case {
    InputBoxText box;
    const char* caption;
    const char* prompt;
  };
  // The prompts tell the user the unit and what switches a setting off: empty for the end, 0 for
  // the lag.
  for (const Case& c :
       {Case{IntervalBoxText(), "Simulation time interval", "Simulation time in sec for 1h real time"},
        Case{EndAtBoxText(), "End the run at",
             "Largest simulated time of a run in hours (empty for none)"},
        Case{LagBoxText(), "Lag phase",
             "Lag time in hours, before which the bacteria do not grow (0 for none)"}}) {
    EXPECT_EQ(c.box.caption, c.caption);
    EXPECT_EQ(c.box.prompt, c.prompt);
  }
  EXPECT_EQ(SamplesDialogTitle(), "Open samples file");
}

}  // namespace
}  // namespace kelvox
