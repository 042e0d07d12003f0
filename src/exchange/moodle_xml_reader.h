// SPDX-License-Identifier: GPL-3.0-or-later
// The matching questions of a Moodle XML file (<quiz> of <question type="matching"> with their
// <subquestion>s, pictures as base64 <file>s), read with Qt's stream reader within bounds: the
// file's size before parsing, no document type (so no entity is ever declared or expanded, nor
// another file read), a nesting depth, a base64 size.
#pragma once

#include <string>

#include "exchange_question.h"

namespace exchange {

// Reads BYTES, a Moodle XML file of at most kMaxXmlFileBytes. A broken file gives one problem at
// its place and no question; a question of another type is reported and skipped.
ReadQuestions readMoodleXml(const std::string& bytes);

}  // namespace exchange
