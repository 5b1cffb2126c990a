#pragma once

// What a screen reader finds on the windows: a name from its label and a
// description with its unit for every field and read-out, the culture area as
// one picture that says what it shows, and the nutrient bar with its value.

class QWidget;

namespace Ui {
class TfKelvox;
}

namespace kelvox {

// Lets Qt's accessibility use the program's own descriptions of the culture
// area, the nutrient bar and the windows drawn scaled; once per process.
void InstallAccessibleInterfaces();

// Names and descriptions of the main window's fields and read-outs.
void DescribeMainWindow(Ui::TfKelvox& ui);

// Tells a listening screen reader that the culture area and the nutrient bar
// show something new; nothing when none listens.
void AnnounceCultureChange(Ui::TfKelvox& ui);

}  // namespace kelvox
