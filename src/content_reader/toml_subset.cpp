#include "toml_subset.h"

#include <cstdint>

#include "reader_limits.h"
#include "utf8.h"

namespace content_set::toml {

const Node* Node::get(std::string_view key) const {
    for (const Member& member : members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

namespace {

// For each kind, in the order of Kind: the words of the reader's messages, and the words of a
// redefinition message, after the parser most TOML users know.
struct KindWords {
    const char* message;
    const char* redefinition;
};
constexpr KindWords kKindWords[] = {
    {"a text", "string"},
    {"a whole number", "integer"},
    {"a number with a fraction", "floating-point"},
    {"true or false", "boolean"},
    {"a date or time", "date-time"},
    {"a list", "array"},
    {"a table", "table"},
};

std::string kindWord(const Node& node) {
    return kKindWords[static_cast<int>(node.kind)].redefinition;
}

}  // namespace

std::string typeWords(const Node& node) {
    return kKindWords[static_cast<int>(node.kind)].message;
}

namespace {

bool isBareKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    Node document() {
        Node root;
        Node* current = &root;
        while (!atEnd()) {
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
                current = header(root);
            } else {
                keyValue(*current);
            }
            lineEnd();
        }
        return root;
    }

  private:
    [[noreturn]] void fail(Position where, const std::string& what) const {
        throw SetError(where, "not valid TOML: " + what);
    }
    [[noreturn]] void fail(const std::string& what) const { fail(here(), what); }

    bool atEnd() const { return at_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    Position here() const { return {line_, column_}; }

    // Columns count characters: a UTF-8 lead byte or a single byte starts one.
    void advance() {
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

    void lineEnd() {
        skipBlanks();
        if (peek() == '#') {
            skipComment();
        }
        if (atEnd()) {
            return;
        }
        if (peek() != '\n') {
            fail("expected the end of the line here, after the value or header");
        }
        advance();
    }

    std::string key() {
        const Position where = here();
        if (peek() == '"' || peek() == '\'') {
            fail("a key in quotes; the keys of a content set are plain words");
        }
        std::string name;
        while (isBareKeyChar(peek())) {
            name += peek();
            advance();
        }
        if (name.empty()) {
            fail("a key (a plain word such as left) is expected here");
        }
        if (name.size() > kMaxKeyLength) {
            fail(where, "a key longer than " + std::to_string(kMaxKeyLength) + " letters");
        }
        skipBlanks();
        if (peek() == '.') {
            fail("a dotted key; a content set writes [table] headers and plain keys");
        }
        return name;
    }

    Node* header(Node& root) {
        const Position where = here();
        advance();
        const bool list = peek() == '[';
        if (list) {
            advance();
        }
        skipBlanks();
        const Position keyAt = here();
        const std::string name = key();
        for (int closing = list ? 2 : 1; closing > 0; --closing) {
            if (peek() != ']') {
                fail(list ? "expected ]] to end the [[table]] header"
                          : "expected ] to end the "
                            "[table] header");
            }
            advance();
        }
        Node table;
        table.where = where;
        Node* existing = nullptr;
        for (Member& member : root.members) {
            existing = member.key == name ? &member.value : existing;
        }
        if (list && existing != nullptr && existing->kind == Kind::list && existing->headerList) {
            count(where);
            existing->entries.push_back(std::move(table));
            return &existing->entries.back();
        }
        if (existing != nullptr) {
            fail(keyAt, "Error while parsing table header: cannot redefine existing " +
                            kindWord(*existing) + " '" + name + "'");
        }
        count(where);
        if (root.members.size() == kMaxTableKeys) {
            fail(keyAt, "more than " + std::to_string(kMaxTableKeys) + " keys in one table");
        }
        if (list) {
            Node headers;
            headers.kind = Kind::list;
            headers.where = where;
            headers.headerList = true;
            headers.entries.push_back(std::move(table));
            root.members.push_back({name, keyAt, std::move(headers)});
            return &root.members.back().value.entries.back();
        }
        root.members.push_back({name, keyAt, std::move(table)});
        return &root.members.back().value;
    }

    void keyValue(Node& table) {
        const Position keyAt = here();
        const std::string name = key();
        if (peek() != '=') {
            fail("expected = after the key");
        }
        advance();
        skipBlanks();
        Node node = value(0);
        if (const Node* existing = table.get(name)) {
            fail(node.where, "Error while parsing key-value pair: cannot redefine existing " +
                                 kindWord(*existing) + " '" + name + "'");
        }
        if (table.members.size() == kMaxTableKeys) {
            fail(keyAt, "more than " + std::to_string(kMaxTableKeys) + " keys in one table");
        }
        table.members.push_back({name, keyAt, std::move(node)});
    }

    void count(Position where) {
        if (++values_ > kMaxValues) {
            fail(where, "more than " + std::to_string(kMaxValues) + " values");
        }
    }

    Node value(int depth) {
        Node node;
        node.where = here();
        count(node.where);
        const char c = peek();
        if (c == '"' || c == '\'') {
            node.kind = Kind::text;
            node.text = quotedText();
        } else if (c == '[') {
            list(node, depth);
        } else if (c == '{') {
            fail("a table in braces; write a [table] header instead");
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
                "a value is expected here: a text in quotes, a whole number, true, false or a "
                "list in [ ]");
        }
        return node;
    }

    bool word(std::string_view w) const {
        return text_.substr(at_, w.size()) == w && !isBareKeyChar(peek(w.size()));
    }

    void list(Node& node, int depth) {
        if (depth == kMaxListDepth) {
            fail("lists nested more than " + std::to_string(kMaxListDepth) + " deep");
        }
        node.kind = Kind::list;
        advance();
        for (;;) {
            skipSpaceInList();
            if (peek() == ']') {
                advance();
                return;
            }
            if (atEnd()) {
                fail(node.where, "a list that is not closed with ]");
            }
            node.entries.push_back(value(depth + 1));
            skipSpaceInList();
            if (peek() == ',') {
                advance();
            } else if (peek() != ']') {
                fail(atEnd() ? node.where : here(), atEnd() ? "a list that is not closed with ]"
                                                            : "expected , or ] after a list entry");
            }
        }
    }

    // A text in double quotes, with escapes, or in single quotes, as it stands.
    std::string quotedText() {
        const Position start = here();
        const char quote = peek();
        if (text_.substr(at_, 3) == std::string(3, quote)) {
            fail("a text in triple quotes; write every text on one line in \"...\"");
        }
        advance();
        std::string text;
        while (peek() != quote) {
            if (atEnd() || peek() == '\n') {
                fail(start, "a text whose closing quote is missing on its line");
            }
            if (quote == '"' && peek() == '\\') {
                escape(text);
            } else {
                text += peek();
                advance();
            }
        }
        advance();
        return text;
    }

    void escape(std::string& text) {
        const Position where = here();
        advance();
        const char c = peek();
        const std::string_view simple = "btnfr\"\\";
        const std::string_view meaning = "\b\t\n\f\r\"\\";
        if (const std::size_t k = simple.find(c); c != '\0' && k != std::string_view::npos) {
            text += meaning[k];
            advance();
            return;
        }
        if (c != 'u' && c != 'U') {
            fail(where, "an unknown escape \\" + std::string(atEnd() ? "" : std::string(1, c)) +
                            " in a text (the escapes are \\\" \\\\ \\b \\t \\n \\f \\r \\uXXXX "
                            "\\UXXXXXXXX)");
        }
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
                fail(where, "\\" + std::string(1, c) + " needs " + std::to_string(digits) +
                                " hexadecimal digits");
            }
            code = code * 16 + static_cast<std::uint32_t>(value);
            advance();
        }
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            fail(where, "the escape names no Unicode character");
        }
        appendUtf8(text, code);
    }

