/*
 * Keeps the chosen display size in the settings and scales the program's three windows by it.
 * ApplyStoredDisplaySize leads: it reads the choice and the screen area, measures the windows,
 * gets a percent from DisplayScalePercent and hands it to ScaleWindows. The windows must exist by
 * then, since they are reached through global pointers.
 */
#include "app/display_size.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/culture_pictures.h"
#include "app/kelvox_main.h"
#include "app/program_settings.h"
#include "app/window_scaling.h"
#include "graph/kelvox_graph.h"
#include "help/kelvox_help.h"

namespace kelvox {

namespace {

constexpr auto kDisplaySizeKey = "display/size";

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
  // The pixel ratio keeps the size in layout units: at 150 % an 8 x 8 picture gets 12 x 12 pixels
  // but still counts as 8 x 8.
  scaled.setDevicePixelRatio(scale);
  pictures.SetPicture(scaled);
}

// Halves round away from zero: 50 at 75 % is 37.5 and gives 38, -50 gives -38.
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
  PixelSize largest;
  for (QWidget* window : ProgramWindowList()) {
    const PixelSize size = SizeOf(window);
    // Width and height are taken separately: 300 x 200 and 250 x 400 give 300 x 400, a size that
    // no window need have.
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
  if (percent == 100) return;
  const double scale = percent / 100.0;
  DrawPicturesAtScale(*fKelvox->imCulture, scale);
  for (QWidget* window : ProgramWindowList()) {
    ShowContentsScaled(window, scale,
                       window == fKelvox ? ScaledPictures::kDrawnAtScale
                                         : ScaledPictures::kResampled);
    // An unset property gives the point (0, 0).
    const QPoint designed = window->property("designPosition").toPoint();
    // Measured after ShowContentsScaled, so the place is worked out from the window's present
    // size.
    const PixelSize size = SizeOf(window);
    const PixelPoint place =
        PlaceInside({Scaled(designed.x(), scale), Scaled(designed.y(), scale)},
                    {size.width + kWindowFrameAllowance.width,
                     size.height + kWindowFrameAllowance.height},
                    area);
    window->move(place.x, place.y);
  }
}

int32_t ApplyStoredDisplaySize() {
  const PixelRect area = AvailableScreenArea();
  // The windows are measured before ScaleWindows, as the percent refers to their designed sizes.
  const int32_t percent = DisplayScalePercent(StoredDisplaySize(), LargestDesignedWindow(),
                                              {area.width, area.height});
  ScaleWindows(percent, area);
  return percent;
}

}  // namespace kelvox
