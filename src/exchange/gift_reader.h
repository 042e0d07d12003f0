// SPDX-License-Identifier: GPL-3.0-or-later
// The matching questions of a GIFT file (Moodle's plain-text question format):
//   ::title:: question text { =left -> right = -> distractor ####general feedback }
// Questions are separated by blank lines; "//" lines are comments; \= \~ \# \{ \} \: \\ and \n
// are escapes. No Qt: the fuzz target reads it as it is.
#pragma once

#include <string>

#include "exchange_question.h"

namespace exchange {

// Reads BYTES, a GIFT file of at most kMaxGiftFileBytes (larger is refused whole). Every other
// question type is reported with its place and skipped.
ReadQuestions readGift(const std::string& bytes);

}  // namespace exchange
