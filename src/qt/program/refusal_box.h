// SPDX-License-Identifier: GPL-3.0-or-later
// A test that does not pass the checks is never shown: the learner sees why, in the locale's
// language (miv::i18n, the same words as on the command line), in a message box and on standard
// error.
#pragma once

#include <QMessageBox>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content_reader/reader.h"

namespace miv::qt {

// The message box shows this many problems at most; standard error gets every one.
inline constexpr std::size_t kProblemsShown = 12;

// "The test 'TEST' cannot be opened:".
std::string refusalHeading(const std::string& test);

// The first MOST problems, one a line as FILE:LINE:COLUMN: message, then a line counting the rest.
std::string problemLines(const std::vector<content_set::Diagnostic>& problems, std::size_t most);

// The box the program shows for TEST: the heading, and at most kProblemsShown problems.
std::unique_ptr<QMessageBox> refusalBox(const std::string& test,
                                        const std::vector<content_set::Diagnostic>& problems);

// Refuses TEST, which started, for PROBLEMS found later (a picture whose whole failed its check
// when it was first shown): every problem on standard error, the box, then the application ends
// with status 1.
void refuseStartedTest(const std::string& test,
                       const std::vector<content_set::Diagnostic>& problems);

}  // namespace miv::qt
