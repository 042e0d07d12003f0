// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "record.h"

namespace miv::results {

// Draws one A4 page a record into the PDF file PATH, through Qt's PDF writer: the test, the
// learner, the per cent and counts, and every pair with its verdict, the type made smaller when
// many pairs must share the page. PATH is written safely (writeFileSafely), never over INPUT, the
// file the records were read from. Returns the refusal or the failure in the teacher's words, or
// nothing.
std::string writeSheets(const std::vector<Record>& records, const std::string& path,
                        const std::string& input = {});

// miv --sheet RECORD -o FILE.pdf: RECORD is a result record or a table written by --collect (a
// page for each of its rows). Returns the exit status: 0, or 1 with a message.
int sheetCommand(const std::string& input, const std::string& output);

}  // namespace miv::results
