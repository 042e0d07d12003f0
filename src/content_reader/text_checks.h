// The checks every text of a set passes: no control character, no line or paragraph separator, a
// bounded length, and no letter written as a base letter and a combining mark where Unicode has
// the letter itself (Unicode normalisation form C, for the letters of compositions.inc), so that
// two texts that look alike are alike byte for byte.
#pragma once

#include <string>

#include "content_set.h"

namespace content_set {

// Throws SetError at WHERE, naming WHAT ("item 1: \"left\""), when TEXT fails a check.
void checkText(const std::string& text, Position where, const std::string& what);

// Whether TEXT shows nothing: it holds only blanks and characters of no width.
bool looksEmpty(const std::string& text);

}  // namespace content_set
