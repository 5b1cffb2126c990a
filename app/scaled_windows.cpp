#include "app/scaled_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/display_size_menu.h"
#include "app/kelvox_main.h"
#include "app/support/culture_pictures.h"
#include "app/support/dialogs.h"
#include "app/support/scaled_contents.h"
#include "app/support/settings_file.h"
#include "graph/kelvox_graph.h"
#include "help/kelvox_help.h"

namespace kelvox {

namespace {

constexpr auto kDisplaySizeKey = "display/size";
constexpr auto kDesignedLargestKey = "designedLargestWindow";

// The menu bar and the menus, the context menus made as they open included,
// in fonts of the windows' scale, so that they read at the size of the rest.
// The view does not scale them: menus are windows of their own. The fonts are
// those of their classes, from the designed ones kept at the first call, so
// that scaling again starts from the design.
void ScaleMenuFonts(double scale) {
  static bool scaledBefore = false;
  if (scale == 1.0 && !scaledBefore) return;
  scaledBefore = true;
  static const std::array<std::pair<const char*, QFont>, 2> designed{
      {{"QMenuBar", QApplication::font("QMenuBar")}, {"QMenu", QApplication::font("QMenu")}}};
  for (const auto& [kind, designedFont] : designed) {
    QFont font = designedFont;
    if (font.pixelSize() > 0) {
      font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    } else {
      font.setPointSizeF(font.pointSizeF() * scale);
    }
    QApplication::setFont(font, kind);
  }
  // Before the event loop runs, Qt leaves the menus made so far to their old
  // fonts; they take the new ones as on any change of the application's fonts.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->inherits("QMenu") || widget->inherits("QMenuBar")) {
      QEvent fontChange(QEvent::ApplicationFontChange);
      QCoreApplication::sendEvent(widget, &fontChange);
    }
  }
}

std::array<QWidget*, 3> ProgramWindowList() { return {fKelvox, fKelvoxG, fKelvoxH}; }

PixelSize SizeOf(QWidget* window) {
  // A layout that fixes the window's size applies it only when activated.
  if (QLayout* layout = window->layout()) layout->activate();
  return {window->width(), window->height()};
}

// The bacterium picture, made once at the scale it is drawn at: sharper, and
// the view then copies its pixels instead of resampling each one.
void DrawPicturesAtScale(CulturePictures& pictures, double scale) {
  const QPixmap designed = pictures.picture();
  QPixmap scaled =
      designed.scaled(designed.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(scale);
  pictures.SetPicture(scaled);
}

int32_t Scaled(int32_t length, double scale) {
  return static_cast<int32_t>(std::lround(length * scale));
}

}  // namespace

DisplaySize StoredDisplaySize() {
  return DisplaySizeFromName(ProgramSettings().value(kDisplaySizeKey).toString().toStdString());
}

void StoreDisplaySize(DisplaySize choice) {
  ProgramSettings().setValue(kDisplaySizeKey, QString::fromStdString(DisplaySizeName(choice)));
}

PixelSize LargestDesignedWindow() {
  // Kept by the first scaling, which changes the windows' sizes.
  if (const QVariant kept = fKelvox->property(kDesignedLargestKey); kept.isValid()) {
    const QSize size = kept.toSize();
    return {size.width(), size.height()};
  }
  PixelSize largest;
  for (QWidget* window : ProgramWindowList()) {
    const PixelSize size = SizeOf(window);
    largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
  }
  return largest;
}

PixelRect AvailableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.width(), area.height()};
}

void ScaleWindows(int32_t percent, PixelRect area) {
  ScaleMenuFonts(percent / 100.0);
  if (percent == 100) return;
  const PixelSize designed = LargestDesignedWindow();
  fKelvox->setProperty(kDesignedLargestKey, QSize(designed.width, designed.height));
  const double scale = percent / 100.0;
  DrawPicturesAtScale(*fKelvox->imCulture, scale);
  for (QWidget* window : ProgramWindowList()) {
    ShowContentsScaled(window, scale,
                       window == fKelvox ? ScaledPictures::kDrawnAtScale
                                         : ScaledPictures::kResampled);
    const QPoint designedPlace = window->property("designPosition").toPoint();
    const PixelSize size = SizeOf(window);
    const PixelPoint place =
        PlaceInside({Scaled(designedPlace.x(), scale), Scaled(designedPlace.y(), scale)},
                    {size.width + kWindowFrameAllowance.width,
                     size.height + kWindowFrameAllowance.height},
                    area);
    window->move(place.x, place.y);
  }
}

int32_t ApplyStoredDisplaySize() {
  const PixelRect area = AvailableScreenArea();
  const PixelSize designed = LargestDesignedWindow();
  DisplaySize choice = StoredDisplaySize();
  if (!DisplaySizeFits(choice, designed, {area.width, area.height})) {
    const QString chosen = fKelvox->displaySizeMenu->ItemText(choice);
    choice = DisplaySize::kAutomatic;
    fKelvox->displaySizeMenu->Choose(choice);
    CurrentDialogs().ShowErrorMessage(
        QCoreApplication::translate("Kelvox", "Display size"),
        QCoreApplication::translate("Kelvox",
                                    "The windows at %1 would not fit this screen of %2 x %3 "
                                    "pixels. Kelvox uses Automatic instead.")
            .arg(chosen)
            .arg(area.width)
            .arg(area.height));
  }
  const int32_t percent = DisplayScalePercent(choice, designed, {area.width, area.height});
  ScaleWindows(percent, area);
  return percent;
}

bool DisplaySizeFitsTheScreen(DisplaySize choice) {
  const QScreen* screen = fKelvox->screen();
  if (screen == nullptr) return true;
  const QRect area = screen->availableGeometry();
  return DisplaySizeFits(choice, LargestDesignedWindow(), {area.width(), area.height()});
}

}  // namespace kelvox
