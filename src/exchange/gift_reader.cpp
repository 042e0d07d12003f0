// SPDX-License-Identifier: GPL-3.0-or-later
#include "gift_reader.h"

#include <algorithm>

#include "i18n.h"

namespace exchange {
namespace {

using miv::i18n::tr;

// The bytes GIFT counts as blanks; a line made only of these ends the question before it.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Two capital hex digits of BYTE, high half first, so 0xC3 gives "C3".
std::string hex(unsigned char byte) {
    const char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 15]};
}

// The offset of the first byte of TEXT that starts no UTF-8 character, or npos.
std::size_t firstNonUtf8(const std::string& text) {
    // Each step takes a lead byte's length: one byte below 0x80, two for 0xC2 to 0xDF, three for
    // 0xE0 to 0xEF, four for 0xF0 to 0xF4. Any other byte gives 0 and is reported, which covers
    // 0xC0, 0xC1, a stray continuation byte and 0xF5 up. For "é" as C3 A9 the length is 2 and A9
    // has the continuation pattern, so i moves on by 2.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80                    ? 1
                                   : byte >= 0xC2 && byte <= 0xDF ? 2
                                   : byte >= 0xE0 && byte <= 0xEF ? 3
                                   : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                                  : 0;
        // A sequence cut short by the end of the text is reported at its lead byte.
        if (length == 0 || i + length > text.size()) {
            return i;
        }
        // Each byte after the lead byte must have the pattern 10xxxxxx.
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return i;
            }
        }
        i += length;
    }
    return std::string::npos;
}

