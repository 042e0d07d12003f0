// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace miv::app {

// Replaces this process with the player, the part of the program with the windows and the Qt
// libraries: the built-in test for an empty TEST, or TEST, with the toolkit's own options. The
// command line's other actions (--check, --pack, --help, --version) never start it, so that they
// run without loading Qt. Returns only when the player cannot be started: 1, with a message.
int startPlayer(const char* programName, const std::string& test,
                const std::vector<std::string>& toolkitArguments);

// Replaces this process with the player for a teacher's command that needs Qt (--import,
// --export): WORDS are the player's arguments after its name. Returns only on failure: 1.
int runInPlayer(const char* programName, const std::vector<std::string>& words);

}  // namespace miv::app
