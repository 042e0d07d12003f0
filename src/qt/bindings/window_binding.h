#pragma once

#include <QWidget>

#include "controls/window.h"

namespace miv::qt {

// The part of a designed outer size that was the frame of the window it was designed on, in
// twips. The view leaves it out: today's window manager draws a frame of its own around it.
struct DesignedFrame {
    int width = 0;
    int height = 0;
};

// Mirrors a window model into a top-level widget: caption, background of its client area, size
// and shown/hidden. The client area is the part the design's twips refer to; a menu bar above
// it (menuHeight pixels) belongs to the window but not to the design. An outer size set by the
// program, less the designed frame, is the size of the client area with the menu bar; a window
// manager's frame goes around it. The size is fixed (holdFixedSize); showing a shown window brings
// it forward (bringForward).
void bindWindow(Window& model, QWidget* top, QWidget* client, int menuHeight = 0,
                DesignedFrame frame = {});

}  // namespace miv::qt
