// SPDX-License-Identifier: GPL-3.0-or-later
// A field of the editor window: where a message about the test belongs and which edit an undo step
// made. No Qt.
#pragma once

#include <string>

namespace editor {

struct Field {
    enum class Kind {
        Test,  // the test as a whole: no one field
        SiteAddress,
        Title,
        Instruction,  // line: the instruction line, from 0
        Layout,  // line: 0 width, 1 left list's left, 2 its width, 3 right list's left, 4 width
        Left,    // item: the item's index in TestState::items, from 0
        Right,
        Explanation,  // item, line
        Explained,
        Picture,
        Unpaired,  // line: the unpaired text's index
        Spare,     // line: the spare's index
    };
    Kind kind = Kind::Test;
    int item = -1;
    int line = -1;
    bool operator==(const Field& other) const {
        return kind == other.kind && item == other.item && line == other.line;
    }
    bool operator!=(const Field& other) const { return !(*this == other); }
};

// A message of the reader about the test being edited, at its field, in the teacher's language.
struct FieldMessage {
    Field field;
    std::string message;  // the reader's message, without the file's name and place
    bool warning = false;
};

}  // namespace editor
