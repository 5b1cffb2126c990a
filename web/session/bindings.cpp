// The session as the page's script sees it. Embind carries the texts as
// JavaScript strings (UTF-8 inside), the replies as plain objects and the
// lists as arrays, so that the script never handles the module's memory.

#include <emscripten/bind.h>

#include <cstdint>
#include <variant>

#include "app/rules/export_choice.h"
#include "app/rules/frame_texts.h"
#include "base/translated_text.h"
#include "graph/plot/image_format.h"
#include "graph/plot/plot_svg.h"
#include "params/rules/input_box_text.h"
#include "params/rules/text_file.h"
#include "web/session/page_translations.h"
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

std::string HexColour(Rgb rgb) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {rgb.red, rgb.green, rgb.blue}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 15];
  }
  return text;
}

emscripten::val PenAsObject(const Pen& pen) {
  emscripten::val object = emscripten::val::object();
  object.set("colour", HexColour(pen.colour));
  object.set("width", pen.width);
  object.set("dashed", pen.style == LineStyle::kDashed);
  return object;
}

// The display list as plain objects, one for each item, in drawing order; a
// polyline's points as one array x, y, x, y, ...
struct ItemAsObject {
  emscripten::val operator()(const PlotRectangle& rectangle) const {
    emscripten::val object = emscripten::val::object();
    object.set("kind", std::string("rectangle"));
    object.set("left", rectangle.topLeft.x);
    object.set("top", rectangle.topLeft.y);
    object.set("right", rectangle.bottomRight.x);
    object.set("bottom", rectangle.bottomRight.y);
    object.set("pen", PenAsObject(rectangle.pen));
    object.set("fill", HexColour(rectangle.fill));
    return object;
  }
  emscripten::val operator()(const PlotLine& line) const {
    emscripten::val object = emscripten::val::object();
    object.set("kind", std::string("line"));
    object.set("points", IntArray({line.from.x, line.from.y, line.to.x, line.to.y}));
    object.set("pen", PenAsObject(line.pen));
    return object;
  }
  emscripten::val operator()(const PlotPolyline& polyline) const {
    std::vector<int32_t> points;
    points.reserve(2 * polyline.points.size());
    for (const PlotPoint& point : polyline.points) {
      points.push_back(point.x);
      points.push_back(point.y);
    }
    emscripten::val object = emscripten::val::object();
    object.set("kind", std::string("polyline"));
    object.set("points", IntArray(points));
    object.set("pen", PenAsObject(polyline.pen));
    return object;
  }
  emscripten::val operator()(const PlotText& text) const {
    static constexpr const char* kAlignments[] = {"left", "centre", "right"};
    emscripten::val object = emscripten::val::object();
    object.set("kind", std::string("text"));
    object.set("x", text.anchor.x);
    object.set("y", text.anchor.y);
    object.set("text", text.text);
    object.set("colour", HexColour(text.colour));
    object.set("background", text.background ? emscripten::val(HexColour(*text.background))
                                             : emscripten::val::null());
    object.set("alignment", std::string(kAlignments[static_cast<int>(text.alignment)]));
    emscripten::val font = emscripten::val::null();
    if (text.font) {
      font = emscripten::val::object();
      font.set("pixelSize", text.font->pixelSize);
      font.set("bold", text.font->bold);
    }
    object.set("font", font);
    return object;
  }
};

emscripten::val PictureAsObject(const PlotPicture& picture) {
  emscripten::val items = emscripten::val::array();
  for (const PlotItem& item : picture.items)
    items.call<void>("push", std::visit(ItemAsObject{}, item));
  emscripten::val object = emscripten::val::object();
  object.set("width", picture.width);
  object.set("height", picture.height);
  object.set("items", items);
  return object;
}

// The plot's texts measured as the page's painter draws them: `measure`
// gives a text's width, `height` the font's line height.
TextMeasure PageTextMeasure(emscripten::val measure, int32_t height) {
  return {[measure](const std::string& text) { return measure(text).as<int32_t>(); }, height};
}

emscripten::val GraphViewOf(WebSession& session, emscripten::val measure, int32_t height) {
  const GraphView view = session.Teaching().View(session.GraphWidth(), session.GraphHeight(),
                                                 PageTextMeasure(measure, height));
  emscripten::val object = emscripten::val::object();
  object.set("picture", PictureAsObject(view.picture));
  object.set("description", view.description);
  object.set("footnoteShown", view.footnoteShown);
  object.set("teaching", view.teaching);
  object.set("keepEnabled", view.keepEnabled);
  object.set("clearEnabled", view.clearEnabled);
  object.set("realUnits", view.options.units == GraphUnits::kReal);
  object.set("logScale", view.options.logBiomass);
  object.set("modelMarks", view.options.modelMarks);
  object.set("readValues", view.options.readValues);
  return object;
}

emscripten::val GraphAsObject(WebSession& session, const ParameterTexts& fields,
                              emscripten::val measure, int32_t height) {
  const GraphReply reply = session.Graph(fields);
  emscripten::val object = emscripten::val::object();
  object.set("message", reply.message);
  object.set("shown", reply.shown);
  object.set("title", reply.title);
  object.set("caption", reply.caption);
  object.set("view", GraphViewOf(session, measure, height));
  return object;
}

// The title fitted to the window, measured by the page: `width` of a text at
// a pixel size, `lineHeight` at a pixel size.
emscripten::val FittedTitleOf(const std::string& title, int32_t windowWidth, int32_t left,
                              int32_t top, int32_t modelTop, int32_t designedSize,
                              emscripten::val width, emscripten::val lineHeight) {
  const FittedTitle fitted = FitTeachingTitle(
      title, windowWidth, left, top, modelTop, designedSize,
      {[width](const std::string& text, int32_t size) { return width(text, size).as<int32_t>(); },
       [lineHeight](int32_t size) { return lineHeight(size).as<int32_t>(); }});
  emscripten::val object = emscripten::val::object();
  object.set("pixelSize", fitted.pixelSize);
  object.set("lines", TextArray(fitted.lines));
  return object;
}

