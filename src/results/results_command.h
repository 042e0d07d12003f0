// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace miv::results {

// The player's part of the teacher's result commands, as the launcher passes them on:
// `PLAYER --collect OUTPUT FOLDER...` (OUTPUT "-" for standard output) and
// `PLAYER --sheet INPUT OUTPUT`. Returns the exit status, or nothing for any other command line.
std::optional<int> runResultsCommand(int argc, char* argv[]);

}  // namespace miv::results
