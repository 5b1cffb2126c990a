/*
 * Turns clicks on the teaching menu and the two curve buttons into changes of state_, then brings
 * the window into line with it. ShowOptions sets the menu's ticks from the state, and Redraw asks
 * the state for a view and passes on its picture, description, title form and footnote.
 * TakeDesignedTitle has to run before the title is first shown, as ShowTitle works from what it
 * saved. For each run, PlotStarts comes first and Plotted follows once the window has its new
 * picture and title. Mouse moves over the plot take a separate path, through eventFilter to a
 * tooltip.
 */
#include "graph/teaching_panel.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QToolTip>
#include <string>

#include "app/rules/screen_reader_text.h"
#include "app/support/announcement.h"
#include "app/support/command_wiring.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/title_lines.h"
#include "graph/plot/value_reading.h"
#include "graph/plot_painter.h"
#include "graph/stored_graph_options.h"
#include "model/planned_run.h"
#include "model/run_summary.h"
#include "params/rules/separators.h"

namespace kelvox {

namespace {

QAction* OptionItem(QMenu& menu, const char* objectName, const std::string& text) {
  QAction* item = menu.addAction(QString::fromStdString(text));
  item->setObjectName(QString::fromLatin1(objectName));
  item->setCheckable(true);
  return item;
}

}  // namespace

// The menu is made before its items, which are created in it; members are initialised in the order
// the class declares them, so menu must stay declared ahead of the actions.
TeachingPanel::TeachingPanel(TfKelvoxG& window)
    : QObject(&window),
      menu(new QMenu(window.ui.btTeaching)),
      mRealUnits(OptionItem(*menu, "mRealUnits", TeachingMenuTexts().realUnits)),
      mLogScale(OptionItem(*menu, "mLogScale", TeachingMenuTexts().logScale)),
      mModelMarks(OptionItem(*menu, "mModelMarks", TeachingMenuTexts().modelMarks)),
      mReadValues(OptionItem(*menu, "mReadValues", TeachingMenuTexts().readValues)),
      window_(window),
      plot_(window.ui.imGraph) {
  Ui::TfKelvoxG& ui = window.ui;
  ui.btTeaching->setMenu(menu);
  ConnectMenuItem(mRealUnits, this, &TeachingPanel::mRealUnitsClick);
  ConnectMenuItem(mLogScale, this, &TeachingPanel::mLogScaleClick);
  ConnectMenuItem(mModelMarks, this, &TeachingPanel::mModelMarksClick);
  ConnectMenuItem(mReadValues, this, &TeachingPanel::mReadValuesClick);
  ConnectClick(ui.btKeepCurves, this, &TeachingPanel::btKeepCurvesClick);
  ConnectClick(ui.btClearKept, this, &TeachingPanel::btClearKeptClick);
  ui.btKeepCurves->setEnabled(false);
  ui.btClearKept->setEnabled(false);
  plot_->installEventFilter(this);
  // The options go straight to the state, since there is no plot to redraw yet.
  state_.UseOptions(StoredGraphOptions());
  ShowOptions();
}

void TeachingPanel::TakeDesignedTitle() {
  QLabel& title = *window_.ui.stTitle;
  designedTitleGeometry_ = title.geometry();
  designedTitleStyle_ = title.styleSheet();
  // A style sheet's font reaches the label only when it is polished; without this call, font()
  // could still return the font from before the sheet.
  title.ensurePolished();
  designedTitleFont_ = title.font();
}

void TeachingPanel::UseOptions(const GraphOptions& options) {
  state_.UseOptions(options);
  ShowOptions();
  Redraw();
}

void TeachingPanel::PlotStarts() {
  state_.PlotStarts();
  window_.ui.btKeepCurves->setEnabled(false);
  // With the description emptied, Describe takes the next run's text as a change and tells it,
  // even when it equals the last run's.
  window_.ui.imGraph->setAccessibleDescription(QString());
  ShowTitle(false);
  window_.ui.StaticText1->setVisible(true);
}

void TeachingPanel::Plotted(const GrowthParameters& parameters, const RunOptions& runOptions,
                            const std::string& bacteriaName) {
  state_.Plotted(parameters, runOptions, bacteriaName, window_.plan, window_.picture);
  // The title is copied before Redraw, which may replace the label's text with wrapped lines. The
  // caller must therefore have set the label already.
  title_ = window_.ui.stTitle->text();
  window_.ui.btKeepCurves->setEnabled(true);
  Redraw();
}

// The units are an enum and not a bool, so they cannot go through SetOption; the steps after the
// toggle are the same.
void TeachingPanel::mRealUnitsClick() {
  state_.ToggleRealUnits();
  StoreGraphOptions(state_.Options());
  ShowOptions();
  Redraw();
}

void TeachingPanel::mLogScaleClick() { SetOption(&GraphOptions::logBiomass); }
void TeachingPanel::mModelMarksClick() { SetOption(&GraphOptions::modelMarks); }
void TeachingPanel::mReadValuesClick() { SetOption(&GraphOptions::readValues); }

// The member pointer picks the option to flip, so one routine serves the three boolean items. The
// ticks are set again from the state, which decides what is on.
void TeachingPanel::SetOption(bool GraphOptions::*option) {
  state_.Toggle(option);
  StoreGraphOptions(state_.Options());
  ShowOptions();
  Redraw();
}

void TeachingPanel::btKeepCurvesClick() {
  if (!state_.HasPlot()) return;
  state_.KeepCurves();
  window_.ui.btClearKept->setEnabled(true);
  Redraw();
}

void TeachingPanel::btClearKeptClick() {
  state_.ClearKept();
  window_.ui.btClearKept->setEnabled(false);
  Redraw();
}

void TeachingPanel::ShowOptions() {
  const GraphOptions& options = state_.Options();
  mRealUnits->setChecked(options.units == GraphUnits::kReal);
  mLogScale->setChecked(options.logBiomass);
  mModelMarks->setChecked(options.modelMarks);
  mReadValues->setChecked(options.readValues);
  // Without tracking, Qt sends mouse moves only while a button is held; with it, the read-out
  // follows the bare pointer.
  window_.ui.imGraph->setMouseTracking(options.readValues);
}

void TeachingPanel::Redraw() {
  if (!state_.HasPlot()) return;
  const GraphView view = state_.View(window_.iGraphWidth, window_.iGraphHeight, PlotTextMeasure());
  // The bitmap holds the designed picture already when it was the last drawn.
  if (view.teaching || window_.picture != view.picture) {
    // The window's picture is replaced along with the bitmap, because GraphPicture hands out this
    // same member for files and printing.
    window_.picture = view.picture;
    window_.PaintPicture();
  }
  Describe(view.description);
  ShowTitle(view.teaching);
  window_.ui.StaticText1->setVisible(view.footnoteShown);
}

// A change while the window is open is told at once; the window's picture
// takes the focus as it opens, and a screen reader then reads the
// description with it.
void TeachingPanel::Describe(const std::string& text) {
  const QString description = QString::fromStdString(text);
  // Redraw comes here after every change, so an unchanged description is dropped to keep a screen
  // reader from repeating it.
  if (description == window_.ui.imGraph->accessibleDescription()) return;
  window_.ui.imGraph->setAccessibleDescription(description);
  if (window_.isVisible()) Announce(&window_, description);
}

// The designed title may be cut off at the label's end; with the teaching
// options it takes the window's width and shrinks or wraps to be shown whole.
void TeachingPanel::ShowTitle(bool fitted) {
  QLabel& title = *window_.ui.stTitle;
  if (!fitted) {
    // Setting even the same sheet polishes the label again, at each plot.
    if (title.styleSheet() != designedTitleStyle_) title.setStyleSheet(designedTitleStyle_);
    title.setGeometry(designedTitleGeometry_);
    title.setText(title_);
    return;
  }
  // The measures start from the designed place, not the label's present one, so repeated calls do
  // not build on each other.
  const QRect designed = designedTitleGeometry_;
  // The designed width: drawn scaled, the window is narrower than its controls' parent.
  const int32_t width = title.parentWidget()->width() - 2 * designed.x();
  // The title may reach down to 2 pixels above the model line: with that line at y 40 and the
  // title at y 8, it has 30.
  const int32_t height = window_.ui.stMonod->y() - designed.y() - 2;
  const QFont font = designedTitleFont_;
  const TextMetrics metrics{[font](const std::string& text, int32_t size) {
                              QFont sized = font;
                              sized.setPixelSize(size);
                              return static_cast<int32_t>(QFontMetrics(sized).horizontalAdvance(
                                  QString::fromStdString(text)));
                            },
                            [font](int32_t size) {
                              QFont sized = font;
                              sized.setPixelSize(size);
                              return static_cast<int32_t>(QFontMetrics(sized).height());
                            }};
  // QFontInfo gives the size in pixels even for a font set in points, whose own pixelSize() is -1.
  const int32_t designedSize = QFontInfo(font).pixelSize();
  const FittedTitle fit =
      FitTitle(title_.toStdString(), width, height, designedSize, kSmallestTitleSize, metrics);
  QStringList lines;
  for (const std::string& line : fit.lines) lines << QString::fromStdString(line);
  // The size is set through the sheet, as a font size in a style sheet takes precedence over
  // setFont. This replaces the label's whole sheet, which is why the designed one is kept.
  title.setStyleSheet(QStringLiteral("font-size: %1px;").arg(fit.pixelSize));
  const int32_t lineHeight = metrics.lineHeight(fit.pixelSize);
  // The label grows with its lines but never falls below its designed height: three lines of 14
  // make 42 where 20 was designed, while one line keeps the 20. The type given to max is needed
  // because lines.size() makes the product wider than int32_t.
  title.setGeometry(designed.x(), designed.y(), width,
                    std::max<int32_t>(designed.height(), lineHeight * lines.size()));
  title.setText(lines.join(QLatin1Char('\n')));
}

QString TeachingPanel::ReadingTextAt(int x) const {
  return QString::fromStdString(state_.ReadingAtX(x).text);
}

// Only the plot is watched, and through its own pointer: the filter also sees
// the events of the plot's hiding while the window is being destroyed.
bool TeachingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    // The column is read relative to the plot, while the tooltip below is placed in screen
    // coordinates.
    const QString text = ReadingTextAt(move->position().toPoint().x());
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(move->globalPosition().toPoint(), text, plot_);
    }
  } else if (event->type() == QEvent::Leave) {
    // No more moves arrive once the pointer has left the plot, so the last reading is taken away
    // here.
    QToolTip::hideText();
  }
  // The base class returns false, so the plot still receives each event itself.
  return QObject::eventFilter(watched, event);
}

}  // namespace kelvox