    void number(Node& node) {
        std::string token;
        while (isBareKeyChar(peek()) || peek() == '.' || peek() == ':' || peek() == '+') {
            token += peek();
            advance();
        }
        if (classifyDateOrFraction(token, node)) {
            return;
        }
        std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
        const bool negative = token[0] == '-';
        if (i == token.size() || (token[i] == '0' && i + 1 < token.size())) {
            fail(node.where, "\"" + token +
                                 "\" is not a number (whole numbers are written in "
                                 "decimal digits, without leading zeros)");
        }
        unsigned long long magnitude = 0;
        for (bool lastDigit = false; i < token.size(); ++i) {
            if (token[i] == '_' && lastDigit && i + 1 < token.size() && isDigit(token[i + 1])) {
                lastDigit = false;
                continue;
            }
            if (!isDigit(token[i])) {
                fail(node.where, "\"" + token + "\" is not a number");
            }
            lastDigit = true;
            magnitude = magnitude * 10 + static_cast<unsigned>(token[i] - '0');
            if (magnitude > 1'000'000'000'000ULL) {
                fail(node.where, "the whole number " + token + " is too large");
            }
        }
        node.kind = Kind::integer;
        node.integer =
            negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    }

    // A date, a time or a number with a fraction or exponent: the set uses none, so its type is
    // all the checks need; a token that is neither is left to the whole-number reading.
    static bool classifyDateOrFraction(const std::string& token, Node& node) {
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
        const bool hex = digits.size() > 1 && digits[0] == '0' &&
                         (digits[1] == 'x' || digits[1] == 'o' || digits[1] == 'b');
        if (!hex && digits.find_first_of(".eE") != std::string_view::npos) {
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
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
    std::size_t values_ = 0;
};

}  // namespace

Node parse(std::string_view text) {
    return Parser(text).document();
}

}  // namespace content_set::toml
