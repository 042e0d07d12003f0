// SPDX-License-Identifier: GPL-3.0-or-later
// A test written as one Moodle matching question: Moodle XML (the pictures as base64 <file>s of
// their left items) or GIFT (no pictures). The explanations go into the general feedback as a
// list by left text, which the import reads back. No Qt.
#pragma once

#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "content_writer.h"

namespace exchange {

// What a Moodle matching question cannot hold of SET (an unpaired left text: Moodle's matching
// question has no answerless subquestion), one sentence each; empty when it can be exported.
std::vector<std::string> unexportable(const content_set::ContentSet& set);

// The question as Moodle XML; WARNINGS gets what is left out (lines never shown, spare numbers).
std::string moodleXml(const content_set::ContentSet& set,
                      const content_writer::PictureFiles& pictures,
                      std::vector<std::string>& warnings);

// The question as GIFT; WARNINGS gets what is left out (the pictures, blanks GIFT trims).
std::string gift(const content_set::ContentSet& set, std::vector<std::string>& warnings);

}  // namespace exchange
