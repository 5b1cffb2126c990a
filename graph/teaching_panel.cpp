#include "graph/teaching_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QToolTip>
#include <string>

#include "app/announcement.h"
#include "app/command_wiring.h"
#include "graph/graph_settings.h"
#include "graph/kelvox_graph.h"
#include "graph/plot_painter.h"
#include "graph/title_fit.h"
#include "graph/value_reading.h"
#include "model/planned_run.h"
#include "model/run_summary.h"
#include "params/screen_reader_text.h"
#include "params/separators.h"

namespace kelvox {

namespace {

// The smallest font a title shrinks to before it is wrapped.
constexpr int32_t kSmallestTitleSize = 11;

QAction* OptionItem(QMenu& menu, const char* objectName, const QString& text) {
  QAction* item = menu.addAction(text);
  item->setObjectName(QString::fromLatin1(objectName));
  item->setCheckable(true);
  return item;
}

}  // namespace

TeachingPanel::TeachingPanel(TfKelvoxG& window)
    : QObject(&window),
      menu(new QMenu(window.ui.btTeaching)),
      mRealUnits(OptionItem(*menu, "mRealUnits",
                            QCoreApplication::translate("TfKelvoxG", "Real units (g/l, hours)"))),
      mLogScale(OptionItem(*menu, "mLogScale",
                           QCoreApplication::translate("TfKelvoxG", "Log scale for bacteria"))),
      mModelMarks(OptionItem(
          *menu, "mModelMarks",
          QCoreApplication::translate("TfKelvoxG", "Explain the model (S*, largest biomass)"))),
      mReadValues(
          OptionItem(*menu, "mReadValues",
                     QCoreApplication::translate("TfKelvoxG", "Show values under the mouse"))),
      window_(window),
      plot_(window.ui.imGraph),
      options_(LoadGraphOptions()) {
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
  ShowOptions();
}

void TeachingPanel::TakeDesignedTitle() {
  QLabel& title = *window_.ui.stTitle;
  designedTitleGeometry_ = title.geometry();
  designedTitleStyle_ = title.styleSheet();
  title.ensurePolished();
  designedTitleFont_ = title.font();
}

void TeachingPanel::UseOptions(const GraphOptions& options) {
  options_ = options;
  ShowOptions();
  Redraw();
}

void TeachingPanel::PlotStarts() {
  plotted_.reset();
  current_.reset();
  picture_.reset();
  window_.ui.btKeepCurves->setEnabled(false);
  window_.ui.imGraph->setAccessibleDescription(QString());
  ShowTitle(false);
  window_.ui.StaticText1->setVisible(true);
}

void TeachingPanel::Plotted(const GrowthParameters& parameters, const RunOptions& runOptions,
                            const std::string& bacteriaName) {
  plotted_ = parameters;
  plottedOptions_ = runOptions;
  plottedName_ = bacteriaName;
  designed_ = window_.picture;
  current_.reset();
  title_ = window_.ui.stTitle->text();
  window_.ui.btKeepCurves->setEnabled(true);
  Redraw();
}

void TeachingPanel::mRealUnitsClick() {
  options_.units = options_.units == GraphUnits::kReal ? GraphUnits::kDesign : GraphUnits::kReal;
  SaveGraphOptions(options_);
  ShowOptions();
  Redraw();
}

void TeachingPanel::mLogScaleClick() { SetOption(&GraphOptions::logBiomass); }
void TeachingPanel::mModelMarksClick() { SetOption(&GraphOptions::modelMarks); }
void TeachingPanel::mReadValuesClick() { SetOption(&GraphOptions::readValues); }

void TeachingPanel::SetOption(bool GraphOptions::*option) {
  options_.*option = !(options_.*option);
  SaveGraphOptions(options_);
  ShowOptions();
  Redraw();
}

void TeachingPanel::btKeepCurvesClick() {
  if (!plotted_) return;
  KeepRun(kept_, Current());
  window_.ui.btClearKept->setEnabled(true);
  Redraw();
}

void TeachingPanel::btClearKeptClick() {
  kept_.clear();
  window_.ui.btClearKept->setEnabled(false);
  Redraw();
}

void TeachingPanel::ShowOptions() {
  mRealUnits->setChecked(options_.units == GraphUnits::kReal);
  mLogScale->setChecked(options_.logBiomass);
  mModelMarks->setChecked(options_.modelMarks);
  mReadValues->setChecked(options_.readValues);
  window_.ui.imGraph->setMouseTracking(options_.readValues);
}

const KeptRun& TeachingPanel::Current() {
  if (!current_)
    current_ = KeptRun{*plotted_, PlanGrowthRun(*plotted_, SeriesMode::kRun, plottedOptions_),
                       plottedName_, plottedOptions_};
  return *current_;
}

void TeachingPanel::Redraw() {
  if (!plotted_) return;
  const bool teaching = TeachingPictureWanted(options_, kept_.size());
  if (teaching) {
    const KeptRun& current = Current();
    picture_ = DrawTeachingPicture(
        {current.parameters, current.run, kept_, options_, plottedOptions_.lagHours,
         plottedName_, plottedOptions_.endAtHours},
        window_.iGraphWidth, window_.iGraphHeight, PlotTextMeasure(), CurrentSeparators());
    window_.picture = picture_->picture;
    window_.PaintPicture();
  } else {
    picture_.reset();
    // The bitmap holds the designed picture already when it was the last drawn.
    if (window_.picture != designed_) {
      window_.picture = designed_;
      window_.PaintPicture();
    }
  }
  Describe();
  ShowTitle(teaching);
  // The note on the normalised units would mislead under real ones.
  window_.ui.StaticText1->setVisible(!teaching || options_.units == GraphUnits::kDesign);
}

// The curves in words, in the units the graph shows. A change while the
// window is open is told at once; the window's picture takes the focus as it
// opens, and a screen reader then reads the description with it.
void TeachingPanel::Describe() {
  const bool real = options_.units == GraphUnits::kReal;
  const QString description = QString::fromStdString(
      GraphDescription(SummariseRun(real ? Current().run : window_.plan), real));
  if (description == window_.ui.imGraph->accessibleDescription()) return;
  window_.ui.imGraph->setAccessibleDescription(description);
  if (window_.isVisible()) Announce(&window_, description);
}

// The designed title may be cut off at the label's end; with the teaching
// options it takes the window's width and shrinks or wraps to be shown whole.
void TeachingPanel::ShowTitle(bool fitted) {
  QLabel& title = *window_.ui.stTitle;
  if (!fitted) {
    title.setStyleSheet(designedTitleStyle_);
    title.setGeometry(designedTitleGeometry_);
    title.setText(title_);
    return;
  }
  const QRect designed = designedTitleGeometry_;
  // The designed width: drawn scaled, the window is narrower than its controls' parent.
  const int32_t width = title.parentWidget()->width() - 2 * designed.x();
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
  const int32_t designedSize = QFontInfo(font).pixelSize();
  const FittedTitle fit =
      FitTitle(title_.toStdString(), width, height, designedSize, kSmallestTitleSize, metrics);
  QStringList lines;
  for (const std::string& line : fit.lines) lines << QString::fromStdString(line);
  title.setStyleSheet(QStringLiteral("font-size: %1px;").arg(fit.pixelSize));
  const int32_t lineHeight = metrics.lineHeight(fit.pixelSize);
  title.setGeometry(designed.x(), designed.y(), width,
                    std::max<int32_t>(designed.height(), lineHeight * lines.size()));
  title.setText(lines.join(QLatin1Char('\n')));
}

QString TeachingPanel::ReadingTextAt(int x) const {
  if (!picture_ || !current_ || !options_.readValues) return {};
  const PlotFrame& frame = picture_->layout.frame;
  if (x < frame.left || x > frame.right) return {};
  const ValueReading reading =
      ReadingAt(current_->run, current_->parameters, plottedOptions_.lagHours,
                TimeAtX(picture_->layout, x));
  return QString::fromStdString(ReadingText(reading, CurrentSeparators()));
}

// Only the plot is watched, and through its own pointer: the filter also sees
// the events of the plot's hiding while the window is being destroyed.
bool TeachingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    const QString text = ReadingTextAt(move->position().toPoint().x());
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(move->globalPosition().toPoint(), text, plot_);
    }
  } else if (event->type() == QEvent::Leave) {
    QToolTip::hideText();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kelvox
