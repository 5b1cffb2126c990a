/*
 * Supplies Qt with the accessible descriptions of the program's objects. ProgramInterfaces, once
 * installed as a factory, picks an interface by class and object name, or returns null so that
 * Qt's own serves. The interfaces keep no copy of what they report but read the live widgets at
 * each query, so AnnounceCultureChange only has to say that something changed. In a window drawn
 * scaled the tree leads from the view down to the embedded contents and from there back up, and
 * both directions must agree. DescribeMainWindow, in contrast, stores texts that stay as they were
 * when it was called.
 */
#include "app/support/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "app/rules/screen_reader_text.h"
#include "app/support/announcement.h"
#include "app/support/control_accessible.h"
#include "app/support/culture_pictures.h"
#include "app/support/drawn_geometry.h"
#include "app/support/field_accessible.h"
#include "app/support/keyboard.h"
#include "app/support/menu_item_accessible.h"
#include "app/support/text_box_accessible.h"
#include "ui_kelvox_main.h"

namespace kelvox {

namespace {

const QString kPictureName = QStringLiteral("imCulture");

// The view that shows a window's contents scaled, when it does.
QWidget* ScalingView(const QWidget* contents) {
  // Null for contents that are not embedded in a scene; the callers then keep to Qt's ordinary
  // answers.
  const QGraphicsProxyWidget* proxy = contents->graphicsProxyWidget();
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
    // Embedded contents have no parent widget, and Qt would place them directly under the
    // application. The answer has to match ScalingViewAccessible::child, or a screen reader
    // walking up would not return the way it came.
    if (QWidget* view = ScalingView(widget())) return QAccessible::queryAccessibleInterface(view);
    return QAccessibleWidget::parent();
  }
  // Drawn scaled, the contents stay shown in their scene while their window
  // is hidden: they are as visible as the view that draws them.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const QWidget* view = ScalingView(widget()); view != nullptr && !view->isVisible()) {
      state.invisible = true;
    }
    return state;
  }
  // Goes through the state above, so contents whose view is hidden report an empty rectangle as
  // well, not the place they still hold in the scene.
  QRect rect() const override { return state().invisible ? QRect() : DrawnRect(widget()); }
  // The count, child and indexOfChild all rebuild the same filtered list, so an index means the
  // same in each of them as long as no child is added, removed or renamed in between.
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    // An interface whose object is not a widget casts to null. Children never holds null, so the
    // search then ends in -1.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Children() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // A dialog can be a child object of the contents and still be a window of its own; it does
      // not belong among the controls.
      if (child == nullptr || child->isWindow()) continue;
      const QString name = child->objectName();
      // CulturePictures gives itself the name imCulture, so the widget that paints all the
      // pictures is left out by this test. A drawing-only widget added to the form needs its name
      // here too, or a screen reader will list it.
      if (name == kPictureName || name == QLatin1String("imBacteria") ||
          name == QLatin1String("shNutrient0") || IsAnnouncement(child)) {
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
    // The cast relies on ProgramInterfaces, which creates this interface only for the class name
    // QGraphicsView.
    const auto* view = static_cast<QGraphicsView*>(widget());
    if (view->scene() == nullptr) return nullptr;
    // A scene lists its topmost item first, and the first proxy found decides. If it holds no
    // widget, the result is null and the view counts as having no child.
    for (QGraphicsItem* item : view->scene()->items()) {
      if (item->isWidget()) {
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item)) return proxy->widget();
      }
    }
    return nullptr;
  }
};

int NutrientPercentOf(const QWidget* bar) {
  // The full width is that of shNutrient0, looked up under the bar's parent, so the bar must have
  // a parent. A bar 150 wide over an empty one 200 wide is rated as 150 of 200. With no empty bar
  // the width is compared with itself.
  const QWidget* emptyBar = bar->parentWidget()->findChild<QWidget*>(QStringLiteral("shNutrient0"));
  return NutrientPercent(bar->width(), emptyBar != nullptr ? emptyBar->width() : bar->width());
}