// The picture shown as an SVG drawing, its texts in the painter's font as the
// page measures it.
std::string GraphSvg(WebSession& session, emscripten::val measure, int32_t height, int32_t ascent,
                     const std::string& fontFamily, double pixelSize) {
  return PlotSvg(session.Teaching().Shown(), Translated("Kelvox", "Bacteria growth"),
                 {PageTextMeasure(measure, height), ascent, fontFamily, pixelSize});
}

// A teaching option or button by its menu item's or button's name, then the
// window's new view.
emscripten::val GraphCommand(WebSession& session, const std::string& name, emscripten::val measure,
                             int32_t height) {
  TeachingState& teaching = session.Teaching();
  if (name == "mRealUnits") teaching.ToggleRealUnits();
  if (name == "mLogScale") teaching.Toggle(&GraphOptions::logBiomass);
  if (name == "mModelMarks") teaching.Toggle(&GraphOptions::modelMarks);
  if (name == "mReadValues") teaching.Toggle(&GraphOptions::readValues);
  if (name == "btKeepCurves") teaching.KeepCurves();
  if (name == "btClearKept") teaching.ClearKept();
  return GraphViewOf(session, measure, height);
}

// The stored options: anything but true leaves an option off.
void UseGraphOptions(WebSession& session, bool realUnits, bool logScale, bool modelMarks,
                     bool readValues) {
  session.Teaching().UseOptions(
      {realUnits ? GraphUnits::kReal : GraphUnits::kDesign, logScale, modelMarks, readValues});
}

emscripten::val ReadingAsObject(const GraphReading& reading) {
  emscripten::val object = emscripten::val::object();
  object.set("text", reading.text);
  object.set("time", reading.time);
  object.set("x", reading.x);
  return object;
}

emscripten::val ReadingAtX(WebSession& session, int32_t x) {
  return ReadingAsObject(session.Teaching().ReadingAtX(x));
}

emscripten::val ReadingAtTime(WebSession& session, double time) {
  return ReadingAsObject(session.Teaching().ReadingAtTime(time));
}

// The table as bytes: a text would lose its byte-order mark, which the
// browser's UTF-8 decoder takes away.
emscripten::val ExportOf(WebSession& session, const ParameterTexts& fields, bool everyMinute,
                         bool plainCsv) {
  const ExportReply reply = session.ExportRunData(
      fields, everyMinute ? RowSpacing::kEveryMinute : RowSpacing::kHourly, plainCsv);
  emscripten::val object = emscripten::val::object();
  object.set("message", reply.message);
  object.set("fileName", reply.fileName);
  object.set("table", emscripten::val(emscripten::typed_memory_view(
                                          reply.table.size(), reinterpret_cast<const std::uint8_t*>(
                                                                  reply.table.data())))
                          .call<emscripten::val>("slice"));
  return object;
}

emscripten::val ExportTexts(bool everyMinute) {
  const RowSpacing spacing = everyMinute ? RowSpacing::kEveryMinute : RowSpacing::kHourly;
  emscripten::val object = emscripten::val::object();
  object.set("title", ExportTitle(spacing));
  object.set("spreadsheet", ExportFormName(ExportForm::kSpreadsheetTable));
  object.set("plain", ExportFormName(ExportForm::kPlainCsv));
  return object;
}

emscripten::val ImageTexts() {
  emscripten::val object = emscripten::val::object();
  object.set("title", SaveImageTitle());
  object.set("types", ImageFileTypes());
  object.set("fileName", std::string(kGraphImageFileName));
  object.set("drawingFileName", std::string(kGraphDrawingFileName));
  return object;
}

std::string LanguageOf(const std::string& chosen, emscripten::val browserLanguages) {
  return PageLanguage(chosen, emscripten::vecFromJSArray<std::string>(browserLanguages));
}

void UseTranslations(const std::string& language, emscripten::val entries) {
  UsePageTranslations(language, emscripten::vecFromJSArray<std::string>(entries));
}

emscripten::val PageWordsAsObject() {
  emscripten::val object = emscripten::val::object();
  for (const auto& [id, text] : PageWords()) object.set(id, text);
  return object;
}

emscripten::val TeachingItems() {
  const TeachingItemTexts texts = TeachingMenuTexts();
  emscripten::val object = emscripten::val::object();
  object.set("mRealUnits", texts.realUnits);
  object.set("mLogScale", texts.logScale);
  object.set("mModelMarks", texts.modelMarks);
  object.set("mReadValues", texts.readValues);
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
  emscripten::function(
      "textFileLimit", +[] { return static_cast<double>(kTextFileLimit); });
  emscripten::function("exportTexts", &ExportTexts);
  emscripten::function("imageTexts", &ImageTexts);
  emscripten::function("pageLanguage", &LanguageOf);
  emscripten::function("useTranslations", &UseTranslations);
  emscripten::function("translated", &PageText);
  emscripten::function("pageWords", &PageWordsAsObject);
  emscripten::function("teachingItems", &TeachingItems);
  emscripten::function("fitTitle", &FittedTitleOf);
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
      .function("setGraphSize", &WebSession::SetGraphSize)
      .function("graph", &GraphAsObject)
      .function("graphCommand", &GraphCommand)
      .function("graphSvg", &GraphSvg)
      .function("useGraphOptions", &UseGraphOptions)
      .function("readingAtX", &ReadingAtX)
      .function("readingAtTime", &ReadingAtTime)
      .function("exportRunData", &ExportOf)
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
