#pragma once

#include <QWidget>

#include "controls/window.h"

namespace miv::qt {

// Mirrors a window model into a top-level widget: caption, background of its client area, size
// and shown/hidden. The client area is the part the design's twips refer to; a menu bar above
// it (menuHeight pixels) belongs to the window but not to the design. Outer sizes set by the
// program lose the frame the window system reports (nothing before the first show).
void bindWindow(Window& model, QWidget* top, QWidget* client, int menuHeight = 0);

}  // namespace miv::qt