// The culture area: one picture whose description counts the bacteria shown
// and tells the nutrient left.
class CultureAccessible : public QAccessibleWidget {
 public:
  explicit CultureAccessible(QWidget* culture) : QAccessibleWidget(culture, QAccessible::Graphic) {}

  QRect rect() const override { return DrawnRect(widget()); }
  QString text(QAccessible::Text kind) const override {
    // Only the description is made here, afresh at each query; the name is the one
    // DescribeMainWindow has set.
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    const QWidget* area = widget()->parentWidget();
    // CulturePictures makes itself a child of the area's parent, beside the culture widget and not
    // inside it, so the search starts at that parent. Type and name must both match, and without a
    // match the count told is 0.
    const auto* pictures =
        area->findChild<const CulturePictures*>(kPictureName, Qt::FindDirectChildrenOnly);
    const int shown = pictures != nullptr ? pictures->shown() : 0;
    const QWidget* bar = area->findChild<QWidget*>(QStringLiteral("shNutrient"));
    const int percent = bar != nullptr ? NutrientPercentOf(bar) : 0;
    return QString::fromStdString(CultureDescription(shown, percent));
  }
};

// The green nutrient bar: a progress bar from 0 to 100 % of the nutrient.
class NutrientBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit NutrientBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  QRect rect() const override { return DrawnRect(widget()); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The pointer leaves as void*, which Qt turns back into a value interface. The cast is needed
    // because this is the second base class, whose part of the object need not start at the same
    // address as the object itself.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      // The translated pattern holds two percent signs: arg replaces %1, and the single one stays
      // as the unit, so 75 becomes "75 %".
      return QCoreApplication::translate("TfKelvox", "%1 %").arg(NutrientPercentOf(widget()));
    }
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return NutrientPercentOf(widget()); }
  // The bar shows a result of the simulation, so a value set from outside is ignored.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }
};

// A window of the program other than the main one: a window to a screen
// reader, as the main window is, not an anonymous area.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The program on the accessibility bus. Qt lists every top-level widget that
// has a window of its own, and the contents of a window drawn scaled have one
// beside the window itself: listed once more, every control would be found
// twice. Here only the windows themselves are its children.
class ApplicationAccessible : public QAccessibleObject {
 public:
  explicit ApplicationAccessible(QObject* application) : QAccessibleObject(application) {}

