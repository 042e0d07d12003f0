// SPDX-License-Identifier: GPL-3.0-or-later
// miv --import and miv --export, run by the player (they need Qt's XML reader and its pictures).
#pragma once

#include <string>

namespace exchange {

// miv --import FILE -o FOLDER: every matching question of the Moodle XML or GIFT file FILE as a
// test folder in FOLDER (created when missing), named after the question. Prints each test
// written and every problem as FILE:LINE:COLUMN: message. Returns 0 when every matching question
// became a sound test, 1 otherwise.
int runImport(const std::string& file, const std::string& folder);

// miv --export TEST -o FILE: the test as one Moodle matching question, Moodle XML for FILE.xml,
// GIFT for FILE.gift. Returns 0 when written, 1 otherwise.
int runExport(const std::string& test, const std::string& file);

}  // namespace exchange
