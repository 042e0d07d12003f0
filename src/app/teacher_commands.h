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

// miv --unpack FILE -o FOLDER: the packed test FILE, once it reads soundly, as the new test folder
// FOLDER (content.toml as packed, byte for byte, and the pictures), to be edited; nothing is
// written over an existing file or into a folder that is not empty. Returns the exit status: 0
// when written, 1 otherwise.
int unpackTest(const std::string& file, const std::string& folder, const Texts& texts);

// The test file --pack writes without -o: FOLDERNAME.miv beside the folder.
std::string defaultTestFile(const std::string& folder);

}  // namespace miv::app
