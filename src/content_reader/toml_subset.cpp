/*
 * Reads the TOML subset into a tree of Node values, using a single-pass Parser over text that
 * checkFileText has already passed. document() goes line by line. It sends headers to header(),
 * which returns the table that later keys fill, and sends other lines to keyValue(), which reads
 * the value through value() and its helpers for lists, quoted texts, escapes and numbers. The
 * parser keeps a byte offset with line and column, the table and key being read (for messages),
 * and a count of values against kMaxValues. A syntax fault goes through fail(), which records only
 * the first one and sets failed_; every step then returns, so document() gives nothing, while
 * repeated names are only reported and reading goes on.
 */
#include "toml_subset.h"

#include <cstdint>

#include "i18n.h"

#include "reader_limits.h"
#include "utf8.h"

namespace content_set::toml {

// A linear search in file order. Names are unique within a parsed table, because keyValue and
// header refuse repeats, so the first match is the only one.
const Node* Node::get(std::string_view key) const {
    for (const Member& member : members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

namespace {

using miv::i18n::tr;

// The words of the reader's messages for each kind, in the order of Kind.
constexpr const char* kKindWords[] = {
    "a text", "a whole number", "a number with a fraction", "true or false", "a date or time",
    "a list", "a table",
};

}  // namespace

// Indexes the word table by the enum's value, so kKindWords must keep Kind's order and count; the
// word is then passed through tr.
std::string typeWords(const Node& node) {
    return tr(kKindWords[static_cast<int>(node.kind)]);
}

namespace {

// The characters of a plain key; also used to find where a bare word or a number token ends.
bool isBareKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Parser {
  public:
    Parser(std::string_view text, ProblemList& problems) : text_(text), problems_(problems) {}

    // Each pass handles one line. Blank lines and comment lines are skipped, a line starting with
    // '[' is a header that replaces the current table, and anything else is a key = value in the
    // current table. Keys before any header land in root itself.
    std::optional<Node> document() {
        Node root;
        Node* current = &root;
        while (!failed_ && !atEnd()) {
            skipBlanks();
            if (atEnd()) {
                break;
            }
            const char c = peek();
            if (c == '\n') {
                advance();
                continue;
            }
            if (c == '#') {
                skipComment();
                continue;
            }
            if (c == '[') {
                // header returns a pointer into root's members or into a list's entries. Only a
                // later header grows those vectors, and that header also replaces current, so
                // current never points into storage that has moved.
                current = header(root);
            } else {
                keyValue(*current);
            }
            // lineEnd then requires nothing but blanks or a comment before the newline.
            if (!failed_) {
                lineEnd();
            }
        }
        if (failed_) {
            return std::nullopt;
        }
        return root;
    }

  private:
    // The first fault of the syntax ends the reading: every step returns once it is set.
    void fail(Position where, const std::string& message) {
        if (!failed_) {
            // Only the first message is recorded; later calls do nothing, so steps may call fail
            // after a fault without doubling the report.
            problems_.error(where, message);
            failed_ = true;
        }
    }
    void fail(const std::string& message) { fail(here(), message); }

    bool atEnd() const { return at_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const {
        // Returns '\0' past the end, which is no blank, key character or bracket, so loops such as
        // skipBlanks and key stop at the end on their own.
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    Position here() const { return {line_, column_}; }

    // Columns count characters: a UTF-8 lead byte or a single byte starts one.
    void advance() {
        // The column moves on only when the next byte does not continue a UTF-8 sequence. For "é"
        // (C3 A9), consuming C3 leaves the column, and consuming A9 moves it by one. A newline
        // starts the next line at column 1.
        const char c = text_[at_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if (atEnd() || (static_cast<unsigned char>(text_[at_]) & 0xC0) != 0x80) {
            ++column_;
        }
    }

    void skipBlanks() {
        while (peek() == ' ' || peek() == '\t') {
            advance();
        }
    }
    void skipComment() {
        while (!atEnd() && peek() != '\n') {
            advance();
        }
    }
    // Blanks, line ends and comments between a list's entries.
    void skipSpaceInList() {
        // Repeats until the next character is none of blank, '#' or newline; a comment between
        // entries stops at its newline, which the next round consumes.
        for (;;) {
            skipBlanks();
            if (peek() == '#') {
                skipComment();
            } else if (peek() == '\n') {
                advance();
            } else {
                return;
            }
        }
    }

    // Allows trailing blanks and a comment after a header or value, then requires a newline
    // (consumed) or the end of the text. For example, on the line a = 1 b = 2 the reading fails at
    // b.
    void lineEnd() {
        skipBlanks();
        if (peek() == '#') {
            skipComment();
        }
        if (atEnd()) {
            return;
        }
        if (peek() != '\n') {
            fail(
                tr("not valid TOML: more follows on the line after the value or header; write "
                   "one key = value or one header a line, and a text's quotes around all of it"));
            return;
        }
        advance();
    }

    // How a message names the key NAME of the table being read: "item 2: \"left\"".
    std::string keyLabel(const std::string& name) const {
        // Example: in the table labelled "item 2" the key left is named item 2: "left"; at the top
        // level it is just "left".
        return table_.empty() ? "\"" + name + "\"" : table_ + ": \"" + name + "\"";
    }

    // Reads a plain key and the blanks after it. A quoted key, an empty key, a key longer than
    // kMaxKeyLength and a dotted key (a '.' after the blanks) all fail. The returned empty string
    // then means nothing, and callers test failed_.
    std::string key() {
        const Position where = here();
        if (peek() == '"' || peek() == '\'') {
            fail(
                tr("not valid TOML: a key in quotes; the keys of a content set are plain words, "
                   "written without quotes"));
            return "";
        }
        std::string name;
        while (isBareKeyChar(peek())) {
            name += peek();
            advance();
        }
        if (name.empty()) {
            fail(tr("not valid TOML: a key (a plain word such as left) is expected here"));
            return "";
        }
        if (name.size() > kMaxKeyLength) {
            // The length message points at where the key began, saved before reading it.
            fail(where, tr("not valid TOML: a key longer than {1} letters",
                           {std::to_string(kMaxKeyLength)}));
            return "";
        }
        skipBlanks();
        if (peek() == '.') {
            fail(
                tr("not valid TOML: a dotted key; a content set writes [table] headers and plain "
                   "keys"));
            return "";
        }
        return name;
    }

    // The table the lines after the header fill: a new one, the next of a [[name]] list, or,
    // when the header repeats a name, a table of no use that is read only to go on.
    Node* header(Node& root) {
        // where is the first '['; a second '[' right after it makes this a [[name]] header.
        const Position where = here();
        advance();
        const bool list = peek() == '[';
        if (list) {
            advance();
        }
        skipBlanks();
        const Position keyAt = here();
        const std::string name = key();
        if (failed_) {
            // The returned table is never filled, since document stops before reading another line
            // once failed_ is set.
            return &unused_;
        }
        for (int closing = list ? 2 : 1; closing > 0; --closing) {
            if (peek() != ']') {
                fail(list ? tr("not valid TOML: expected ]] to end the [[table]] header")
                          : tr("not valid TOML: expected ] to end the [table] header"));
                return &unused_;
            }
            advance();
        }
        Node table;
        table.where = where;
        const Member* existing = nullptr;
        // Scans all of root, so existing ends up as the last member with this name. Root holds
        // keys and tables together, so a header can also collide with a top-level key.
        for (const Member& member : root.members) {
            existing = member.key == name ? &member : existing;
        }
        // Another [[name]] after [[name]] headers. It is counted as a value, and a fresh table is
        // appended to that list and numbered by its place there. existing is a pointer to const,
        // so its index is used to reach the member for writing.
        if (list && existing != nullptr && existing->value.kind == Kind::list &&
            existing->value.headerList) {
            count(where);
            Node& headers =
                root.members[static_cast<std::size_t>(existing - &root.members[0])].value;
            headers.entries.push_back(std::move(table));
            table_ = listEntryLabel(name, headers.entries.size());
            return &headers.entries.back();
        }
        if (existing != nullptr) {
            // Any other repeat ([name] twice, [name] after [[name]], [[name]] after [name], or a
            // header named like a key) is only reported. unused_ is emptied and takes the keys
            // under this header, which are still read and checked and then discarded.
            repeatedName(keyAt, *existing, list);
            unused_ = Node();
            // Messages about keys under a repeated header name it by its header text, such as
            // [item] or [[item]], since it has no number.
            table_ = list ? "[[" + name + "]]" : "[" + name + "]";
            return &unused_;
        }
        // The new table is counted as a value first; the table limit then counts root's keys and
        // tables together.
        count(where);
        if (root.members.size() == kMaxTableKeys) {
            fail(keyAt, tr("not valid TOML: more than {1} keys in one table",
                           {std::to_string(kMaxTableKeys)}));
            return &unused_;
        }
        // The first [[name]] creates a list node marked headerList. Later [[name]] headers extend
        // it, but a key = [ ... ] list of the same name does not qualify.
        if (list) {
            Node headers;
            headers.kind = Kind::list;
            headers.where = where;
            headers.headerList = true;
            headers.entries.push_back(std::move(table));
            root.members.push_back({name, keyAt, std::move(headers)});
            table_ = listEntryLabel(name, 1);
            return &root.members.back().value.entries.back();
        }
        root.members.push_back({name, keyAt, std::move(table)});
        table_ = name;
        return &root.members.back().value;
    }

    // How messages name the Nth table of [[NAME]]: the items as the set reader names them.
    static std::string listEntryLabel(const std::string& name, std::size_t n) {
        // Example: the 3rd [[item]] table is "item 3", and the 2nd [[spare]] table is "[[spare]]
        // table 2", both through tr.
        return name == "item" ? tr("item {1}", {std::to_string(n)})
                              : tr("[[{1}]] table {2}", {name, std::to_string(n)});
    }

    void repeatedName(Position keyAt, const Member& existing, bool list) {
        // One message for each case: more [[name]] tables expected, a table already written, or a
        // plain key. The line given is where the earlier name stood. These go to problems_.error,
        // not fail, so reading goes on.
        const std::string shown = list ? "[[" + existing.key + "]]" : "[" + existing.key + "]";
        const std::string line = std::to_string(existing.keyAt.line);
        if (existing.value.kind == Kind::list && existing.value.headerList) {
            problems_.error(keyAt, tr("{1} follows [[{2}]] tables of the same name; write "
                                      "[[{2}]] for one more of them",
                                      {shown, existing.key}));
        } else if (existing.value.kind == Kind::table) {
            problems_.error(keyAt, tr("{1} repeats the table [{2}] of line {3}; write all its "
                                      "keys under that one header",
                                      {shown, existing.key, line}));
        } else {
            problems_.error(keyAt, tr("{1} repeats the name of the key \"{2}\" of line {3}; a "
                                      "name is either a key or a table",
                                      {shown, existing.key, line}));
        }
    }

    // The value is read in full before the duplicate check. A repeated key therefore still moves
    // past its value so the following lines can be read; the first value is kept and the repeat
    // dropped.
    void keyValue(Node& table) {
        const Position keyAt = here();
        const std::string name = key();
        if (failed_) {
            return;
        }
        if (peek() != '=') {
            fail(tr("not valid TOML: expected = after the key {1}", {keyLabel(name)}));
            return;
        }
        advance();
        skipBlanks();
        // key_ names this key in messages about any part of its value, nested list entries
        // included.
        key_ = name;
        Node node = value(0);
        if (failed_) {
            return;
        }
        for (const Member& member : table.members) {
            if (member.key == name) {
                problems_.error(keyAt, tr("{1} is given twice (first on line {2}); keep one of "
                                          "them",
                                          {keyLabel(name), std::to_string(member.keyAt.line)}));
                return;
            }
        }
        if (table.members.size() == kMaxTableKeys) {
            fail(keyAt, tr("not valid TOML: more than {1} keys in one table",
                           {std::to_string(kMaxTableKeys)}));
            return;
        }
        table.members.push_back({name, keyAt, std::move(node)});
    }

    // Every value, every list entry and every header table counts. Going past kMaxValues is a
    // syntax fault, so an oversized file stops early.
    void count(Position where) {
        if (++values_ > kMaxValues) {
            fail(where, tr("not valid TOML: more than {1} values", {std::to_string(kMaxValues)}));
        }
    }

    // Chooses the kind of value from its first character. depth is the number of lists around it:
    // 0 for the value of a key, 1 for an entry of that value's list.
    Node value(int depth) {
        Node node;
        node.where = here();
        count(node.where);
        const char c = peek();
        // Tested after count, which may have just failed on the value limit.
        if (failed_) {
            return node;
        }
        if (c == '"' || c == '\'') {
            node.kind = Kind::text;
            node.text = quotedText();
        } else if (c == '[') {
            list(node, depth);
        } else if (c == '{') {
            fail(tr("not valid TOML: a table in braces; write a [table] header instead"));
        } else if (word("true") || word("false")) {
            node.kind = Kind::boolean;
            node.flag = c == 't';
            for (std::size_t n = node.flag ? 4 : 5; n > 0; --n) {
                advance();
            }
        } else if (isDigit(c) || c == '+' || c == '-' || word("inf") || word("nan")) {
            number(node);
        } else {
            fail(
                tr("not valid TOML: {1} has no value here, or its text lacks its opening quote; "
                   "write a text in quotes (\"...\"), a whole number, true, false or a list in "
                   "[ ]",
                   {keyLabel(key_)}));
        }
        return node;
    }

    bool word(std::string_view w) const {
        // substr clips at the end of the text, so a shorter remainder simply compares unequal.
        return text_.substr(at_, w.size()) == w && !isBareKeyChar(peek(w.size()));
    }

    void list(Node& node, int depth) {
        // The nesting is refused before the '[' is consumed, so a list at depth kMaxListDepth
        // fails at its own bracket.
        if (depth == kMaxListDepth) {
            fail(tr("not valid TOML: lists nested more than {1} deep",
                    {std::to_string(kMaxListDepth)}));
            return;
        }
        node.kind = Kind::list;
        advance();
        // Entries may be separated by blanks, newlines and comments. A comma before the closing
        // ']' is accepted, since after a comma the loop looks for ']' first.
        for (;;) {
            skipSpaceInList();
            if (peek() == ']') {
                advance();
                return;
            }
            if (atEnd()) {
                // An unclosed list is reported at its opening bracket, node.where, rather than at
                // the end of the text.
                fail(node.where,
                     tr("not valid TOML: the list of {1} is not closed with ]", {keyLabel(key_)}));
                return;
            }
            node.entries.push_back(value(depth + 1));
            if (failed_) {
                return;
            }
            skipSpaceInList();
            if (peek() == ',') {
                advance();
            } else if (atEnd()) {
                fail(node.where,
                     tr("not valid TOML: the list of {1} is not closed with ]", {keyLabel(key_)}));
                return;
            } else if (peek() != ']') {
                fail(tr("not valid TOML: expected , or ] after an entry of the list of {1}",
                        {keyLabel(key_)}));
                return;
            }
        }
    }

    // A text in double quotes, with escapes, or in single quotes, as it stands.
    std::string quotedText() {
        const Position start = here();
        const char quote = peek();
        // Three quotes of the same kind open a multi-line text, which the subset refuses; two
        // quotes followed by something else are an empty text.
        if (text_.substr(at_, 3) == std::string(3, quote)) {
            fail(
                tr("not valid TOML: a text in triple quotes; write every text on one line in "
                   "\"...\""));
            return "";
        }
        advance();
        std::string text;
        // Single-quoted texts take every character up to the next single quote, with no escapes;
        // in double quotes a backslash starts an escape. A newline or the end before the closing
        // quote fails, reported at the opening quote.
        while (peek() != quote) {
            if (atEnd() || peek() == '\n') {
                fail(start, tr("not valid TOML: the text of {1} has no closing quote on its "
                               "line; end it with {2}",
                               {keyLabel(key_), std::string(1, quote)}));
                return "";
            }
            if (quote == '"' && peek() == '\\') {
                escape(text);
                if (failed_) {
                    return "";
                }
            } else {
                text += peek();
                advance();
            }
        }
        // Consumes the closing quote.
        advance();
        return text;
    }

    void escape(std::string& text) {
        // Called at the backslash. A simple escape maps by position between the two strings: t is
        // index 1 in simple and gives the tab at index 1 in meaning.
        const Position where = here();
        advance();
        const char c = peek();
        const std::string_view simple = "btnfr\"\\";
        const std::string_view meaning = "\b\t\n\f\r\"\\";
        // At the end of the text peek gives '\0'. It is ruled out here and then reported as an
        // unknown escape with nothing shown after the backslash.
        if (const std::size_t k = simple.find(c); c != '\0' && k != std::string_view::npos) {
            text += meaning[k];
            advance();
            return;
        }
        if (c != 'u' && c != 'U') {
            fail(where, tr("not valid TOML: an unknown escape \\{1} in a text (the escapes are "
                           "\\\" \\\\ \\b \\t \\n \\f \\r \\uXXXX \\UXXXXXXXX)",
                           {atEnd() ? "" : std::string(1, c)}));
            return;
        }
        // u takes exactly 4 hexadecimal digits and U exactly 8, in either case. Example: u00E9
        // builds 0x00E9, and appendUtf8 adds the bytes C3 A9.
        const int digits = c == 'u' ? 4 : 8;
        advance();
        std::uint32_t code = 0;
        for (int i = 0; i < digits; ++i) {
            const char h = peek();
            const int value = isDigit(h)               ? h - '0'
                              : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                              : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                       : -1;
            if (value < 0) {
                fail(where, tr("not valid TOML: \\{1} needs {2} hexadecimal digits",
                               {std::string(1, c), std::to_string(digits)}));
                return;
            }
            code = code * 16 + static_cast<std::uint32_t>(value);
            advance();
        }
        // Values above U+10FFFF and the surrogates U+D800 to U+DFFF are refused, so appendUtf8
        // receives only code points it can encode.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            fail(where, tr("not valid TOML: the escape names no Unicode character"));
            return;
        }
        appendUtf8(text, code);
    }

    void number(Node& node) {
        std::string token;
        // Collects the whole token first: key characters (digits, letters, '_' and '-') plus '.',
        // ':' and '+'. Dates, times, exponents and signs thus stay in one token.
        while (isBareKeyChar(peek()) || peek() == '.' || peek() == ':' || peek() == '+') {
            token += peek();
            advance();
        }
        if (classifyDateOrFraction(token, node)) {
            return;
        }
        // An optional sign, then at least one digit. A leading 0 is allowed only as the whole
        // number, so 0 and -0 pass, but 007 and 0x1F fail here.
        std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
        const bool negative = token[0] == '-';
        if (i == token.size() || (token[i] == '0' && i + 1 < token.size())) {
            fail(node.where, tr("not valid TOML: \"{1}\" is not a number (whole numbers are "
                                "written in decimal digits, without leading zeros)",
                                {token}));
            return;
        }
        unsigned long long magnitude = 0;
        // An underscore is skipped only between two digits: 1_000 gives 1000, while 1__0, 1_ and
        // +_1 fail as not a number.
        for (bool lastDigit = false; i < token.size(); ++i) {
            if (token[i] == '_' && lastDigit && i + 1 < token.size() && isDigit(token[i + 1])) {
                lastDigit = false;
                continue;
            }
            if (!isDigit(token[i])) {
                fail(node.where, tr("not valid TOML: \"{1}\" is not a number; a text is written "
                                    "in quotes",
                                    {token}));
                return;
            }
            lastDigit = true;
            magnitude = magnitude * 10 + static_cast<unsigned>(token[i] - '0');
            // The limit is tested after each digit, so the magnitude stays far below the range of
            // long long and can be negated safely.
            if (magnitude > 1'000'000'000'000ULL) {
                fail(node.where, tr("not valid TOML: the whole number {1} is too large", {token}));
                return;
            }
        }
        node.kind = Kind::integer;
        node.integer =
            negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    }

    // A date, a time or a number with a fraction or exponent: the set uses none, so its type is
    // all the checks need; a token that is neither is left to the whole-number reading.
    static bool classifyDateOrFraction(const std::string& token, Node& node) {
        // inf and nan, with or without a sign, count as fractions. Any token with a ':' is a time
        // or date, as is a token of ten or more characters with a digit first and '-' as its fifth
        // character.
        std::string_view digits = token;
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
            digits.remove_prefix(1);
        }
        if (digits == "inf" || digits == "nan") {
            node.kind = Kind::fraction;
            return true;
        }
        if (token.find(':') != std::string::npos ||
            (token.size() >= 10 && isDigit(token[0]) && token[4] == '-')) {
            node.kind = Kind::datetime;
            return true;
        }
        // A token with a 0x, 0o or 0b prefix is never a fraction, even with e or E among its
        // digits. It goes on to the whole-number reading, which refuses its leading zero.
        const bool hex = digits.size() > 1 && digits[0] == '0' &&
                         (digits[1] == 'x' || digits[1] == 'o' || digits[1] == 'b');
        if (!hex && digits.find_first_of(".eE") != std::string_view::npos) {
            // A fraction needs a digit at both ends and only digits, '.', e, E, '_' or signs
            // between them. 1.5 and 6e-3 qualify; 1. and +.5 do not, and then fail as whole
            // numbers.
            bool sound = isDigit(digits[0]) && isDigit(digits.back());
            for (char c : digits) {
                sound = sound && (isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '_' ||
                                  c == '+' || c == '-');
            }
            if (sound) {
                node.kind = Kind::fraction;
                return true;
            }
        }
        return false;
    }

    std::string_view text_;
    ProblemList& problems_;
    bool failed_ = false;
    std::string table_;  // how messages name the table being read; empty for the top level
    std::string key_;    // the key whose value is being read
    Node unused_;        // the table under a header that repeats a name
    // Byte offset into text_; line_ and column_ follow it so every message can give its position.
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
    // Values counted so far, compared against kMaxValues by count.
    std::size_t values_ = 0;
};

}  // namespace

std::optional<Node> parse(std::string_view text, ProblemList& problems) {
    // Each call builds a fresh Parser, so positions, counts and failed_ start over.
    return Parser(text, problems).document();
}

}  // namespace content_set::toml
