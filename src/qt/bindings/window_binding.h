#pragma once

#include <QWidget>

#include "controls/window.h"

namespace miv::qt {

// Mirrors a window model into a top-level widget: caption, background of its client area, size
// and shown/hidden. The client area is the part the design's twips refer to; a menu bar above
// it (menuHeight pixels) belongs to the window but not to the design. An outer size set by the
// program is the size of the client area with the menu bar; a window manager's frame goes around
// it. The size is fixed (holdFixedSize); showing a shown window brings it forward (bringForward).
void bindWindow(Window& model, QWidget* top, QWidget* client, int menuHeight = 0);

}  // namespace miv::qt
