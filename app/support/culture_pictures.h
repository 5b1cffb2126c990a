#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>

namespace kelvox {

// The culture's bacterium pictures, drawn by one widget over the culture
// area: the pictures 1 to shown() at their places, each later one over the
// earlier ones, as 600 picture controls created in that order would lie. A
// picture is drawn as a label draws its pixmap, so that the pixels are the
// same; one widget paints the whole culture in one pass. The picture is the
// designed picture label's, read when it is first drawn or asked for: a start
// that shows no culture yet need not load the JPEG reader.
class CulturePictures : public QWidget {
 public:
  static constexpr int32_t kCount = 600;

  // Lies over `area`, in its parent, above the parent's other children; the
  // pictures have the size of `designed`, which shows the picture once read.
  CulturePictures(QWidget* area, QLabel& designed);

  // The pixmap each picture shows; its size in designed pixels stays.
  void SetPicture(const QPixmap& picture);
  const QPixmap& picture();
  QSize pictureSize() const { return size_; }

  // Picture `index` (1 to 600) at `topLeft` of the parent, as the run places it.
  void Place(int32_t index, QPoint topLeft);
  // Shows the pictures 1 to `count` and hides the others; repaints only the
  // pictures that come or go.
  void ShowFirst(int32_t count);

  int32_t shown() const { return shown_; }
  QPoint place(int32_t index) const { return places_[index]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect Box(int32_t index) const;
  const QPixmap& Drawn();

  QLabel& designed_;
  QPixmap picture_;
  QPixmap drawn_;  // the picture resampled to the screen's pixel ratio
  QSize size_;
  std::array<QPoint, kCount + 1> places_{};
  int32_t shown_ = 0;
};

}  // namespace kelvox
