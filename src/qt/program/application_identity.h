#pragma once

namespace miv::qt {

// The name of the program's desktop entry (miv.desktop) and of its icon in the icon theme.
inline constexpr char kDesktopId[] = "miv";

// Gives the application its icon (the built-in 32 x 32 picture of a leaf) for every window, and
// the name of its desktop entry, so that task bars and window lists match the two. Call it once,
// after the application object exists.
void setApplicationIdentity();

}  // namespace miv::qt
