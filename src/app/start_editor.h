// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace miv::app {

// Starts the editor window with TEST (a folder, a content.toml or a .miv), or a new, empty test
// for an empty TEST, and runs until the teacher closes it. argc and argv are what the toolkit
// sees. Without a display: a message, status 1.
int startEditor(int argc, char* argv[], const std::string& test);

}  // namespace miv::app
