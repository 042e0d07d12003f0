// SPDX-License-Identifier: GPL-3.0-or-later
// A test as the editor holds it while a teacher makes it: the content set's fields, each item
// with its picture, in the order the teacher sees them. Plain values: a state is copied whole for
// undo, the pictures' bytes shared between copies. No Qt.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content_reader/reader.h"

namespace editor {

// Part of a picture, in its own pixels: the frame a teacher chose over the original.
struct CropFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CropFrame& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// An item's picture as the test holds it: the baseline JPEG shown at scale 1 and, where there is
// one, the @2x picture. A picture the teacher chose in the editor also keeps what it was made from
// (the original file's bytes and the frame over it), so that the part can be chosen again; that is
// never written into the test.
struct ItemPicture {
    std::shared_ptr<const std::string> normal;    // null: no picture
    std::shared_ptr<const std::string> doubled;   // null: none at 2x
    std::shared_ptr<const std::string> original;  // null: read from a test, not chosen here
    CropFrame frame;
    bool empty() const { return normal == nullptr; }
};

struct EditedItem {
    // Stays with the item through moves, so that what belongs to it (its comments in the file it
    // was read from) follows it; 0 for an item that the file did not hold.
    int origin = 0;
    std::string left;
    std::string right;
    std::vector<std::string> explanation;
    bool explained = false;  // "Обясни" offers the lines (true by default when there are lines)
    ItemPicture picture;
    // The picture's path in the test ("pictures/3.jpg"), kept from the file it was read from;
    // empty for a picture chosen in the editor, which is named by its item number when written.
    std::string picturePath;
};

struct TestState {
    std::string siteAddress;
    std::string title;
    std::vector<std::string> instruction;
    content_set::Layout layout;
    std::vector<EditedItem> items;
    // Texts that belong with no item (distractors), on one side, after the items' texts.
    bool unpairedOnLeft = false;
    std::vector<std::string> unpaired;
    // Item numbers beyond the longer list, which the learner never sees: kept as read, not edited.
    std::vector<content_set::Slot> spares;
    // Their pictures, sparePictures[i] for spares[i] (empty where it has none), so that the test
    // is written again whole.
    std::vector<ItemPicture> sparePictures;
};

bool operator==(const ItemPicture& a, const ItemPicture& b);  // same bytes, same frame
bool operator==(const EditedItem& a, const EditedItem& b);
bool operator==(const TestState& a, const TestState& b);
inline bool operator!=(const TestState& a, const TestState& b) {
    return !(a == b);
}

// The content set that STATE writes (pictures named "pictures/N.jpg" by item number where the
// state keeps no path, or "pictures/N-K.jpg" when a kept path has that name), and the picture
// files by their paths in the test.
struct WrittenTest {
    content_set::ContentSet set;
    std::map<std::string, std::string> pictures;
};
WrittenTest toContentSet(const TestState& state);

// The state of an opened test: its fields, and its pictures read in full.
TestState fromOpenedTest(const content_set::OpenedTest& test);

}  // namespace editor
