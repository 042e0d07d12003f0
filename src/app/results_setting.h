// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace miv::app {

// The results folder a school lab sets once, for every start of the program that names none on
// its command line: the line "results = FOLDER" of miv/miv.conf in $XDG_CONFIG_HOME (by default
// ~/.config), or else in a folder of $XDG_CONFIG_DIRS (by default /etc/xdg). Empty when none is
// set: the program then writes nothing.
std::string configuredResultsFolder();

}  // namespace miv::app
