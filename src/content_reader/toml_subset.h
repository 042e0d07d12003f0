// A strict reader of the part of TOML that content sets use: comments, plain keys, one-level
// [table] and [[table]] headers, texts in double or single quotes on one line, whole numbers,
// true and false, and lists. Everything else is refused with its own message at its exact
// LINE:COLUMN (columns count characters). Its input is text that checkFileText has passed: UTF-8,
// LF line ends, no control character but tabs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content_set.h"

namespace content_set::toml {

// The order is that of the type words in toml_subset.cpp.
enum class Kind { text, integer, fraction, boolean, datetime, list, table };

struct Member;

struct Node {
    Kind kind = Kind::table;
    Position where;
    std::string text;
    long long integer = 0;
    bool flag = false;
    bool headerList = false;      // a list made by [[name]] headers
    std::vector<Node> entries;    // a list's entries
    std::vector<Member> members;  // a table's keys, in file order

    // The value of KEY in this table, or null.
    const Node* get(std::string_view key) const;
};

struct Member {
    std::string key;
    Position keyAt;
    Node value;
};

// The words a message uses for a value's type: "a text", "a whole number", ...
std::string typeWords(const Node& node);

// Reads the document; throws SetError "not valid TOML: ..." at the place of the first fault.
Node parse(std::string_view text);

}  // namespace content_set::toml
