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

// Whether the compositor offers xdg_activation_v1, through which Qt's requestActivate() brings a
// window forward (Qt 6.4 asks for a token with the serial of the learner's last input).
bool compositorOffersActivation();

}  // namespace miv::qt
