/*
 * Drives a WebSession as the page would, without a page or a clock. Texts go in through the
 * setters and StartOrStop, each Tick hands back one frame, and CurrentView tells what the controls
 * show. A session goes from a start through its frames to an end or a stop, and New must come
 * before the next start. Settings are kept apart from the run and can be carried to another
 * session as text. Refused input comes back as a message.
 */
#include "web/session/web_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/text_file.h"

namespace kelvox::web {
namespace {

// Closes the boxes for unreadable numbers and files, but not those for numbers out of range, which
// end with their own sentence.
constexpr char kBoxEnd[] =
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

// A session with the designed culture area, as the page makes it.
WebSession DesignedSession() {
  WebSession session;
  session.SetCultureSize(1250, 637);
  return session;
}

// Plays the started run to its end; the frames it showed.
std::vector<Frame> PlayToEnd(WebSession& session) {
  // Not for a paused run: Tick then gives frames without ended, and this loop would not finish.
  // The frame that reports the end is left out.
  std::vector<Frame> frames;
  for (;;) {
    Frame frame = session.Tick();
    if (frame.ended) return frames;
    frames.push_back(std::move(frame));
  }
}

TEST(WebSession, DefaultRunPlaysItsFortyFourFramesAndEnds) {
  WebSession session = DesignedSession();
  EXPECT_EQ(session.StartOrStop(session.InitialFields()).text, "");
  EXPECT_EQ(session.CurrentView().startCaption, "Stop");
  EXPECT_EQ(session.CurrentView().timerInterval, 10);
  const std::vector<Frame> frames = PlayToEnd(session);
  // One frame for each hour from 0 to 43.
  ASSERT_EQ(frames.size(), 44u);
  const Frame& first = frames.front();
  EXPECT_EQ(first.bacteria, "0.00460000 g/l");
  EXPECT_EQ(first.nutrient, "0.600000 g/l");
  EXPECT_EQ(first.time, "");
  EXPECT_EQ(first.change, "");
  EXPECT_EQ(first.picturesShown, 24);
  // Two numbers, across and down, for each of the 24 pictures.
  EXPECT_EQ(first.newPlaces.size(), 48u);
  EXPECT_EQ(first.barWidth, 1150);
  // A fresh session is asked, as this one has already played its run.
  EXPECT_EQ(DesignedSession().CurrentView().cultureDescription,
            "no bacteria shown, nutrient 100 % left");
  EXPECT_EQ(frames[1].time, "1 h");
  EXPECT_EQ(frames[1].trend, 0);
  const Frame& last = frames.back();
  EXPECT_EQ(last.time, "43 h");
  EXPECT_EQ(last.bacteria, "0.00000000 g/l");
  EXPECT_EQ(last.change, "");
  EXPECT_EQ(last.trend, 2);
  EXPECT_EQ(last.picturesShown, 0);
  const View ended = session.CurrentView();
  EXPECT_EQ(ended.cultureDescription, "no bacteria shown, nutrient 0 % left");
  EXPECT_EQ(ended.startCaption, "Start");
  EXPECT_FALSE(ended.startEnabled);
  EXPECT_FALSE(ended.pauseEnabled);
  EXPECT_FALSE(ended.timerOn);
  // The run's own interval from its first frame on.
  EXPECT_EQ(ended.timerInterval, 1000);
}

TEST(WebSession, PicturePlacesLieInsideTheCulture) {
  WebSession session = DesignedSession();
  session.StartOrStop(session.InitialFields());
  for (const Frame& frame : PlayToEnd(session)) {
    // The list holds pairs, so the loop steps by two and reads i + 1 along with i.
    for (std::size_t i = 0; i < frame.newPlaces.size(); i += 2) {
      EXPECT_GE(frame.newPlaces[i], 20);
      EXPECT_LE(frame.newPlaces[i], 1229);
      EXPECT_GE(frame.newPlaces[i + 1], 80);
      EXPECT_LE(frame.newPlaces[i + 1], 666);
    }
  }
}

TEST(WebSession, PauseResumeStopAndNew) {
  WebSession session = DesignedSession();
  session.StartOrStop(session.InitialFields());
  session.Tick();
  EXPECT_EQ(session.CurrentView().cultureDescription, "24 bacteria shown, nutrient 100 % left");
  session.PauseOrResume();
  EXPECT_EQ(session.CurrentView().pauseCaption, "Resume");
  EXPECT_FALSE(session.CurrentView().timerOn);
  // Two ticks while paused use up no hour: the first frame after resuming is 1 h, the one that was
  // due.
  EXPECT_FALSE(session.Tick().ended);
  EXPECT_EQ(session.Tick().bacteria, "");
  session.PauseOrResume();
  EXPECT_EQ(session.Tick().time, "1 h");
  // During a run the same call stops it, so blank fields are enough.
  session.StartOrStop({});
  EXPECT_FALSE(session.CurrentView().startEnabled);
  EXPECT_EQ(session.CurrentView().pauseCaption, "Pause");
  const int32_t nutrientBeforeNew = session.CurrentView().nutrientPercent;
  session.New();
  // New hides the pictures and leaves the bar as it was.
  EXPECT_EQ(session.CurrentView().nutrientPercent, nutrientBeforeNew);
  // rfind from position 0 tests the beginning only, as the nutrient part of the text depends on
  // where the run stopped.
  EXPECT_EQ(session.CurrentView().cultureDescription.rfind("no bacteria shown", 0), 0u);
  EXPECT_TRUE(session.CurrentView().startEnabled);
  EXPECT_EQ(session.CurrentView().startCaption, "Start");
}

TEST(WebSession, InvalidFieldsGiveTheirBox) {
  struct Case {
    const char* field;
    const char* caption;
    std::string text;
  };
  for (const Case& c :
       {Case{"0", "Invalid data", "Initial bacteria biomass must be greater than 0!"},
        Case{"-1", "Invalid data", "Initial bacteria biomass must be greater than 0!"},
        Case{"abc", "kelvox", std::string("\"abc\" is an invalid float.") + kBoxEnd}}) {
    // Each case gets a session of its own and changes one field, so the message can only come from
    // the biomass.
    WebSession session = DesignedSession();
    ParameterTexts fields = session.InitialFields();
    fields.bacteria = c.field;
    const Message message = session.StartOrStop(fields);
    EXPECT_EQ(message.caption, c.caption) << c.field;
    EXPECT_EQ(message.text, c.text) << c.field;
    EXPECT_EQ(session.CurrentView().startCaption, "Start") << c.field;
  }
}

TEST(WebSession, ZeroMaintenanceFollowsItsSetting) {
  WebSession session = DesignedSession();
  ParameterTexts fields = session.InitialFields();
  fields.maintenance = "0";
  // Zero is allowed at first: this toggle forbids it and the next one allows it again. The refused
  // start leaves the session ready for the second.
  session.ToggleZeroMaintenance();
  EXPECT_EQ(session.StartOrStop(fields).text, "Maintenance energy must be greater than 0!");
  session.ToggleZeroMaintenance();
  EXPECT_EQ(session.StartOrStop(fields).text, "");
  EXPECT_EQ(PlayToEnd(session).back().time, "8 h");
}

TEST(WebSession, GrowthHintForARateNotAboveMaintenance) {
  WebSession session = DesignedSession();
  ParameterTexts fields = session.InitialFields();
  // The default growth rate is 1.35, so a maintenance of 2 outweighs it. The hint that the start
  // brings up stays until it is hidden.
  fields.maintenance = "2";
  session.StartOrStop(fields);
  EXPECT_NE(session.CurrentView().growthHint, "");
  session.HideGrowthHint();
  EXPECT_EQ(session.CurrentView().growthHint, "");
}

TEST(WebSession, BundledSamplesAndReset) {
  WebSession session = DesignedSession();
  const std::vector<std::string> names = session.SampleFiles();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Activated_sludge_heterotrophs_biodegradable_COD_20.txt");
  const FieldsReply zymomonas = session.LoadBundledSample("Zymomonas_mobilis_glucose.txt");
  EXPECT_TRUE(zymomonas.loaded);
  // A sample brings names, growth rate and half saturation, so the page must leave its other
  // fields alone. Reset below gives the maintenance as well and sets allFields.
  EXPECT_FALSE(zymomonas.allFields);
  EXPECT_EQ(zymomonas.fields.bacteriaName, "Zymomonas mobilis");
  EXPECT_NE(session.AboutSampleText().find("File: samples/Zymomonas_mobilis_glucose.txt"),
            std::string::npos);
  const FieldsReply missing = session.LoadBundledSample("../help1.txt");
  EXPECT_FALSE(missing.loaded);
  EXPECT_EQ(missing.message.text, std::string("File not found.") + kBoxEnd);
  const FieldsReply reset = session.Reset();
  EXPECT_TRUE(reset.allFields);
  EXPECT_EQ(reset.fields.bacteriaName, "Escherichia coli");
  EXPECT_EQ(reset.fields.growthRate, "1.35");
  EXPECT_EQ(reset.fields.halfSaturation, "0.004");
  EXPECT_EQ(reset.fields.maintenance, "0.25");
}

TEST(WebSession, UploadedSamples) {
  WebSession session = DesignedSession();
  // Covers Windows line ends, a decimal comma and a unit: 0,9 becomes 0.9, and 12 mg/l becomes 12
  // / 1000 = 0.012 g/l. The folder is dropped from the name shown.
  const FieldsReply good = session.LoadUploadedSample(
      "my/own.txt", "Bacteria=Bacillus subtilis\r\nNutrient=sucrose\r\nR=0,9\r\nA=12 (mg/l)\r\n");
  EXPECT_TRUE(good.loaded);
  EXPECT_EQ(good.fields.bacteriaName, "Bacillus subtilis");
  EXPECT_EQ(good.fields.growthRate, "0.9");
  EXPECT_EQ(good.fields.halfSaturation, "0.012");
  EXPECT_NE(session.AboutSampleText().find("File: own.txt"), std::string::npos);
  // A file without R= and A= lines keeps the values read last.
  const FieldsReply names = session.LoadUploadedSample("names.txt", "Bacteria=B\nNutrient=N\n");
  EXPECT_EQ(names.fields.growthRate, "0.9");
  // One byte above the limit is enough to be refused.
  const FieldsReply large =
      session.LoadUploadedSample("large.txt", std::string(kTextFileLimit + 1, 'x'));
  EXPECT_FALSE(large.loaded);
  EXPECT_EQ(large.message.text, std::string("File is larger than 16 MiB.") + kBoxEnd);
}

TEST(WebSession, IntervalEndAndLagSettings) {
  WebSession session = DesignedSession();
  EXPECT_EQ(session.IntervalText(), "1");
  EXPECT_EQ(session.SetCustomInterval("0.5").text, "");
  EXPECT_EQ(session.IntervalText(), "0.5");
  EXPECT_TRUE(session.CurrentView().customInterval);
  // A refused interval keeps the last good one, 0.5, and does not fall back to the automatic 1.
  EXPECT_EQ(session.SetCustomInterval("0").text,
            "Simulation time interval must be greater than 0!");
  EXPECT_EQ(session.IntervalText(), "0.5");
  session.SetAutomaticInterval();
  EXPECT_EQ(session.IntervalText(), "1");
  EXPECT_EQ(session.SetEndAt("24").text, "");
  EXPECT_TRUE(session.CurrentView().endAtSet);
  EXPECT_EQ(session.SetEndAt("").text, "");
  EXPECT_FALSE(session.CurrentView().endAtSet);
  EXPECT_EQ(session.SetLag("2").text, "");
  EXPECT_TRUE(session.CurrentView().lagSet);
  EXPECT_EQ(session.LagText(), "2");
}

TEST(WebSession, EndAtAndLagChangeTheNextRun) {
  WebSession session = DesignedSession();
  ParameterTexts fields = session.InitialFields();
  // Less maintenance than the default 0.25 keeps the culture alive past hour 24, so the end hour
  // is what cuts the run, after the 25 frames of hours 0 to 24.
  fields.maintenance = "0.05";
  session.SetEndAt("24");
  session.StartOrStop(fields);
  const std::vector<Frame> cut = PlayToEnd(session);
  ASSERT_EQ(cut.size(), 25u);
  EXPECT_EQ(cut.back().time, "24 h");
  // Cut short, the culture is alive at its last frame.
  EXPECT_NE(cut.back().bacteria, "0.00000000 g/l");
  EXPECT_GT(cut.back().picturesShown, 0);

  // Start stays disabled after a run has ended until New is called.
  session.New();
  session.SetEndAt("");
  session.SetLag("2");
  session.StartOrStop(session.InitialFields());
  const std::vector<Frame> lagged = PlayToEnd(session);
  // No growth during the lag: the first two hours keep N0.
  EXPECT_EQ(lagged[2].bacteria, "0.00460000 g/l");
  EXPECT_EQ(lagged[2].change, "");
  // Hour 3 is the first frame with growth behind it, one hour after the lag of 2.
  EXPECT_NE(lagged[3].bacteria, "0.00460000 g/l");
}

TEST(WebSession, StoredSettingsComeBackAndBadOnesAreIgnored) {
  WebSession first = DesignedSession();
  first.ToggleZeroMaintenance();
  first.SetCustomInterval("2");
  first.SetEndAt("24");
  first.SetLag("1.5");
  first.SetDisplaySize("125");
  WebSession second = DesignedSession();
  second.RestoreSettings(first.StoredSettings());
  // Comparing the stored text also covers settings that are not read back one by one here, such as
  // the display size.
  EXPECT_EQ(second.StoredSettings(), first.StoredSettings());
  EXPECT_EQ(second.IntervalText(), "2");
  EXPECT_EQ(second.LagText(), "1.5");

  WebSession bad = DesignedSession();
  const std::string defaults = bad.StoredSettings();
  // The lines hold values their settings do not take, or no value at all; none may change a
  // default or raise an error.
  bad.RestoreSettings(
      "zeroMaintenance=yes\ncustomInterval=2\ninterval=0\nendAt=0.5\nlag=-1\n"
      "displaySize=huge\nnonsense\n");
  EXPECT_EQ(bad.StoredSettings(), defaults);
}

TEST(WebSession, LayoutScaledWhileTheTextStaysReadable) {
  struct Case {
    int32_t width, height;
    bool arranged;
  };
  const WebSession session = DesignedSession();
  // The design is 1517 x 775. A width of 1280 would scale it to about 84 %, which is still
  // accepted, and 1024 to about 67 %, where the parts are arranged anew instead.
  for (const Case& c : {Case{1920, 1080, false}, Case{1366, 768, false}, Case{1280, 720, false},
                        Case{1024, 768, true}, Case{768, 1024, true}}) {
    EXPECT_EQ(session.LayoutFor(1517, 775, c.width, c.height, 15).arranged, c.arranged)
        << c.width << " x " << c.height;
  }
  // A larger window does not enlarge the design: 1920 / 1517 would be about 126 %.
  EXPECT_EQ(session.LayoutFor(1517, 775, 1920, 1080, 15).percent, 100);
}

TEST(WebSession, HelpAndAbout) {
  const WebSession session = DesignedSession();
  const TextReply help = session.BacteriaHelpText();
  EXPECT_EQ(help.message.text, "");
  EXPECT_NE(help.text.find('\n'), std::string::npos);
  // The help breaks its lines with line feeds alone, while the about text below uses carriage
  // returns.
  EXPECT_EQ(help.text.find('\r'), std::string::npos);
  EXPECT_NE(session.AboutText().find("\r\rVersion 1.0"), std::string::npos);
}

}  // namespace
}  // namespace kelvox::web
