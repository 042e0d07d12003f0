/*
 * Encodes code points as UTF-8, decodes characters from checked text, and checks a whole file's
 * bytes before parsing. sequenceLength is the one validity test: checkFileText uses it to refuse
 * bad bytes, nextCharacter to size each character, and characterCount walks a text through
 * nextCharacter. checkFileText drops a leading byte order mark and the CR of each CR LF, tracks
 * the line and column of each problem, and stops at the first one.
 */
#include "utf8.h"

#include <cstdio>

#include "i18n.h"
#include "problem_list.h"

namespace content_set {

void appendUtf8(std::string& text, std::uint32_t code) {
    // Example: U+00E9 takes the two-byte branch, 0xC0|0x03 and 0x80|0x29, giving C3 A9. Code
    // points are expected to be at most U+10FFFF, as the TOML escape reader ensures.
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

namespace {

// The length of the UTF-8 sequence at AT, or 0 when the bytes there are no UTF-8 character
// (overlong forms, surrogates and numbers above U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    // Bytes past the end read as 0, which no continuation range accepts, so a sequence cut off by
    // the end of the text gets length 0.
    const auto byte = [&](std::size_t k) {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
    };
    const unsigned char lead = byte(0);
    const auto follows = [&](std::size_t k, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return byte(k) >= low && byte(k) <= high;
    };
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return follows(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 the second byte must be at least A0, which rules out overlong forms; after ED
        // it must be at most 9F, which rules out the surrogates.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 the second byte must be at least 90, which rules out overlong forms; after F4
        // it must be at most 8F, which rules out anything above U+10FFFF. Leads F5 and above fall
        // through to 0.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

std::string hexCode(unsigned value, int digits) {
    char text[16];
    // Uppercase hexadecimal padded with zeros to DIGITS: hexCode(0x1B, 4) gives "001B".
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

std::uint32_t nextCharacter(std::string_view text, std::size_t& at) {
    // Expects at < text.size(). A byte that starts no valid sequence is returned as its own value
    // and skipped by one, so a walk always moves forward.
    const std::size_t length = sequenceLength(text, at);
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length <= 1) {
        ++at;
        return lead;
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. Example: for C3 A9, (0x03 << 6) | 0x29 gives 0xE9.
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    at += length;
    return code;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        nextCharacter(text, at);
    }
    return count;
}

std::optional<std::string> checkFileText(std::string_view bytes, ProblemList& problems) {
    using miv::i18n::tr;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);  // a byte order mark, which some editors write; it says nothing
    }
    // The text is the bytes without the CR of each CR LF, copied a run at a time: the file's
    // characters are many and the start of the program reads one.
    std::string text;
    text.reserve(bytes.size());
    std::size_t runStart = 0;
    Position where;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        // Checks run in this order for each character: UTF-8 first, then CR, NUL and the other
        // control characters. A broken byte is therefore reported as not UTF-8 before anything
        // else.
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            problems.error(where, tr("the file is not UTF-8 text: the byte 0x{1} here starts no "
                                     "UTF-8 character; save the file as UTF-8",
                                     {hexCode(c, 2)}));
            return std::nullopt;
        }
        // A CR is left out of the text by ending the current run just before it. The LF after it
        // is read on the next pass and counted as the line end, and the CR moves no column.
        if (c == '\r') {
            if (at + 1 >= bytes.size() || bytes[at + 1] != '\n') {
                problems.error(where, tr("a carriage return without a line feed; end the lines "
                                         "with LF or CR LF"));
                return std::nullopt;
            }
            text.append(bytes.substr(runStart, at - runStart));
            ++at;
            runStart = at;
            continue;
        }
        // NUL passes sequenceLength as a one-byte character and is caught here with its own
        // message.
        if (c == 0) {
            problems.error(where, tr("a NUL byte: this is not a text file"));
            return std::nullopt;
        }
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
            problems.error(where, tr("the control character U+{1} in the file; only tabs and "
                                     "line ends may stand between the visible characters",
                                     {hexCode(c, 4)}));
            return std::nullopt;
        }
        // where moves one column per character, not per byte, matching the columns of the TOML
        // reader.
        at += length;
        if (c == '\n') {
            ++where.line;
            where.column = 1;
        } else {
            ++where.column;
        }
    }
    // Appends the last run, which is the whole input when it held no CR LF.
    text.append(bytes.substr(runStart));
    return text;
}

}  // namespace content_set
