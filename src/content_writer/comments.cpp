// SPDX-License-Identifier: GPL-3.0-or-later
// Comment lines put back into a written content.toml. Both texts are read line by line, as far as
// telling comments, table headers and keys apart needs (a list may run over several lines); the
// reader has checked the original, and the writer wrote the other.
#include "comments.h"

#include <map>
#include <set>

namespace content_writer {
namespace {

// One line of a content.toml as scan sorts it; section and key give the anchor that a comment
// block belongs to.
struct Line {
    // value and commentInValue are lines inside a list that runs on from a key line.
    enum class Kind { blank, comment, header, key, value, commentInValue };
    Kind kind = Kind::blank;
    std::string text;
    std::string section;  // "" for the top level, "layout", "item#3", "spare#1"
    std::string key;      // empty on a header line
};

// Drops spaces and tabs at both ends; a line of only those gives the empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Skips a leading byte order mark and drops the CR before each LF. A final newline adds no empty
// line, so "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// How many lists FROM opens and leaves open in TEXT, outside its quoted texts and its comment.
int openLists(const std::string& text, std::size_t from) {
    // Example: "[1, [2," gives 2, "]]" gives -2, and a ']' inside quotes is skipped. A backslash
    // inside double quotes also skips the character after it.
    int depth = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '#') {
            break;
        }
        if (c == '"' || c == '\'') {
            for (++at; at < text.size() && text[at] != c; ++at) {
                if (c == '"' && text[at] == '\\') {
                    ++at;
                }
            }
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        }
    }
    return depth;
}

std::string unquoted(const std::string& key) {
    if (key.size() >= 2 && (key.front() == '"' || key.front() == '\'') &&
        key.back() == key.front()) {
        return key.substr(1, key.size() - 2);
    }
    return key;
}

// Keeps state across lines: the current section, and for a list left open, its depth and the key
// it belongs to. [[name]] headers are numbered per name from 1, so the second [[item]] becomes
// "item#2"; a [name] header is just name.
std::vector<Line> scan(const std::string& text) {
    std::vector<Line> lines;
    std::map<std::string, int> tablesOfName;
    std::string section;
    std::string key;
    int depth = 0;
    for (std::string& raw : splitLines(text)) {
        Line line;
        const std::string content = trimmed(raw);
        line.text = std::move(raw);
        line.section = section;
        if (depth > 0) {
            // Inside an open list, a line starting with '#' is a comment in the value; any other
            // line adds its brackets to depth until the list closes.
            line.kind = content.rfind('#', 0) == 0 ? Line::Kind::commentInValue : Line::Kind::value;
            line.key = key;
            if (line.kind == Line::Kind::value) {
                depth += openLists(content, 0);
            }
        } else if (content.empty()) {
            line.kind = Line::Kind::blank;
        } else if (content[0] == '#') {
            line.kind = Line::Kind::comment;
        } else if (content[0] == '[') {
            const bool list = content.rfind("[[", 0) == 0;
            const std::size_t open = list ? 2 : 1;
            const std::size_t close = content.find(']', open);
            const std::string name = unquoted(trimmed(content.substr(open, close - open)));
            section = list ? name + "#" + std::to_string(++tablesOfName[name]) : name;
            line.kind = Line::Kind::header;
            line.section = section;
        } else {
            const std::size_t equals = content.find('=');
            key = unquoted(trimmed(content.substr(0, equals)));
            line.kind = Line::Kind::key;
            line.key = key;
            // A key line without '=' opens no list.
            depth = equals == std::string::npos ? 0 : openLists(content, equals + 1);
        }
        // Clamped at zero, so extra closing brackets never offset the brackets of later lines.
        depth = depth < 0 ? 0 : depth;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Header lines have an empty key, so a header's anchor is its section followed by a newline. No
// name holds a newline, which keeps the section and key apart.
std::string anchor(const std::string& section, const std::string& key) {
    return section + "\n" + key;
}

// Whether any line from FROM onward holds more than blanks.
bool hasComment(const std::vector<std::string>& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (!trimmed(lines[i]).empty()) {
            return true;
        }
    }
    return false;
}

// The comment blocks of a content.toml, by the anchor below each.
struct Comments {
    // The lines above the first header or key, up to their last blank line.
    std::vector<std::string> top;
    // The lines after the last header or key, with trailing blanks dropped.
    std::vector<std::string> end;
    // Blocks by anchor: the comment lines above a header or key, plus any comments inside its
    // list.
    std::map<std::string, std::vector<std::string>> before;
    std::vector<std::string> order;  // the anchors in file order
    // The section of each anchor, used to find where a block goes when its key is gone.
    std::map<std::string, std::string> sectionOf;
};

// pending gathers comment lines and any blank lines after the first of them; a blank line with
// nothing pending is dropped. At each header or key line, pending goes to that line's anchor if it
// holds a comment, and is then cleared.
Comments commentsOf(const std::string& original) {
    Comments comments;
    std::vector<std::string> pending;
    bool first = true;
    for (const Line& line : scan(original)) {
        switch (line.kind) {
            case Line::Kind::blank:
            case Line::Kind::comment:
                if (line.kind == Line::Kind::comment || !pending.empty()) {
                    pending.push_back(line.text);
                }
                break;
            case Line::Kind::commentInValue: {
                const std::string at = anchor(line.section, line.key);
                if (comments.before.count(at) == 0) {
                    comments.order.push_back(at);
                    comments.sectionOf[at] = line.section;
                }
                // Comments inside a list are stored trimmed in their key's block, so they are
                // written back above that key.
                comments.before[at].push_back(trimmed(line.text));
                break;
            }
            case Line::Kind::value:
                break;
            case Line::Kind::header:
            case Line::Kind::key: {
                std::size_t from = 0;
                if (first) {
                    // The block at the top ends at its last blank line; what follows that belongs
                    // to the first key.
                    std::size_t lastBlank = pending.size();
                    // Example: pending of comment, blank, comment makes the first comment the top
                    // block and gives the second to the first key. With no blank line, all of
                    // pending goes to the first key.
                    for (std::size_t i = 0; i < pending.size(); ++i) {
                        if (trimmed(pending[i]).empty()) {
                            lastBlank = i;
                        }
                    }
                    if (lastBlank < pending.size()) {
                        comments.top.assign(
                            pending.begin(),
                            pending.begin() + static_cast<std::ptrdiff_t>(lastBlank));
                        from = lastBlank + 1;
                    }
                    first = false;
                }
                if (hasComment(pending, from)) {
                    const std::string at = anchor(line.section, line.key);
                    std::vector<std::string>& block = comments.before[at];
                    if (block.empty()) {
                        comments.order.push_back(at);
                        comments.sectionOf[at] = line.section;
                    }
                    // Goes in front of whatever the anchor already holds.
                    block.insert(block.begin(), pending.begin() + static_cast<std::ptrdiff_t>(from),
                                 pending.end());
                }
                pending.clear();
                break;
            }
        }
    }
    if (first) {
        // first still being true means the text has no header or key line at all.
        comments.top = pending;  // a text of comments alone
    } else {
        comments.end = pending;
    }
    while (!comments.top.empty() && trimmed(comments.top.back()).empty()) {
        comments.top.pop_back();
    }
    while (!comments.end.empty() && trimmed(comments.end.back()).empty()) {
        comments.end.pop_back();
    }
    return comments;
}

// The section of the original that the written SECTION stands for; a name no section has when
// none.
std::string originalSection(const std::string& section, const std::vector<int>& itemOrigins,
                            std::set<int>& taken) {
    const std::string items = "item#";
    // Only [[item]] sections are renumbered; every other section keeps its name.
    if (section.rfind(items, 0) != 0) {
        return section;
    }
    // itemOrigins[N-1] is the original item that written item N came from. Example: itemOrigins
    // {3, 0, 1} maps item#1 to item#3, item#2 to "\n", and item#3 to item#1. An origin that is
    // already taken also gives "\n", so each original item's comments go to one written item only.
    const std::size_t index = std::stoul(section.substr(items.size())) - 1;
    const int origin = index < itemOrigins.size() ? itemOrigins[index] : 0;
    if (origin <= 0 || !taken.insert(origin).second) {
        return "\n";  // a new item: no section of the original
    }
    return items + std::to_string(origin);
}

}  // namespace

