// SPDX-License-Identifier: GPL-3.0-or-later
// States the editor's tests start from: a small test made here, and the tests of the source tree
// read as the editor reads them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "field.h"
#include "test_state.h"

namespace editor {

inline void PrintTo(const Field& field, std::ostream* out) {
    *out << "Field{" << static_cast<int>(field.kind) << ", item " << field.item << ", line "
         << field.line << "}";
}

// A state in brief, for a failure's message: its texts, item by item.
inline void PrintTo(const TestState& state, std::ostream* out) {
    *out << "{site \"" << state.siteAddress << "\", title \"" << state.title << "\", "
         << state.instruction.size() << " instruction lines, width " << state.layout.width
         << ", items";
    for (const EditedItem& item : state.items) {
        *out << " [" << item.origin << " \"" << item.left << "\" \"" << item.right << "\" "
             << item.explanation.size() << " lines" << (item.explained ? " explained" : "")
             << (item.picture.empty() ? "" : " picture") << "]";
    }
    *out << ", " << state.unpaired.size() << " unpaired" << (state.unpairedOnLeft ? " left" : "")
         << "}";
}

}  // namespace editor

namespace editor_testing {

// Three items with texts, no pictures, one instruction line: a test that reads without a message.
inline editor::TestState smallState() {
    editor::TestState state;
    state.siteAddress = "https://example.org";
    state.title = "Small";
    state.instruction = {"Pair them."};
    for (int i = 1; i <= 3; ++i) {
        editor::EditedItem item;
        item.origin = i;
        item.left = "left " + std::to_string(i);
        item.right = "right " + std::to_string(i);
        state.items.push_back(item);
    }
    return state;
}

// The test at PATH (relative to the source tree), read with its pictures in full; fails the
// calling test when it does not read.
inline editor::TestState stateOf(const std::string& path) {
    const content_set::OpenResult opened =
        content_set::openTest(std::string(MIV_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(opened.test.has_value()) << path;
    return opened.test ? editor::fromOpenedTest(*opened.test) : editor::TestState{};
}

inline std::shared_ptr<const std::string> bytes(const std::string& text) {
    return std::make_shared<const std::string>(text);
}

// A picture of BYTES at scale 1 only.
inline editor::ItemPicture picture(const std::string& bytes) {
    editor::ItemPicture made;
    made.normal = editor_testing::bytes(bytes);
    return made;
}

}  // namespace editor_testing
