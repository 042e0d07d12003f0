// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "texts.h"

namespace miv::app {

// miv --check TEST...: every problem of each test as FILE:LINE:COLUMN: message on standard
// output, or one line saying that the test is sound. Warnings are printed and pass. Returns the
// exit status: 0 when every test is sound, 1 otherwise.
int checkTests(const std::vector<std::string>& tests, const Texts& texts);

// miv --pack FOLDER [-o FILE]: checks the folder and writes the test file (nothing on a problem).
// Returns the exit status: 0 when written, 1 otherwise.
int packFolder(const std::string& folder, const std::string& output, const Texts& texts);

// The test file --pack writes without -o: FOLDERNAME.miv beside the folder.
std::string defaultTestFile(const std::string& folder);

}  // namespace miv::app