// Builds the result from the written lines: the top block first, each anchor's block above its
// header or key, blocks whose key is gone after the last line of their section, and the end block
// last. A block whose section is not written at all is dropped.
std::string withComments(const std::string& written, const std::string& original,
                         const std::vector<int>& itemOrigins) {
    Comments comments = commentsOf(original);
    std::vector<Line> lines = scan(written);
    std::set<int> taken;
    std::string writtenSection = "\n";  // no section's name
    std::string mapped;
    // Where each original section that is written again ends: at its last line that is not blank.
    std::map<std::string, std::size_t> sectionEnd;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // originalSection runs once per run of lines in one written section, so taken sees each
        // written item once.
        if (i == 0 || lines[i].section != writtenSection) {
            writtenSection = lines[i].section;
            mapped = originalSection(writtenSection, itemOrigins, taken);
        }
        lines[i].section = mapped;
        if (lines[i].kind != Line::Kind::blank) {
            // Blank lines do not move the end, so moved blocks land right after the section's last
            // real line.
            sectionEnd[mapped] = i;
        }
    }

    std::set<std::string> used;
    std::map<std::size_t, std::vector<std::string>> after;  // orphans, by the line they follow
    // An anchor with no header or key line in the written text has its non-blank lines moved after
    // its section's end. It is marked used, so the main loop never writes it again.
    for (const std::string& at : comments.order) {
        bool present = false;
        for (const Line& line : lines) {
            if ((line.kind == Line::Kind::header || line.kind == Line::Kind::key) &&
                anchor(line.section, line.key) == at) {
                present = true;
                break;
            }
        }
        if (present) {
            continue;
        }
        const auto end = sectionEnd.find(comments.sectionOf[at]);
        if (end != sectionEnd.end()) {
            std::vector<std::string>& orphans = after[end->second];
            for (const std::string& text : comments.before[at]) {
                if (!trimmed(text).empty()) {
                    orphans.push_back(text);
                }
            }
        }
        used.insert(at);
    }

    std::string out;
    for (const std::string& text : comments.top) {
        out += text + "\n";
    }
    if (!comments.top.empty()) {
        // A blank line separates the top block from the first written line.
        out += "\n";
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Line::Kind::header || line.kind == Line::Kind::key) {
            const std::string at = anchor(line.section, line.key);
            const auto block = comments.before.find(at);
            // used.insert lets each block appear only once, even where two written lines share an
            // anchor.
            if (block != comments.before.end() && used.insert(at).second) {
                for (const std::string& text : block->second) {
                    out += text + "\n";
                }
            }
        }
        out += line.text + "\n";
        const auto orphans = after.find(i);
        if (orphans != after.end()) {
            for (const std::string& text : orphans->second) {
                out += text + "\n";
            }
        }
    }
    if (!comments.end.empty()) {
        // A blank line comes before the end block.
        out += "\n";
        for (const std::string& text : comments.end) {
            out += text + "\n";
        }
    }
    return out;
}

}  // namespace content_writer
