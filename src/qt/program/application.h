#pragma once

#include "shared/geometry.h"

namespace miv::qt {

// Prepares the running QApplication for the program's windows; call it once, before the first
// window is built:
// - its identity: the window icon and the desktop entry it belongs to;
// - the forms' font becomes the application font, so that a widget which starts from the
//   application font loads no second font;
// - the style stays the platform's own, except that the icon of a menu bar's overflow button is
//   loaded when it is first drawn instead of when the menu bar is built (looking the icon up
//   loads every image format plugin), and that a menu bar in keyboard mode (a lone Alt) marks its
//   current command with the focus mark;
// - assistive tools meet the program's own widgets by their roles (installAccessibleInterfaces);
// - the control that has the keyboard focus is ringed with the focus mark (markKeyboardFocus);
// - no picture is decoded whose pixels would take more memory than the largest picture a test
//   may hold.
void setUpApplication(const FontSpec& font);

}  // namespace miv::qt
