// The session as the page's script sees it. Embind carries the texts as
// JavaScript strings (UTF-8 inside), the replies as plain objects and the
// lists as arrays, so that the script never handles the module's memory.

#include <emscripten/bind.h>

#include "app/frame_texts.h"
#include "params/input_box_text.h"
#include "params/text_file.h"
#include "web/session/web_session.h"

namespace kelvox::web {

namespace {

// A copy owned by JavaScript, made in one step: up to 1200 places a tick, one
// call each would cost more than the tick itself.
emscripten::val IntArray(const std::vector<int32_t>& values) {
  return emscripten::val(emscripten::typed_memory_view(values.size(), values.data()))
      .call<emscripten::val>("slice");
}

emscripten::val TextArray(const std::vector<std::string>& values) {
  return emscripten::val::array(values.begin(), values.end());
}

emscripten::val TickAsObject(WebSession& session) {
  const Frame frame = session.Tick();
  emscripten::val object = emscripten::val::object();
  object.set("ended", frame.ended);
  object.set("firstFrame", frame.firstFrame);
  object.set("time", frame.time);
  object.set("bacteria", frame.bacteria);
  object.set("change", frame.change);
  object.set("trend", frame.trend);
  object.set("nutrient", frame.nutrient);
  object.set("picturesShown", frame.picturesShown);
  object.set("newPlaces", IntArray(frame.newPlaces));
  object.set("barWidth", frame.barWidth);
  object.set("announcement", frame.announcement);
  return object;
}

emscripten::val SampleFilesAsArray(const WebSession& session) {
  return TextArray(session.SampleFiles());
}

}  // namespace

EMSCRIPTEN_BINDINGS(kelvox_web) {
  using emscripten::value_object;
  value_object<Message>("Message")
      .field("caption", &Message::caption)
      .field("text", &Message::text)
      .field("withAbort", &Message::withAbort);
  value_object<ParameterTexts>("ParameterTexts")
      .field("bacteriaName", &ParameterTexts::bacteriaName)
      .field("nutrientName", &ParameterTexts::nutrientName)
      .field("bacteria", &ParameterTexts::bacteria)
      .field("nutrient", &ParameterTexts::nutrient)
      .field("growthRate", &ParameterTexts::growthRate)
      .field("halfSaturation", &ParameterTexts::halfSaturation)
      .field("yieldCoefficient", &ParameterTexts::yieldCoefficient)
      .field("maintenance", &ParameterTexts::maintenance);
  value_object<View>("View")
      .field("startCaption", &View::startCaption)
      .field("startEnabled", &View::startEnabled)
      .field("pauseCaption", &View::pauseCaption)
      .field("pauseEnabled", &View::pauseEnabled)
      .field("timerOn", &View::timerOn)
      .field("timerInterval", &View::timerInterval)
      .field("growthHint", &View::growthHint)
      .field("zeroMaintenanceAllowed", &View::zeroMaintenanceAllowed)
      .field("customInterval", &View::customInterval)
      .field("endAtSet", &View::endAtSet)
      .field("lagSet", &View::lagSet)
      .field("displaySize", &View::displaySize)
      .field("cultureDescription", &View::cultureDescription)
      .field("nutrientPercent", &View::nutrientPercent)
      .field("barWidth", &View::barWidth);
  value_object<FieldsReply>("FieldsReply")
      .field("message", &FieldsReply::message)
      .field("loaded", &FieldsReply::loaded)
      .field("allFields", &FieldsReply::allFields)
      .field("fields", &FieldsReply::fields);
  value_object<TextReply>("TextReply")
      .field("message", &TextReply::message)
      .field("text", &TextReply::text);
  value_object<InputBoxText>("InputBoxText")
      .field("caption", &InputBoxText::caption)
      .field("prompt", &InputBoxText::prompt);
  emscripten::function("intervalBoxText", &IntervalBoxText);
  emscripten::function("endAtBoxText", &EndAtBoxText);
  emscripten::function("lagBoxText", &LagBoxText);
  emscripten::function("samplesDialogTitle", &SamplesDialogTitle);
  emscripten::function("changeReadOutExplanation", &ChangeReadOutExplanation);
  // The most bytes a sample may have: the page hands on no more than one
  // beyond, enough for the reader's message, whatever the file's size.
  emscripten::function("textFileLimit", +[] { return static_cast<double>(kTextFileLimit); });
  value_object<PageLayout>("PageLayout")
      .field("percent", &PageLayout::percent)
      .field("arranged", &PageLayout::arranged);

  emscripten::class_<WebSession>("WebSession")
      .constructor<>()
      .function("setSeparators", &WebSession::SetSeparators)
      .function("setCultureSize", &WebSession::SetCultureSize)
      .function("initialFields", &WebSession::InitialFields)
      .function("view", &WebSession::CurrentView)
      .function("startOrStop", &WebSession::StartOrStop)
      .function("pauseOrResume", &WebSession::PauseOrResume)
      .function("tick", &TickAsObject)
      .function("newRun", &WebSession::New)
      .function("reset", &WebSession::Reset)
      .function("hideGrowthHint", &WebSession::HideGrowthHint)
      .function("sampleFiles", &SampleFilesAsArray)
      .function("loadBundledSample", &WebSession::LoadBundledSample)
      .function("loadUploadedSample", &WebSession::LoadUploadedSample)
      .function("toggleZeroMaintenance", &WebSession::ToggleZeroMaintenance)
      .function("setAutomaticInterval", &WebSession::SetAutomaticInterval)
      .function("intervalText", &WebSession::IntervalText)
      .function("setCustomInterval", &WebSession::SetCustomInterval)
      .function("endAtText", &WebSession::EndAtText)
      .function("setEndAt", &WebSession::SetEndAt)
      .function("lagText", &WebSession::LagText)
      .function("setLag", &WebSession::SetLag)
      .function("setDisplaySize", &WebSession::SetDisplaySize)
      .function("layoutFor", &WebSession::LayoutFor)
      .function("storedSettings", &WebSession::StoredSettings)
      .function("restoreSettings", &WebSession::RestoreSettings)
      .function("bacteriaHelpText", &WebSession::BacteriaHelpText)
      .function("programHelpText", &WebSession::ProgramHelpText)
      .function("aboutText", &WebSession::AboutText)
      .function("aboutSampleText", &WebSession::AboutSampleText);
}

}  // namespace kelvox::web
