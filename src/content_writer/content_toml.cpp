// SPDX-License-Identifier: GPL-3.0-or-later
// content.toml from a content set: the keys in the order the teacher's guide shows them.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "content_reader/picture_check.h"
#include "content_writer.h"
#include "i18n.h"

namespace content_writer {
namespace {

using content_set::ContentSet;
using content_set::Slot;
using miv::i18n::tr;

// A TOML basic string: quotes and backslashes escaped, every control character as \uXXXX (the
// reader refuses them in a text, but what it refuses must still be written as valid TOML).
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // The comparison is done on the unsigned byte so that UTF-8 bytes of 0x80 and above pass
        // through unchanged instead of reading as negative chars below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

using Part = WrittenLine::Part;

// The text written line by line, each line with what it writes.
class Lines {
  public:
    // Every text line gets exactly one WrittenLine, so lines[k] describes text line k; blank lines
    // and table headers are added with the default value.
    void add(const std::string& line, WrittenLine what = {}) {
        out_.text += line;
        out_.text += '\n';
        out_.lines.push_back(what);
    }
    // Moves the result out, so it is called once, after the last line.
    MappedToml take() { return std::move(out_); }

  private:
    MappedToml out_;
};

// A copy of WHAT tagged with a position counted from 0: a list element, or a key of [layout].
WrittenLine entry(WrittenLine what, std::size_t index) {
    what.entry = static_cast<int>(index);
    return what;
}

// KEY = a list of texts: on one line when short, one text a line otherwise.
void list(Lines& out, const std::string& key, const std::vector<std::string>& texts,
          WrittenLine what) {
    // The one-line form is built first only to measure it.
    std::string oneLine = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        oneLine += (i == 0 ? "" : ", ") + quoted(texts[i]);
    }
    oneLine += "]";
    // Only an empty list, or a single text of at most 80 characters with brackets and quotes,
    // stays on one line; ["a", "b"] is written as four lines: the opening, two texts, the closing
    // bracket.
    if (texts.size() <= 1 && oneLine.size() <= 80) {
        out.add(key + " = " + oneLine, texts.empty() ? what : entry(what, 0));
        return;
    }
    out.add(key + " = [", what);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // TOML allows the comma after the last element, so every text line has the same shape.
        out.add("    " + quoted(texts[i]) + ",", entry(what, i));
    }
    out.add("]", what);
}

// explained is written only when it differs from its default: true for an item that has
// explanation lines, false for a spare or a slot without lines. Example: an item with lines and
// explained false writes "explained = false"; a spare with explained true writes "explained =
// true".
void writeSlot(Lines& out, const Slot& slot, bool explainedByDefault, int number) {
    if (!slot.picture.empty()) {
        out.add("picture = " + quoted(slot.picture), {Part::Picture, number});
    }
    const bool defaultFlag = explainedByDefault && !slot.explanation.empty();
    if (slot.explained != defaultFlag) {
        out.add(std::string("explained = ") + (slot.explained ? "true" : "false"),
                {Part::Explained, number});
    }
    if (!slot.explanation.empty()) {
        list(out, "explanation", slot.explanation, {Part::Explanation, number});
    }
}

// The only state an unpaired text's slot may have to be writable.
bool emptySlot(const Slot& slot) {
    return slot.picture.empty() && slot.explanation.empty() && !slot.explained;
}

// A picture path the writer takes: "pictures/NAME.jpg", NAME a plain file name.
bool plainPicturePath(const std::string& path) {
    // The length test needs at least one character before ".jpg": "pictures/.jpg" is refused, and
    // "pictures/a.jpg" passes.
    const std::string folder = "pictures/";
    if (path.rfind(folder, 0) != 0 || path.size() <= folder.size() + 4 ||
        path.compare(path.size() - 4, 4, ".jpg") != 0) {
        return false;
    }
    const std::string name = path.substr(folder.size());
    // The first character may not be a dot, and '/' is not in the allowed set, so
    // "pictures/sub/a.jpg" and hidden names fail.
    return name[0] != '.' && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '@';
           });
}

// Items pair left n with right n, so there are as many as the shorter side holds.
std::size_t itemCount(const ContentSet& set) {
    return std::min(set.left.size(), set.right.size());
}

}  // namespace

// Slot i is a paired item when i < items, belongs to an unpaired text when items <= i < longer,
// and is a spare beyond that. Example: 5 left, 3 right, 7 slots: slots 4 and 5 must be empty,
// slots 6 and 7 are spares.
std::vector<std::string> unwritable(const ContentSet& set, const PictureFiles& pictures) {
    std::vector<std::string> problems;
    const std::size_t items = itemCount(set);
    const std::size_t longer = std::max(set.left.size(), set.right.size());
    for (std::size_t i = 0; i < set.itemSlots.size(); ++i) {
        const Slot& slot = set.itemSlots[i];
        const std::string number = std::to_string(i + 1);
        if (i >= items && i < longer && !emptySlot(slot)) {
            problems.push_back(
                tr("item number {1} is an unpaired text, which has no place for a "
                   "picture or explanation lines; leave them out",
                   {number}));
            continue;
        }
        if (slot.picture.empty()) {
            continue;
        }
        if (!plainPicturePath(slot.picture)) {
            problems.push_back(
                tr("item number {1}: the picture path \"{2}\" is not a file name in "
                   "the folder \"pictures\" ending in \".jpg\"; rename the picture",
                   {number, content_set::escapeControls(slot.picture)}));
        } else if (pictures.count(slot.picture) == 0) {
            problems.push_back(tr("item number {1}: the picture \"{2}\" is missing; give its bytes",
                                  {number, slot.picture}));
        }
    }
    return problems;
}

