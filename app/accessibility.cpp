/*
 * Tells screen readers about the program's windows through Qt's accessibility interfaces.
 * InstallAccessibleInterfaces registers ProgramInterfaces, which chooses an interface class by the
 * widget's object name, so those names tie this code to the designed forms. The interfaces store
 * no results: children, bacteria count and nutrient percent are worked out from the live widgets
 * at each request. DescribeMainWindow sets the fixed names and descriptions, and
 * AnnounceCultureChange tells a reader that the computed ones may have changed.
 */
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "params/screen_reader_text.h"
#include "ui_kelvox_main.h"

namespace kelvox {

namespace {

// ContentsAccessible drops children of this name and CultureAccessible counts them, so renaming
// the pictures in the form would break both.
const QString kPictureName = QStringLiteral("imCulture");

// The view that shows a window's contents scaled, when it does.
QWidget* ScalingView(const QWidget* contents) {
  const QGraphicsProxyWidget* proxy = contents->graphicsProxyWidget();
  // Contents shown at the designed size have no proxy; null then means that the ordinary parent
  // applies. With several views the first one counts.
  if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty()) {
    return nullptr;
  }
  return proxy->scene()->views().first();
}

// The designed contents of a window. The culture's 600 pictures, the empty
// nutrient bar behind the green one and the hidden model picture are drawing
// only: a screen reader gets the culture area and the bar instead. Drawn
// scaled, the contents belong to the view that draws them.
class ContentsAccessible : public QAccessibleWidget {
 public:
  explicit ContentsAccessible(QWidget* contents) : QAccessibleWidget(contents, QAccessible::Client) {}

  QAccessibleInterface* parent() const override {
    // Contents embedded in a proxy have no parent widget, so the inherited answer would be the
    // application, leaving the view out. ScalingViewAccessible gives the matching link downwards.
    if (QWidget* view = ScalingView(widget())) return QAccessible::queryAccessibleInterface(view);
    return QAccessibleWidget::parent();
  }
  // Count, child and index must come from the same filtered list, or a reader would skip or repeat
  // elements.
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    // An object that is no widget casts to null, which the list never holds, so the answer is -1.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Children() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // Layouts fail the cast, and a dialog parented here is a window of its own. Visibility is
      // not tested, so other hidden children stay listed.
      if (child == nullptr || child->isWindow()) continue;
      const QString name = child->objectName();
      if (name == kPictureName || name == QLatin1String("imBacteria") ||
          name == QLatin1String("shNutrient0")) {
        continue;
      }
      shown << child;
    }
    return shown;
  }
};

// The view of a window drawn scaled: its one child is the window's contents.
class ScalingViewAccessible : public QAccessibleWidget {
 public:
  explicit ScalingViewAccessible(QGraphicsView* view) : QAccessibleWidget(view, QAccessible::Client) {}

  int childCount() const override { return Contents() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    QWidget* contents = Contents();
    return index == 0 && contents != nullptr ? QAccessible::queryAccessibleInterface(contents)
                                             : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Contents() ? 0 : -1;
  }

 private:
  QWidget* Contents() const {
    const auto* view = static_cast<QGraphicsView*>(widget());
    if (view->scene() == nullptr) return nullptr;
    for (QGraphicsItem* item : view->scene()->items()) {
      if (item->isWidget()) {
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item)) return proxy->widget();
      }
    }
    return nullptr;
  }
};

// The bar's width is the measure of the nutrient, set against the width of shNutrient0. Without
// that widget the bar is compared with itself. The bar must have a parent widget.
int NutrientPercentOf(const QWidget* bar) {
  const QWidget* emptyBar = bar->parentWidget()->findChild<QWidget*>(QStringLiteral("shNutrient0"));
  return NutrientPercent(bar->width(), emptyBar != nullptr ? emptyBar->width() : bar->width());
}

// The culture area: one picture whose description counts the bacteria shown
// and tells the nutrient left.
class CultureAccessible : public QAccessibleWidget {
 public:
  explicit CultureAccessible(QWidget* culture) : QAccessibleWidget(culture, QAccessible::Graphic) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    const QWidget* area = widget()->parentWidget();
    int shown = 0;
    for (const QLabel* picture : area->findChildren<QLabel*>(kPictureName, Qt::FindDirectChildrenOnly)) {
      // isVisibleTo asks whether the picture would show if the area did, so the count holds even
      // while the window is hidden. With 480 of 600 pictures hidden, shown ends at 120.
      shown += picture->isVisibleTo(area) ? 1 : 0;
    }
    const QWidget* bar = area->findChild<QWidget*>(QStringLiteral("shNutrient"));
    const int percent = bar != nullptr ? NutrientPercentOf(bar) : 0;
    return QString::fromStdString(CultureDescription(shown, percent));
  }
};

