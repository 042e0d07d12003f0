#pragma once

#include <QRect>

class QPainter;

namespace miv::qt {

// The program's mark of the keyboard focus: a black line with a white line inside it, each one
// pixel wide, painted along the inside of `outer`. One of the two lines stands out on black, on
// white and on every colour the learner can choose for a window, a list or a button.
void paintFocusRing(QPainter* painter, const QRect& outer);

// How wide the mark is: both lines.
inline constexpr int kFocusRingWidth = 2;

// From now on, while a window's focus has moved by the keyboard (Tab, Shift+Tab or a shortcut),
// the control that has its focus is ringed by the mark just outside its edges, above the controls
// beside it. A mouse click alone shows no mark, as with the platform style's own focus marks;
// once the keyboard has moved the focus in a window, the mark follows the focus there, by mouse
// too. A window that loses the focus shows no mark until the focus comes back. The menu bar is
// not ringed: the application style marks its current command itself.
// Call it once, with the application made.
void markKeyboardFocus();

}  // namespace miv::qt
