#pragma once

namespace miv::qt {

// The name of the program's installed desktop entry, its AppStream id (reverse-DNS, as software
// centres want it), comes from the content set's [program] table.
extern const char kDesktopId[];

// Gives the application its icon (the built-in 32 x 32 picture of a leaf) for every window, and
// the name of its desktop entry, so that task bars and window lists match the two. Call it once,
// after the application object exists.
void setApplicationIdentity();

}  // namespace miv::qt
