// Writing a character as UTF-8: the reader's TOML escapes and the import's HTML references share
// it.
#pragma once

#include <cstdint>
#include <string>

namespace content_set {

// Appends CODE, a Unicode scalar value (no surrogate, at most U+10FFFF), to TEXT as UTF-8.
void appendUtf8(std::string& text, std::uint32_t code);

}  // namespace content_set