  QAccessibleInterface* parent() const override { return nullptr; }
  int childCount() const override { return static_cast<int>(Windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList windows = Windows();
    if (index < 0 || index >= windows.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(windows.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr ? static_cast<int>(Windows().indexOf(child->object())) : -1;
  }
  QAccessibleInterface* focusChild() const override {
    // The search for the focus goes on from the active window. With none of the program's windows
    // active there is no focus to report.
    if (QWidget* active = QApplication::activeWindow()) {
      return QAccessible::queryAccessibleInterface(active);
    }
    return nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QCoreApplication::applicationName();
    if (kind == QAccessible::Description) return QCoreApplication::applicationVersion();
    return {};
  }
  QAccessible::Role role() const override { return QAccessible::Application; }
  QAccessible::State state() const override { return {}; }

 private:
  static QObjectList Windows() {
    QObjectList windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      // Popups, such as open menus, are top-level windows to Qt but not windows of the program in
      // this list.
      if (window->type() == Qt::Popup || window->type() == Qt::Desktop) continue;
      QAccessibleInterface* root = window->accessibleRoot();
      QObject* object = root != nullptr ? root->object() : nullptr;
      const auto* widget = qobject_cast<QWidget*>(object);
      // A root that is not a widget stays in the list; only a window without a root object, or one
      // whose widget is embedded in a scene, is passed over.
      if (object == nullptr || (widget != nullptr && widget->graphicsProxyWidget() != nullptr)) {
        continue;
      }
      windows << object;
    }
    return windows;
  }
};

// Qt asks the factory installed last first, so an answer from here replaces Qt's own description,
// and Qt takes over the interface returned. The order of the tests matters: those by class come
// before most of those by name, so a push button or a label is described as such whatever its
// object name is.
QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
  // Has to come before the cast to a widget, because the application object is none and would be
  // taken for a menu item.
  if (object == QCoreApplication::instance()) return new ApplicationAccessible(object);
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return MenuItemAccessible(object);
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return new FieldAccessible(field);
  if (QAccessibleInterface* control = DrawnControlAccessible(className, widget)) return control;
  // The class name is what makes the static_cast valid.
  if (className == QLatin1String("QPlainTextEdit")) {
    return TextBoxAccessible(static_cast<QPlainTextEdit*>(widget));
  }
  if (IsAnnouncement(widget)) return new QAccessibleWidget(widget, QAccessible::Notification);
  const QString name = widget->objectName();
  if (name == QLatin1String("shCulture")) return new CultureAccessible(widget);
  if (name == QLatin1String("shNutrient")) return new NutrientBarAccessible(widget);
  // Any widget whose object name ends in "Contents" gets this interface unless a test above has
  // claimed it, so the ending is reserved for the designed contents of windows.
  if (name == QLatin1String("clientArea") || name.endsWith(QLatin1String("Contents"))) {
    return new ContentsAccessible(widget);
  }
  if (name == QLatin1String("scalingView") && className == QLatin1String("QGraphicsView")) {
    return new ScalingViewAccessible(static_cast<QGraphicsView*>(widget));
  }
  // Only a plain widget: dialogs, menus and the main window have interfaces
  // of their own kind.
  if (widget->isWindow() && className == QLatin1String("QWidget") &&
      widget->graphicsProxyWidget() == nullptr) {
    // Embedded contents count as windows to Qt as well; the proxy test keeps them from being told
    // as a second window.
    return new WindowAccessible(widget);
  }
  return nullptr;
}

void Describe(QWidget* field, const QString& name, const QString& description) {
  field->setAccessibleName(name);
  field->setAccessibleDescription(description);
}

}  // namespace

void InstallAccessibleInterfaces() {
  // The initialiser of a local static runs at the first call alone, so later calls install nothing
  // more.
  static const bool installed = [] {
    QAccessible::installFactory(&ProgramInterfaces);
    return true;
  }();
  (void)installed;
}

// Copies the texts that the labels, unit labels and tool tip have now. It must therefore run after
// they are set, and again whenever a caption, a unit or the language changes. With the unit label
// "g/l" the biomass field is described as "Initial biomass N0 of the bacteria, in g/l".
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

  // The read-outs carry their units inside the translated text, so a change of unit here means
  // changing the text and its translations.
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

  // The read-outs take no focus; Start, where the focus is first, tells the
  // key that reads them.
  ui.btStart->setAccessibleDescription(
      QCoreApplication::translate("TfKelvox", "%1; %2 reads the time, biomass and nutrient aloud")
          .arg(ui.btStart->toolTip(), ReadOutKey().toString(QKeySequence::NativeText)));

  // The culture gets only a name, since CultureAccessible makes its description itself and would
  // not use one set here. The bar needs both, because its interface supplies only the value.
  ui.shCulture->setAccessibleName(QCoreApplication::translate("TfKelvox", "Culture"));
  ui.shNutrient->setAccessibleName(ui.Label14->text());
  ui.shNutrient->setAccessibleDescription(
      QCoreApplication::translate("TfKelvox", "Nutrient left, in % of the start"));
}

void AnnounceCultureChange(Ui::TfKelvox& ui) {
  // Measuring the bar and sending events is work for nothing when no screen reader listens.
  if (!QAccessible::isActive()) return;
  // The event carries no text: a screen reader asks for the description again, and
  // CultureAccessible counts then. The pictures and the bar must therefore already show the new
  // state when this is called.
  QAccessibleEvent description(ui.shCulture, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
  // Unlike the description, the percentage travels with the event and is measured from the bar's
  // width at this moment.
  QAccessibleValueChangeEvent value(ui.shNutrient, NutrientPercentOf(ui.shNutrient));
  QAccessible::updateAccessibility(&value);
}

}  // namespace kelvox
