#include "app/support/culture_pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <algorithm>

namespace kelvox {

namespace {
constexpr int32_t kMostBoxesRepainted = 32;
constexpr char kPictureFile[] = ":/bacterium.jpg";
}  // namespace

CulturePictures::CulturePictures(QWidget* area, QLabel& designed)
    : QWidget(area->parentWidget()), designed_(designed), size_(designed.size()) {
  // The name keeps the pictures out of what a screen reader lists; the
  // mouse reaches what lies below, as it did past hidden pictures.
  setObjectName(QStringLiteral("imCulture"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(area->geometry());
  raise();
}

void CulturePictures::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  drawn_ = QPixmap();
  update();
}

const QPixmap& CulturePictures::picture() {
  if (picture_.isNull()) {
    picture_ = QPixmap(QString::fromLatin1(kPictureFile));
    designed_.setPixmap(picture_);
  }
  return picture_;
}

// As a label does: a pixmap whose pixel ratio is not the screen's is resampled
// smoothly to the screen's once, and that copy is drawn.
const QPixmap& CulturePictures::Drawn() {
  const qreal ratio = devicePixelRatio();
  if (picture().devicePixelRatio() == ratio) return picture_;
  if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
    drawn_ = picture_.scaled(picture_.size() * (ratio / picture_.devicePixelRatio()),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawn_.setDevicePixelRatio(ratio);
  }
  return drawn_;
}

void CulturePictures::Place(int32_t index, QPoint topLeft) { places_[index] = topLeft; }

QRect CulturePictures::Box(int32_t index) const { return QRect(places_[index] - pos(), size_); }

void CulturePictures::ShowFirst(int32_t count) {
  const int32_t first = std::min(count, shown_) + 1;
  const int32_t last = std::max(count, shown_);
  shown_ = count;
  // A region of many boxes costs more to build than the culture to paint.
  if (last - first >= kMostBoxesRepainted) {
    update();
    return;
  }
  QRegion changed;
  for (int32_t i = first; i <= last; ++i) changed += Box(i);
  update(changed);
}

void CulturePictures::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QPixmap& drawn = Drawn();
  const QRect dirty = event->rect();
  for (int32_t i = 1; i <= shown_; ++i) {
    const QRect box = Box(i);
    // As a label without a frame draws its pixmap: left, centred vertically.
    if (box.intersects(dirty)) {
      style()->drawItemPixmap(&painter, box, Qt::AlignLeft | Qt::AlignVCenter, drawn);
    }
  }
}

}  // namespace kelvox
