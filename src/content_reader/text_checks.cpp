#include "text_checks.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "i18n.h"
#include "problem_list.h"
#include "reader_limits.h"
#include "utf8.h"

namespace content_set {
namespace {

using miv::i18n::tr;

bool isControl(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool isInvisible(std::uint32_t code) {
    switch (code) {
        case 0x20:
        case 0xA0:
        case 0xAD:
        case 0x34F:
        case 0x1680:
        case 0x180E:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF:
            return true;
        default:
            return (code >= 0x2000 && code <= 0x200F) || (code >= 0x2060 && code <= 0x2064);
    }
}

// A character a teacher cannot tell apart in a message: a combining mark, an invisible one.
bool unseen(std::uint32_t code) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(code)));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR ||
           type == U_CONTROL_CHAR || (code != 0x20 && isInvisible(code));
}

// TEXT as it is written between double quotes in content.toml: marks and invisible characters as
// \uXXXX escapes, so that the teacher sees each one and can copy the text as it stands.
std::string asWritten(const std::string& text) {
    std::string written;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::uint32_t code = nextCharacter(text, at);
        if (code == '"' || code == '\\') {
            written += '\\';
            written += static_cast<char>(code);
        } else if (unseen(code)) {
            char escape[16];
            std::snprintf(escape, sizeof escape, code > 0xFFFF ? "\\U%08X" : "\\u%04X",
                          static_cast<unsigned>(code));
            written += escape;
        } else {
            written.append(text, start, at - start);
        }
    }
    return written;
}

}  // namespace

std::string composedForm(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status) || text.size() > kMaxTextLength * 4) {
        return text;
    }
    std::vector<UChar> utf16(text.size() + 1);
    int32_t length = 0;
    u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status) || unorm2_isNormalized(nfc, utf16.data(), length, &status) ||
        U_FAILURE(status)) {
        return text;
    }
    // Composing never makes a text longer than three times its length in UTF-16 units.
    std::vector<UChar> composed(static_cast<std::size_t>(length) * 3 + 1);
    const int32_t composedLength = unorm2_normalize(nfc, utf16.data(), length, composed.data(),
                                                    static_cast<int32_t>(composed.size()), &status);
    std::string result(static_cast<std::size_t>(composedLength) * 3 + 1, '\0');
    int32_t resultLength = 0;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &resultLength, composed.data(),
                composedLength, &status);
    if (U_FAILURE(status)) {
        return text;
    }
    result.resize(static_cast<std::size_t>(resultLength));
    return result;
}

bool looksEmpty(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!isInvisible(nextCharacter(text, at))) {
            return false;
        }
    }
    return true;
}

bool checkText(const std::string& text, Position where, const std::string& what,
               ProblemList& problems) {
    std::size_t length = 0;
    bool composedAlone = true;
    for (std::size_t at = 0; at < text.size(); ++length) {
        const std::uint32_t code = nextCharacter(text, at);
        composedAlone = composedAlone && (code < 0x300 || (code >= 0x400 && code < 0x460));
        if (isControl(code)) {
            problems.error(where, tr("{1} holds a line break or another control character; write "
                                     "it on one line without \\n or \\t",
                                     {what}));
            return false;
        }
        if (code == 0x2028 || code == 0x2029) {
            problems.error(where, code == 0x2028
                                      ? tr("{1} holds a line separator (U+2028), which would "
                                           "break its entry into two lines; leave it out",
                                           {what})
                                      : tr("{1} holds a paragraph separator (U+2029), which would "
                                           "break its entry into two lines; leave it out",
                                           {what}));
            return false;
        }
    }
    if (length > kMaxTextLength) {
        problems.error(where, tr("{1} is {2} characters long; a text may have at most {3}",
                                 {what, std::to_string(length), std::to_string(kMaxTextLength)}));
        return false;
    }
    // Below the combining marks (U+0300), and among the Cyrillic letters U+0400 to U+045F, every
    // character is in composed form, of combining class 0, and composes with none of the others:
    // a text of them alone (Latin names, Bulgarian words) is composed without asking the
    // normaliser, whose tables then stay out of memory.
    if (composedAlone) {
        return true;
    }
    const std::string composed = composedForm(text);
    if (composed != text) {
        problems.error(where, tr("{1} is not in Unicode's composed form (NFC), so it could look "
                                 "like another text and yet differ from it; write \"{2}\" instead",
                                 {what, asWritten(composed)}));
        return false;
    }
    return true;
}

}  // namespace content_set
