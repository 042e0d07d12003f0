// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "record.h"

namespace miv::results {

// The records of FOLDERS (their files ending in ".json", not their subfolders) merged into CSV,
// one row an attempt: the learner (Moodle's grade import maps this column to a user's field),
// the grade, the counts, the test and times, then one column per pair. Problems go to REPORT,
// one line each: a damaged or foreign record with its file name (not counted), a duplicate
// attempt (counted once).
struct Collection {
    std::string csv;
    std::vector<std::string> problems;
    int rows = 0;
};
Collection collectRecords(const std::vector<std::string>& folders);

// A CSV field, quoted when it must be, and defused when a spreadsheet would take it for a formula.
std::string csvField(const std::string& text);

// miv --collect FOLDER... [-o FILE]: writes the CSV to FILE (safely) or standard output, the
// problems to standard error. Returns the exit status: 0, or 1 when a record was not counted or
// the file could not be written.
int collectCommand(const std::vector<std::string>& folders, const std::string& output);

}  // namespace miv::results