class GiftReader {
  public:
    // These are the offsets of every line's first byte, starting with 0; a text ending in '\n'
    // gets a last start equal to its size. They stay valid because every later change to text_
    // keeps its length.
    explicit GiftReader(const std::string& bytes) : text_(bytes) {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                lineStarts_.push_back(i + 1);
            }
        }
    }

    ReadQuestions read() {
        // The checks run in this order, and the first that fails ends the read with that one
        // problem and no questions.
        if (text_.size() > kMaxGiftFileBytes) {
            problem(0, tr("the file is larger than {1} MiB, more than any question bank of "
                          "matching questions; split it into smaller files",
                          {std::to_string(kMaxGiftFileBytes / 1024 / 1024)}));
            return std::move(result_);
        }
        if (text_.find('\0') != std::string::npos) {
            problem(text_.find('\0'), tr("a NUL byte: this is not a GIFT text file"));
            return std::move(result_);
        }
        if (const std::size_t at = firstNonUtf8(text_); at != std::string::npos) {
            problem(at, tr("the file is not UTF-8 text (the byte 0x{1} here starts no UTF-8 "
                           "character); save it as UTF-8",
                           {hex(static_cast<unsigned char>(text_[at]))}));
            return std::move(result_);
        }
        // A byte order mark, as some editors write, is no part of the first question.
        if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            // Three blanks in place of the three bytes keep every offset, and so lineStarts_,
            // unchanged.
            text_.replace(0, 3, "   ");
        }
        // Comment lines are no part of a question, and no separator between two.
        std::string cleaned = text_;
        std::vector<bool> separator(lineStarts_.size(), false);
        for (std::size_t line = 0; line < lineStarts_.size(); ++line) {
            const std::size_t start = lineStarts_[line];
            const std::size_t end =
                line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : text_.size();
            std::size_t first = start;
            while (first < end && blank(text_[first])) {
                ++first;
            }
            if (first == end) {
                separator[line] = true;
            } else if (text_.compare(first, 2, "//") == 0 ||
                       text_.compare(first, 10, "$CATEGORY:") == 0) {
                std::fill(cleaned.begin() + static_cast<std::ptrdiff_t>(start),
                          cleaned.begin() + static_cast<std::ptrdiff_t>(end), ' ');
                // The last byte is the line's '\n', except on a last line without one; end is past
                // first here, so end - 1 lies inside the line.
                cleaned[end - 1] = text_[end - 1] == '\n' ? '\n' : ' ';
            }
        }
        text_ = cleaned;
        std::size_t blockStart = std::string::npos;
        // The loop runs one step past the last line to close a block still open at the end of the
        // file. A block runs from the first line after a separator up to the next separator, so
        // the lines "A", "", "B", "C" give the blocks "A" and "B\nC".
        for (std::size_t line = 0; line <= lineStarts_.size(); ++line) {
            const bool ends = line == lineStarts_.size() || separator[line];
            if (ends && blockStart != std::string::npos) {
                const std::size_t end =
                    line == lineStarts_.size() ? text_.size() : lineStarts_[line];
                question(blockStart, end);
                blockStart = std::string::npos;
            } else if (!ends && blockStart == std::string::npos) {
                blockStart = lineStarts_[line];
            }
            // Checked after every line: as soon as kMaxQuestions questions are held, the problem
            // is reported at the line reached and reading stops.
            if (result_.questions.size() >= kMaxQuestions) {
                problem(line < lineStarts_.size() ? lineStarts_[line] : text_.size(),
                        tr("more than {1} matching questions in one file; split it into smaller "
                           "files",
                           {std::to_string(kMaxQuestions)}));
                break;
            }
        }
        return std::move(result_);
    }

  private:
    // Columns count characters from the line's start, or from the last place asked for on the
    // same line, so that many answers on one long line do not count it again each time.
    Place placeOf(std::size_t offset) {
        const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
        const std::size_t line = static_cast<std::size_t>(next - lineStarts_.begin());
        Place place;
        place.line = static_cast<int>(line);
        std::size_t from = lineStarts_[line - 1];
        // Counting resumes from the last offset asked for only when it lies on the same line,
        // between the line's start and OFFSET; an earlier offset is counted again from the line's
        // start.
        if (lastPlace_.line == place.line && lastOffset_ >= from && lastOffset_ <= offset) {
            from = lastOffset_;
            place.column = lastPlace_.column;
        }
        for (std::size_t i = from; i < offset && i < text_.size(); ++i) {
            // Only bytes that are not UTF-8 continuation bytes add a column, so a column counts
            // characters, not bytes.
            place.column += (static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80 ? 1 : 0;
        }
        lastPlace_ = place;
        lastOffset_ = offset;
        return place;
    }

    void problem(std::size_t offset, const std::string& message, bool warning = false) {
        result_.problems.push_back({placeOf(offset), message, warning});
    }

    // The first CHARACTER at or after FROM before END that no backslash escapes.
    std::size_t find(char character, std::size_t from, std::size_t end) const {
        // A backslash takes the next byte with it, so "\}" is never found as '}'.
        for (std::size_t i = from; i < end; ++i) {
            if (text_[i] == '\\') {
                ++i;
            } else if (text_[i] == character) {
                return i;
            }
        }
        return std::string::npos;
    }

    std::size_t skipBlanks(std::size_t from, std::size_t end) const {
        while (from < end && blank(text_[from])) {
            ++from;
        }
        return from;
    }

    // The text from FROM to END with its escapes read and its ends' blanks left out.
    std::string unescaped(std::size_t from, std::size_t end) const {
        std::string out;
        for (std::size_t i = from; i < end; ++i) {
            // A backslash with a byte after it gives that byte, or a line break for "\n". A
            // backslash that ends the range is kept as it is.
            if (text_[i] == '\\' && i + 1 < end) {
                const char next = text_[++i];
                out += next == 'n' ? '\n' : next;
            } else {
                // Line breaks and carriage returns of the source become blanks, so a text written
                // over several lines reads as one.
                out += blank(text_[i]) ? (text_[i] == '\n' || text_[i] == '\r' ? ' ' : text_[i])
                                       : text_[i];
            }
        }
        // Blanks are cut at both ends, including a line break written as "\n" there; a text of
        // only blanks gives "".
        const auto first = std::find_if(out.begin(), out.end(), [](char c) { return !blank(c); });
        const auto last = std::find_if(out.rbegin(), out.rend(), [](char c) { return !blank(c); });
        return first < last.base() ? std::string(first, last.base()) : std::string();
    }

    // The steps go in order: blanks, an optional ::title::, an optional [format], the question
    // text up to the first unescaped '{', then the answers up to the first unescaped '}'. Any
    // failure reports a problem and drops the whole question.
    void question(std::size_t start, std::size_t end) {
        start = skipBlanks(start, end);
        if (start == end) {
            return;  // only comments
        }
        MatchingQuestion question;
        question.where = placeOf(start);
        std::size_t at = start;
        if (text_.compare(at, 2, "::") == 0) {
            std::size_t close = at + 2;
            // The title ends at the first unescaped ':' that starts "::"; a lone ':' is passed
            // over.
            while ((close = find(':', close, end)) != std::string::npos &&
                   text_.compare(close, 2, "::") != 0) {
                ++close;
            }
            if (close == std::string::npos) {
                problem(at, tr("the question's title has no closing \"::\"; end it with \"::\" "
                               "or write \\: for a colon"));
                return;
            }
            question.name = unescaped(at + 2, close);
            at = close + 2;
        }
        at = skipBlanks(at, end);
        bool html = false;
        // Only html, moodle, plain and markdown count as formats; for any other bracket text the
        // '[' stays part of the question text. html and moodle mark the question text and every
        // left text as HTML.
        if (at < end && text_[at] == '[') {
            const std::size_t close = text_.find(']', at);
            const std::string format = close != std::string::npos && close < end
                                           ? text_.substr(at + 1, close - at - 1)
                                           : "";
            if (format == "html" || format == "moodle" || format == "plain" ||
                format == "markdown") {
                html = format == "html" || format == "moodle";
                at = close + 1;
            }
        }
        const std::size_t open = find('{', at, end);
        const std::string shown = question.name.empty() ? tr("(no title)") : question.name;
        // Without braces the question is a description, so it is reported as a warning and
        // skipped.
        if (open == std::string::npos) {
            problem(start,
                    tr("the question \"{1}\" has no answers in braces (a description); "
                       "only matching questions become tests, so it is skipped",
                       {shown}),
                    true);
            return;
        }
        const std::size_t close = find('}', open + 1, end);
        if (close == std::string::npos) {
            problem(open, tr("the question \"{1}\": the answers' \"{\" has no closing \"}\"; end "
                             "them with \"}\" or write \\{ for a brace",
                             {shown}));
            return;
        }
        question.question = {unescaped(at, open), html, {}, placeOf(at)};
        const std::string after = unescaped(close + 1, end);
        // Text after the closing brace is joined to the question text with one blank: "Match { … }
        // the capitals" reads "Match the capitals".
        if (!after.empty()) {
            question.question.text += (question.question.text.empty() ? "" : " ") + after;
        }
        // The general feedback: after "####".
        std::size_t answersEnd = close;
        // The bound i + 3 < close keeps all four bytes of "####" inside the braces. Escapes are
        // passed over as in find, only the first "####" counts, and the answers end where it
        // starts.
        for (std::size_t i = open + 1; i + 3 < close; ++i) {
            if (text_[i] == '\\') {
                ++i;
            } else if (text_.compare(i, 4, "####") == 0) {
                question.feedback = {unescaped(i + 4, close), html, {}, placeOf(i + 4)};
                answersEnd = i;
                break;
            }
        }
        // A question whose answers fail is dropped; pairs has already reported why.
        if (!pairs(question, open + 1, answersEnd, shown)) {
            return;
        }
        result_.questions.push_back(std::move(question));
    }

    // The answers "=left -> right"; false (reported) when the question is of another type.
    bool pairs(MatchingQuestion& question, std::size_t from, std::size_t end,
               const std::string& shown) {
        const std::size_t first = skipBlanks(from, end);
        const std::string other =
            tr("the question \"{1}\" is not a matching question (its answers "
               "are not \"=left -> right\"); only matching questions become "
               "tests, so it is skipped",
               {shown});
        // The first non-blank byte of the answers must be '='.
        if (first == end || text_[first] != '=') {
            problem(first, other, true);
            return false;
        }
        std::vector<std::size_t> starts;
        // Every unescaped '=' starts a new answer, so an '=' inside a text must be written "\=".
        // An unescaped '~' anywhere marks another question type.
        for (std::size_t i = first; i < end; ++i) {
            if (text_[i] == '\\') {
                ++i;
            } else if (text_[i] == '=' || text_[i] == '~') {
                if (text_[i] == '~') {
                    problem(first, other, true);
                    return false;
                }
                starts.push_back(i);
            }
        }
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::size_t answerEnd = k + 1 < starts.size() ? starts[k + 1] : end;
            // The arrow must come before the next answer starts; "->" is searched with no regard
            // to escapes.
            const std::size_t arrow = text_.find("->", starts[k]);
            if (arrow == std::string::npos || arrow >= answerEnd) {
                problem(first, other, true);
                return false;
            }
            // Checked before adding, so answer number kMaxPairs + 1 drops the question.
            if (question.pairs.size() == kMaxPairs) {
                problem(starts[k],
                        tr("the question \"{1}\" has more than {2} answers; a test holds "
                           "fewer, so it is skipped",
                           {shown, std::to_string(kMaxPairs)}));
                return false;
            }
            // Only the first unescaped '#' after the arrow counts: the right text ends there, and
            // the rest is dropped with a warning.
            std::size_t rightEnd = find('#', arrow + 2, answerEnd);
            if (rightEnd != std::string::npos) {
                problem(rightEnd,
                        tr("the question \"{1}\": an answer's feedback (after \"#\") is "
                           "left out; a test has none",
                           {shown}),
                        true);
            } else {
                rightEnd = answerEnd;
            }
            MatchingPair pair;
            pair.where = placeOf(starts[k]);
            // The left text takes the question's HTML flag. An answer "= -> x" gives an empty
            // left, a distractor.
            pair.left = {unescaped(starts[k] + 1, arrow),
                         question.question.html,
                         {},
                         placeOf(starts[k] + 1)};
            pair.right = unescaped(arrow + 2, rightEnd);
            question.pairs.push_back(std::move(pair));
        }
        return true;
    }

    std::string text_;
    std::vector<std::size_t> lineStarts_;
    Place lastPlace_{0, 0};
    std::size_t lastOffset_ = 0;
    ReadQuestions result_;
};

}  // namespace

// Each call reads with a fresh reader, whose cached place and result last only for this read.
ReadQuestions readGift(const std::string& bytes) {
    return GiftReader(bytes).read();
}

}  // namespace exchange
