// SPDX-License-Identifier: GPL-3.0-or-later
// A matching question turned into a test: the texts as plain text, the distractors as unpaired
// right texts, the pictures of the left texts converted to what the reader takes, and every part
// of the question that a test cannot hold named in a problem, never dropped in silence.
#pragma once

#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "content_writer.h"
#include "exchange_question.h"

namespace exchange {

// The site address an imported test starts with: Moodle's files carry none.
inline constexpr const char* kImportedSiteAddress = "miv-uchebni.example";

struct ImportedTest {
    content_set::ContentSet set;
    content_writer::PictureFiles pictures;
    std::vector<Problem>
        problems;  // a problem that is no warning keeps the test from being written
};

// NUMBER counts the file's matching questions from 1: a question without a name or a text is
// titled "question-NUMBER", as its folder is named.
ImportedTest toTest(const MatchingQuestion& question, std::size_t number = 1);

// A folder name for the question NAME: its letters and digits, blanks as '-', at most 64 bytes;
// "question-NUMBER" when nothing of it is left.
std::string folderName(const std::string& name, std::size_t number);

// The picture BYTES (any kind Qt reads) as the reader takes it: a sound baseline JPEG that fits
// the picture window kept byte for byte, any other picture scaled to fit the box and written as
// a baseline JPEG, with a 2x picture when it is large enough. DOUBLED, when given, is the
// picture's own 2x picture, kept with it when both are sound JPEGs. Empty first on failure, with
// ERROR set.
std::pair<std::string, std::string> testPicture(const std::string& bytes,
                                                const std::string& doubled, std::string& error);

}  // namespace exchange
