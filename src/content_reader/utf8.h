// UTF-8 for the reader: encoding a character, walking the characters of checked text, and the
// check of a whole file's text before it is parsed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content_reader/utf8_encode.h"

namespace content_set {

class ProblemList;

// The character at AT of valid UTF-8 text, and AT moved past it.
std::uint32_t nextCharacter(std::string_view text, std::size_t& at);

// The number of characters of valid UTF-8 text.
std::size_t characterCount(std::string_view text);

// The file's text ready for the TOML reader: a leading byte order mark dropped and CR LF line ends
// read as LF. At the first byte that is not UTF-8, a NUL or another control character than a tab
// or a line end, or a carriage return without its line feed: nothing, and the problem in PROBLEMS.
std::optional<std::string> checkFileText(std::string_view bytes, ProblemList& problems);

}  // namespace content_set
