#include "text_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "reader_limits.h"
#include "utf8.h"

namespace content_set {
namespace {

struct Composition {
    std::uint32_t letter;
    std::uint32_t mark;
    std::uint32_t precomposed;
};

constexpr Composition kCompositions[] = {
#include "compositions.inc"
};

std::string codeName(std::uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

std::string character(std::uint32_t code) {
    std::string text;
    appendUtf8(text, code);
    return text;
}

const Composition* composition(std::uint32_t letter, std::uint32_t mark) {
    const auto found = std::lower_bound(
        std::begin(kCompositions), std::end(kCompositions), Composition{letter, mark, 0},
        [](const Composition& a, const Composition& b) {
            return a.letter != b.letter ? a.letter < b.letter : a.mark < b.mark;
        });
    return found != std::end(kCompositions) && found->letter == letter && found->mark == mark
               ? found
               : nullptr;
}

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

}  // namespace

bool looksEmpty(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!isInvisible(nextCharacter(text, at))) {
            return false;
        }
    }
    return true;
}

void checkText(const std::string& text, Position where, const std::string& what) {
    std::uint32_t previous = 0;
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) {
        const std::uint32_t code = nextCharacter(text, at);
        if (isControl(code)) {
            throw SetError(where, what + " holds a line break or another control character");
        }
        if (code == 0x2028 || code == 0x2029) {
            throw SetError(where, what + " holds a " + (code == 0x2028 ? "line" : "paragraph") +
                                      " separator (" + codeName(code) +
                                      "), which would break its entry into two lines");
        }
        if (const Composition* found = composition(previous, code)) {
            throw SetError(where, what + " holds \"" + character(previous) +
                                      "\" followed by the combining mark " + codeName(code) +
                                      "; write the one character \"" +
                                      character(found->precomposed) + "\" (" +
                                      codeName(found->precomposed) +
                                      ") instead, so that texts that look alike are alike");
        }
        previous = code;
    }
    if (length > kMaxTextLength) {
        throw SetError(where, what + " is " + std::to_string(length) +
                                  " characters long; a text may have at most " +
                                  std::to_string(kMaxTextLength));
    }
}

}  // namespace content_set
