// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "content_reader/utf8_encode.h"

namespace exchange {
namespace {

// A tag as the scanner meets it: its name in small letters, whether it closes, its attributes'
// source text.
struct Tag {
    // The lower-cased run of letters and digits after '<' or "</". It is empty for "<!DOCTYPE …>"
    // or "<?…>", which neither caller acts on.
    std::string name;
    bool closing = false;
    // Everything after the name up to '>', in its source case.
    std::string attributes;
};

// A reference to no character (NUL, a surrogate, past U+10FFFF) reads as the replacement
// character, as a browser shows it.
std::string utf8(std::uint32_t code) {
    // Code 0, the surrogates and anything past 0x10FFFF all become U+FFFD.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    std::string out;
    content_set::appendUtf8(out, code);
    return out;
}

// The character a reference names ("amp", "#32", "#x41"), or nothing for one it does not know.
std::string reference(const std::string& name) {
    // Names are matched case by case and only these twenty are known, so "&AMP;" stays as text.
    static const std::pair<const char*, std::uint32_t> named[] = {
        {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},
        {"apos", '\''},    {"nbsp", 0xA0},    {"ndash", 0x2013}, {"mdash", 0x2014},
        {"laquo", 0xAB},   {"raquo", 0xBB},   {"bdquo", 0x201E}, {"ldquo", 0x201C},
        {"rdquo", 0x201D}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"hellip", 0x2026},
        {"deg", 0xB0},     {"times", 0xD7},   {"copy", 0xA9},    {"shy", 0xAD}};
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        // At most seven digits, so strtoul cannot overflow 32 bits. "#x41" and "#65" both give
        // "A", and a number past U+10FFFF becomes U+FFFD through utf8.
        if (digits.empty() || digits.size() > 7 ||
            !std::all_of(digits.begin(), digits.end(), [hex](char c) {
                return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                           : std::isdigit(static_cast<unsigned char>(c)) != 0;
            })) {
            return "";
        }
        return utf8(
            static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10)));
    }
    for (const auto& [known, code] : named) {
        if (name == known) {
            return utf8(code);
        }
    }
    return "";
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Walks HTML: each tag to ON_TAG, each run of text to ON_TEXT (HARD: from a character reference,
// so not a blank to collapse). The content of <script> and <style> and comments are skipped.
void scan(const std::string& html, const std::function<void(const Tag&)>& onTag,
          const std::function<void(const std::string&, bool)>& onText) {
    std::size_t i = 0;
    // The name of the <script> or <style> whose content is being skipped, or empty.
    std::string skipUntil;
    while (i < html.size()) {
        // Comments are checked first, even inside script or style; a comment with no "-->" takes
        // the rest of the HTML.
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        // '<' starts a tag only before a letter, '/', '!' or '?', so "a < b" keeps its '<' as
        // text. A tag with no '>' takes the rest of the HTML.
        if (html[i] == '<' && i + 1 < html.size() &&
            (std::isalpha(static_cast<unsigned char>(html[i + 1])) != 0 || html[i + 1] == '/' ||
             html[i + 1] == '!' || html[i + 1] == '?')) {
            const std::size_t end = html.find('>', i);
            const std::size_t stop = end == std::string::npos ? html.size() : end;
            Tag tag;
            std::size_t j = i + 1;
            tag.closing = html[j] == '/';
            j += tag.closing ? 1 : 0;
            // The name stops at the first byte that is not a letter or digit, so "<br/>" is named
            // "br" with the attributes "/".
            while (j < stop && std::isalnum(static_cast<unsigned char>(html[j])) != 0) {
                tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j++])));
            }
            tag.attributes = html.substr(j, stop - j);
            i = end == std::string::npos ? html.size() : end + 1;
            // Inside script or style, every tag is dropped until the matching closing tag.
            if (!skipUntil.empty()) {
                if (tag.closing && tag.name == skipUntil) {
                    skipUntil.clear();
                }
                continue;
            }
            if (!tag.closing && (tag.name == "script" || tag.name == "style")) {
                skipUntil = tag.name;
                continue;
            }
            onTag(tag);
            continue;
        }
        if (!skipUntil.empty()) {
            ++i;
            continue;
        }
        if (html[i] == '&') {
            // A reference is short: looking further for its ';' would make "&&&..." quadratic.
            const std::size_t end = html.substr(i, 11).find(';');
            if (end != std::string::npos) {
                const std::size_t length = end - 1;
                const std::string character = reference(html.substr(i + 1, length));
                // An unknown reference, or one with no ';' near, leaves the '&' as one byte of
                // text and the rest is read on.
                if (!character.empty()) {
                    onText(character, true);
                    i += end + 1;
                    continue;
                }
            }
        }
        // Every other byte goes out alone and not hard; a UTF-8 character passes byte by byte and
        // is joined again in LineBuilder.
        onText(std::string(1, html[i]), false);
        ++i;
    }
}

// Block tags end a line whether they open or close.
bool endsLine(const std::string& name) {
    static const char* const blocks[] = {"p",     "div", "li", "ul", "ol",         "h1",
                                         "h2",    "h3",  "h4", "h5", "h6",         "tr",
                                         "table", "dl",  "dt", "dd", "blockquote", "pre"};
    return std::any_of(std::begin(blocks), std::end(blocks),
                       [&name](const char* block) { return name == block; });
}

