#pragma once

#include <Qt>

class QWindow;

namespace miv::qt {

// What the program asks of a Wayland compositor itself, where Qt 6.4's Wayland plugin has no
// call for it. Each answers false off Wayland, and where the program was built without the
// Wayland client library.

// Withdraws the maximised and full-screen `states` that the window's xdg-shell toplevel has
// just asked the compositor for (Qt's title bar asks on a click on its maximise button, whatever
// the window's size hints say). Sent at once, the withdrawal follows the request on the
// connection before the compositor can answer it, so the window never gets a configure of the
// screen's size, which a fixed-size window cannot honour and weston ends the program for. Qt
// itself would not send it: it withdraws only a state the compositor has granted. False when the
// window has no xdg-shell toplevel.
bool withdrawResizingStates(QWindow* window, Qt::WindowStates states);

// Starts watching the learner's presses and keys on the program's Wayland connection, on a queue
// of the program's own, so that an activation can name the press that asked for it. Called when
// the first window shows, before the learner can press anything.
void watchWaylandInput();

// Whether the compositor offers xdg_activation_v1: a window can be brought forward without being
// mapped again (mutter, KWin do; weston 10 does not).
bool compositorOffersActivation();

// Brings the shown `window` forward and gives it the focus through xdg_activation_v1, in the name
// of the learner's last press of a button or a key. Qt 6.4's own requestActivate() asks with the
// serial of the last input event, the release of the click, which mutter 43 refuses: it grants a
// token only for the press. False when it could not ask.
bool activateByLastPress(QWindow* window);

}  // namespace miv::qt
