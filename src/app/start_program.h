// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace miv::app {

// Starts the program's windows with the built-in test (an empty test) or with TEST, and runs
// until the learner ends it. argc and argv are what the toolkit sees: the program's name and the
// toolkit's own options. A test that does not pass the checks is never shown: its problems go to
// standard error and, on a display, into a message box, in the locale's language; the status is
// then 1. With a RESULTS folder the learner's name is asked first and the attempt recorded there.
int startProgram(int argc, char* argv[], const std::string& test, const std::string& results);

}  // namespace miv::app
