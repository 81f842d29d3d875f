#pragma once

#include <QPalette>

// The colours Qt's GTK platform theme gives under GTK's Adwaita:dark theme, which once painted
// the large labels light grey on white: the dark desktop the tests and the README picture use.
QPalette AdwaitaDark();
