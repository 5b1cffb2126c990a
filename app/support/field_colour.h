#pragma once

#include "app/rules/frame_values.h"

class QLineEdit;

namespace kelvox {

// The colours a read-out takes: the control's default, lime (0, 255, 0) and
// red (255, 0, 0).
enum class FieldColour { kDefault, kLime, kRed };

void SetFieldColour(QLineEdit* field, FieldColour colour);
FieldColour GetFieldColour(const QLineEdit* field);

// Growth shows lime, decline red, no change the read-out's default colour.
FieldColour TrendColour(BiomassTrend trend);

}  // namespace kelvox
