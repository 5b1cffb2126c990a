/*
 * Gives a line edit its background colour and keeps what it needs to know on the field itself, in
 * two dynamic properties: the colour now shown and the style sheet from before the first
 * colouring. Each colour is built from that first style sheet, so colours replace one another and
 * the default brings the design back.
 */
#include "app/support/field_colour.h"

#include <QLineEdit>
#include <QVariant>

namespace kelvox {

namespace {
// The background goes through the field's own style sheet, after any rules
// the layout gave it, which draws the designed colours.
constexpr char kColourProperty[] = "kelvoxFieldColour";
constexpr char kDesignStyleProperty[] = "kelvoxDesignStyle";

QString DesignStyle(QLineEdit* field) {
  QVariant design = field->property(kDesignStyleProperty);
  // Only the first call reads the field's style sheet, while it holds no colour yet. Read later,
  // it would include the last colour's rule, and the rules would pile up.
  if (!design.isValid()) {
    design = field->styleSheet();
    field->setProperty(kDesignStyleProperty, design);
  }
  return design.toString();
}
}  // namespace

void SetFieldColour(QLineEdit* field, FieldColour colour) {
  // Setting a style sheet makes Qt style the field again, so an unchanged colour stops here. A
  // field never coloured counts as default.
  if (GetFieldColour(field) == colour) return;
  const QString design = DesignStyle(field);
  switch (colour) {
    case FieldColour::kDefault:
      field->setStyleSheet(design);
      break;
    case FieldColour::kLime:
      field->setStyleSheet(design +
                           QStringLiteral(" QLineEdit { background-color: rgb(0, 255, 0); }"));
      break;
    case FieldColour::kRed:
      field->setStyleSheet(design +
                           QStringLiteral(" QLineEdit { background-color: rgb(255, 0, 0); }"));
      break;
  }
  field->setProperty(kColourProperty, static_cast<int>(colour));
}

FieldColour GetFieldColour(const QLineEdit* field) {
  const QVariant value = field->property(kColourProperty);
  return value.isValid() ? static_cast<FieldColour>(value.toInt()) : FieldColour::kDefault;
}

FieldColour TrendColour(BiomassTrend trend) {
  switch (trend) {
    case BiomassTrend::kGrowth:
      return FieldColour::kLime;
    case BiomassTrend::kDecline:
      return FieldColour::kRed;
    case BiomassTrend::kSteady:
      break;
  }
  return FieldColour::kDefault;
}

}  // namespace kelvox
