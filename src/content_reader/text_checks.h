// The checks every text of a set passes: no control character, no line or paragraph separator, a
// bounded length, and Unicode normalisation form C (by ICU), so that two texts that look alike
// are alike byte for byte.
#pragma once

#include <string>

#include "content_reader/reader.h"

namespace content_set {

class ProblemList;

// Whether TEXT passes the checks; if not, its one problem goes to PROBLEMS at WHERE, naming WHAT
// ("item 1: \"left\"").
bool checkText(const std::string& text, Position where, const std::string& what,
               ProblemList& problems);

// Whether TEXT shows nothing: it holds only blanks and characters of no width.
bool looksEmpty(const std::string& text);

// TEXT in normalisation form C, or TEXT itself when it already is (or ICU cannot tell).
std::string composedForm(const std::string& text);

}  // namespace content_set