// Sections are written in a fixed order: top-level keys, [layout], items, [unpaired], spares.
MappedToml contentTomlMapped(const ContentSet& set) {
    Lines out;
    out.add("site_address = " + quoted(set.siteAddress), {Part::SiteAddress});
    out.add("title = " + quoted(set.title), {Part::Title});
    list(out, "instruction", set.instruction, {Part::Instruction});

    const content_set::Layout& layout = set.layout;
    // A default-constructed Layout serves as the default; if any one number differs, all five keys
    // are written.
    const content_set::Layout standard;
    if (layout.width != standard.width || layout.leftListLeft != standard.leftListLeft ||
        layout.leftListWidth != standard.leftListWidth ||
        layout.rightListLeft != standard.rightListLeft ||
        layout.rightListWidth != standard.rightListWidth) {
        out.add("");
        out.add("[layout]");
        const std::pair<const char*, int> keys[] = {
            {"width", layout.width},
            {"left_list_left", layout.leftListLeft},
            {"left_list_width", layout.leftListWidth},
            {"right_list_left", layout.rightListLeft},
            {"right_list_width", layout.rightListWidth},
        };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            out.add(std::string(keys[i].first) + " = " + std::to_string(keys[i].second),
                    entry({Part::Layout}, i));
        }
    }

    const std::size_t items = itemCount(set);
    for (std::size_t i = 0; i < items; ++i) {
        const int number = static_cast<int>(i) + 1;
        out.add("");
        // The item number is a TOML comment on the header line, so the header is read as a plain
        // [[item]].
        out.add("[[item]]  # " + std::to_string(number));
        out.add("left = " + quoted(set.left[i]), {Part::Left, number});
        out.add("right = " + quoted(set.right[i]), {Part::Right, number});
        // itemSlots may be shorter than the items; such an item gets only its left and right
        // lines.
        if (i < set.itemSlots.size()) {
            writeSlot(out, set.itemSlots[i], true, number);
        }
    }

    // With equal sides the right side is chosen, its size equals items, and no [unpaired] table is
    // written.
    const bool leftLonger = set.left.size() > items;
    const std::vector<std::string>& longerSide = leftLonger ? set.left : set.right;
    if (longerSide.size() > items) {
        out.add("");
        out.add("[unpaired]");
        list(out, leftLonger ? "left" : "right",
             {longerSide.begin() + static_cast<std::ptrdiff_t>(items), longerSide.end()},
             {Part::Unpaired});
    }

    // Slots from the longer side's length on are spares; slots of unpaired texts are not written
    // here, since unwritable refuses the ones that are not empty.
    for (std::size_t i = longerSide.size(); i < set.itemSlots.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        out.add("");
        out.add("[[spare]]  # " + std::to_string(number));
        writeSlot(out, set.itemSlots[i], false, number);
    }
    return out.take();
}

std::string contentToml(const ContentSet& set) {
    return contentTomlMapped(set).text;
}

// The four-iterator std::equal also requires both slot lists to have the same length.
bool sameContent(const ContentSet& set, const ContentSet& other) {
    const auto sameSlot = [](const Slot& a, const Slot& b) {
        return a.explanation == b.explanation && a.explained == b.explained &&
               a.picture == b.picture;
    };
    const auto& l = set.layout;
    const auto& m = other.layout;
    return set.siteAddress == other.siteAddress && set.title == other.title &&
           set.instruction == other.instruction && l.width == m.width &&
           l.leftListLeft == m.leftListLeft && l.leftListWidth == m.leftListWidth &&
           l.rightListLeft == m.rightListLeft && l.rightListWidth == m.rightListWidth &&
           set.left == other.left && set.right == other.right &&
           std::equal(set.itemSlots.begin(), set.itemSlots.end(), other.itemSlots.begin(),
                      other.itemSlots.end(), sameSlot);
}

// A picture that does not read back is left out of the result, so unwritable then reports it as
// missing; the 2x picture is stored under its doubled name.
PictureFiles picturesOf(const content_set::OpenedTest& test) {
    PictureFiles pictures;
    const std::vector<Slot>& slots = test.set.itemSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].picture.empty()) {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        if (const auto bytes = content_set::readPicture(test, number, 1).bytes) {
            pictures[slots[i].picture] = *bytes;
        }
        if (const auto doubled = content_set::readPicture(test, number, 2).bytes) {
            pictures[content_set::doubleName(slots[i].picture)] = *doubled;
        }
    }
    return pictures;
}

}  // namespace content_writer
