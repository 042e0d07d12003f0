#pragma once

#include <Qt>

class QWidget;

namespace miv::qt {

// The program's top-level windows on any desktop. Every one of them has a fixed size: its frame
// offers no maximise button, and no desktop request changes the size or ends the program.

// The frame of a form's window: a title, a close box and a minimise button.
inline constexpr Qt::WindowFlags kFormWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowCloseButtonHint;
// The frame of a tool window (the picture window): a small title with a close box only; it stays
// out of the task bar.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Keeps the fixed-size top-level `window` out of the maximised and full-screen states, which
// some frames offer whatever the window's hints say (Qt's own title bar on Wayland draws a
// maximise button on every window). A window that gets one of them is mapped again at its own
// size, which on Wayland also takes back the answer Qt gave the compositor: Qt keeps a fixed-size
// window at its size under a maximised configure, and a compositor that checks the size (weston)
// ends the connection at the next repaint. A window shows in the normal state, whatever state
// it was asked for while hidden.
void holdFixedSize(QWidget* window);

// Shows the top-level `window`, or brings it in front of the other windows when it is shown
// already. A Wayland client cannot raise its window: it asks for its activation through
// xdg_activation_v1 where the compositor offers it (mutter, KWin), and where it does not
// (weston 10) maps the window again: every compositor puts a newly mapped window in front.
void bringForward(QWidget* window);

}  // namespace miv::qt