// The value of the attribute NAME in a tag's source text.
std::string attribute(const std::string& attributes, const std::string& name) {
    // The search runs in a lower-cased copy, and the value is taken from the source text so its
    // case is kept.
    std::string lower = attributes;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        // The name must start a word, so "data-src" is not taken for "src".
        const bool startsWord = at == 0 || blank(lower[at - 1]);
        std::size_t j = at + name.size();
        while (j < lower.size() && blank(lower[j])) {
            ++j;
        }
        if (startsWord && j < lower.size() && lower[j] == '=') {
            ++j;
            while (j < lower.size() && blank(lower[j])) {
                ++j;
            }
            // A quoted value runs to the same quote, or to the end if none follows. An unquoted
            // value stops at a blank or '/'.
            if (j < lower.size() && (lower[j] == '"' || lower[j] == '\'')) {
                const std::size_t end = lower.find(lower[j], j + 1);
                return attributes.substr(
                    j + 1, end == std::string::npos ? std::string::npos : end - j - 1);
            }
            std::size_t end = j;
            while (end < lower.size() && !blank(lower[end]) && lower[end] != '/') {
                ++end;
            }
            return attributes.substr(j, end - j);
        }
        at += name.size();
    }
    return "";
}

// Lines built as a browser shows them: a run of source blanks is one blank, none at a line's
// ends; blanks from references stay.
class LineBuilder {
  public:
    void text(const std::string& piece, bool hard) {
        // A soft blank only marks that a blank is due, and only after some text, so blanks at a
        // line's start vanish and a run becomes one blank. The blank is written when the next
        // piece comes, so trailing blanks vanish too. Pieces are never empty.
        if (!hard && blank(piece[0])) {
            pendingBlank_ = !line_.empty();
            return;
        }
        if (pendingBlank_ && !line_.empty()) {
            line_ += ' ';
        }
        pendingBlank_ = false;
        line_ += piece;
        started_ = true;
    }
    // A line ends: at <br> always (an empty one too), at a block's edge only after some text.
    void end(bool always) {
        // A block edge with no text since the last end pushes nothing, so "<p></p>" leaves no
        // line; <br> pushes even an empty line.
        if (started_ || always) {
            lines_.push_back(line_);
        }
        line_.clear();
        started_ = false;
        pendingBlank_ = false;
    }
    // Ends the open line, then drops empty lines at both ends and keeps the inner ones.
    std::vector<std::string> finish() {
        end(false);
        while (!lines_.empty() && lines_.back().empty()) {
            lines_.pop_back();
        }
        const auto first = std::find_if(lines_.begin(), lines_.end(),
                                        [](const std::string& line) { return !line.empty(); });
        lines_.erase(lines_.begin(), first);
        return lines_;
    }
    bool empty() const { return !started_; }

  private:
    std::vector<std::string> lines_;
    std::string line_;
    bool started_ = false;
    bool pendingBlank_ = false;
};

}  // namespace

// "<p>a  b</p><br>c" gives ["a b", "", "c"]: </p> ends "a b", <br> pushes an empty line, and
// finish ends "c".
HtmlText htmlText(const std::string& html) {
    HtmlText result;
    LineBuilder lines;
    scan(
        html,
        [&](const Tag& tag) {
            if (tag.name == "br") {
                lines.end(true);
            } else if (endsLine(tag.name)) {
                lines.end(false);
            } else if (tag.name == "img" && !tag.closing) {
                // The src of an <img> without one is "".
                result.pictures.push_back(attribute(tag.attributes, "src"));
            }
        },
        [&](const std::string& piece, bool hard) { lines.text(piece, hard); });
    result.lines = lines.finish();
    return result;
}

std::string oneLine(const HtmlText& text) {
    std::string line;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        line += (i == 0 ? "" : " ") + text.lines[i];
    }
    return line;
}

Explanations explanationsOf(const std::string& html) {
    Explanations result;
    LineBuilder term;
    LineBuilder line;
    LineBuilder outside;
    enum class In { nothing, term, line } in = In::nothing;
    // Any dt, dd or dl tag, opening or closing, ends the term or line being read.
    const auto close = [&]() {
        if (in == In::term) {
            const std::vector<std::string> lines = term.finish();
            // A term keeps only its first line.
            result.terms.push_back({lines.empty() ? "" : lines.front(), {}});
            term = LineBuilder();
        } else if (in == In::line) {
            const std::vector<std::string> lines = line.finish();
            // A <dd> before any <dt> is dropped.
            if (!result.terms.empty()) {
                result.terms.back().second.push_back(lines.empty() ? "" : lines.front());
            }
            line = LineBuilder();
        }
        in = In::nothing;
    };
    scan(
        html,
        [&](const Tag& tag) {
            if (tag.name == "dt" || tag.name == "dd" || tag.name == "dl") {
                close();
                if (!tag.closing && tag.name == "dt") {
                    in = In::term;
                } else if (!tag.closing && tag.name == "dd") {
                    in = In::line;
                }
            }
        },
        [&](const std::string& piece, bool hard) {
            if (in == In::term) {
                term.text(piece, hard);
            } else if (in == In::line) {
                line.text(piece, hard);
            } else {
                outside.text(piece, hard);
            }
        });
    close();
    // Soft blanks never start a line, so the blanks between list tags do not count as text
    // outside.
    result.rest = !outside.finish().empty();
    return result;
}

std::string writeHtml(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '&') {
            out += "&amp;";
        } else if (blank(c) && (i == 0 || i + 1 == text.size() || blank(text[i - 1]) || c != ' ')) {
            out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace exchange