// The green nutrient bar: a progress bar from 0 to 100 % of the nutrient.
class NutrientBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit NutrientBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  // Qt reaches currentValue and the limits through this cast. The void pointer must point to the
  // value base, whose address can differ from that of the whole object under multiple inheritance.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      // Just %1 is a place marker, the second percent sign stays: 40 gives "40 %".
      return QCoreApplication::translate("TfKelvox", "%1 %").arg(NutrientPercentOf(widget()));
    }
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return NutrientPercentOf(widget()); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }
};

// Qt calls this with the object's class name, then with those of its base classes until an
// interface comes back. Qt's cache owns the interface returned, so nothing here deletes it.
QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QString name = widget->objectName();
  if (name == QLatin1String("shCulture")) return new CultureAccessible(widget);
  if (name == QLatin1String("shNutrient")) return new NutrientBarAccessible(widget);
  if (name == QLatin1String("clientArea") || name.endsWith(QLatin1String("Contents"))) {
    return new ContentsAccessible(widget);
  }
  // The class name confirms the type for the static_cast; a subclass matches once Qt reaches this
  // base.
  if (name == QLatin1String("scalingView") && className == QLatin1String("QGraphicsView")) {
    return new ScalingViewAccessible(static_cast<QGraphicsView*>(widget));
  }
  return nullptr;
}

void Describe(QWidget* field, const QString& name, const QString& description) {
  field->setAccessibleName(name);
  field->setAccessibleDescription(description);
}

}  // namespace

void InstallAccessibleInterfaces() {
  // A local static is initialised once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&ProgramInterfaces);
    return true;
  }();
  (void)installed;
}

// Names and units are copied from the labels as they read now, so the labels need their final
// texts first, and a later change of them needs another call.
void DescribeMainWindow(Ui::TfKelvox& ui) {
  Describe(ui.edBacteriaName, ui.Label0->text(),
           QCoreApplication::translate("TfKelvox", "Name of the bacteria"));
  Describe(ui.edBacteria, ui.Label3->text(),
           QCoreApplication::translate("TfKelvox", "Initial biomass N0 of the bacteria, in %1")
               .arg(ui.laBacteriaUnit->text()));
  Describe(ui.edNutrientName, ui.Label1->text(),
           QCoreApplication::translate("TfKelvox", "Description of the nutrient"));
  Describe(ui.edNutrient, ui.Label4->text(),
           QCoreApplication::translate("TfKelvox", "Initial concentration S0 of the nutrient, in %1")
               .arg(ui.laNutrientUnit->text()));
  Describe(ui.edGrowthRate, ui.Label5->text(),
           QCoreApplication::translate("TfKelvox", "Maximal growth rate r, %1")
               .arg(ui.laGrowthRateUnit->text()));
  Describe(ui.edHalfSaturation, ui.Label8->text(),
           QCoreApplication::translate("TfKelvox", "Half-saturation constant a, in %1")
               .arg(ui.laHalfsatUnit->text()));
  Describe(ui.edYieldCoeff, ui.Label9->text(),
           QCoreApplication::translate("TfKelvox",
                                       "Growth yield coefficient γ, grams of bacteria per gram of "
                                       "nutrient, without unit"));
  Describe(ui.edMaintenance, ui.Label10->text(),
           QCoreApplication::translate("TfKelvox", "Maintenance energy constant m, %1")
               .arg(ui.laMaintenanceUnit->text()));

  Describe(ui.edSimTime, ui.Label12->text(),
           QCoreApplication::translate("TfKelvox", "Simulated time, in h"));
  Describe(ui.edSimBacteria, ui.Label13->text(),
           QCoreApplication::translate("TfKelvox", "Biomass of the bacteria, in g/l"));
  Describe(ui.edSimBacteriaDiff, ui.Label15->text(),
           QCoreApplication::translate("TfKelvox",
                                       "Change of the biomass over the last model minute, not over "
                                       "the hour shown, in g/l; green when it grows, red when it "
                                       "declines"));
  Describe(ui.edSimNutrient, ui.Label16->text(),
           QCoreApplication::translate("TfKelvox", "Nutrient concentration, in g/l"));

  ui.shCulture->setAccessibleName(QCoreApplication::translate("TfKelvox", "Culture"));
  ui.shNutrient->setAccessibleName(ui.Label14->text());
  ui.shNutrient->setAccessibleDescription(
      QCoreApplication::translate("TfKelvox", "Nutrient left, in % of the start"));
}

void AnnounceCultureChange(Ui::TfKelvox& ui) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent description(ui.shCulture, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
  // This event carries the percent, taken from the bar's width at this moment, so the bar and the
  // pictures must be updated before the call.
  QAccessibleValueChangeEvent value(ui.shNutrient, NutrientPercentOf(ui.shNutrient));
  QAccessible::updateAccessibility(&value);
}

}  // namespace kelvox
