// A strict reader of the part of TOML that content sets use: comments, plain keys, one-level
// [table] and [[table]] headers, texts in double or single quotes on one line, whole numbers,
// true and false, and lists. Everything else is refused with its own message at its exact
// LINE:COLUMN (columns count characters), naming the key it belongs to. Its input is text that
// checkFileText has passed: UTF-8, LF line ends, no control character but tabs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_reader/reader.h"
#include "problem_list.h"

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

// Reads the document. A fault that leaves the rest readable (a key given twice, a header that
// repeats a name) goes to PROBLEMS and reading goes on; at the first fault of the syntax it goes to
// PROBLEMS and the reading ends: nothing is returned.
std::optional<Node> parse(std::string_view text, ProblemList& problems);

}  // namespace content_set::toml
