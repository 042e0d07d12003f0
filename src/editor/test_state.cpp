// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_state.h"

#include <algorithm>
#include <set>

#include "content_reader/picture_check.h"
#include "layout_limits.h"

namespace editor {
namespace {

// Two null pointers match and one null never matches a set one. Two set pointers match when they
// share an object, or else when their bytes are equal, so two states read separately from one test
// still compare equal.
bool sameBytes(const std::shared_ptr<const std::string>& a,
               const std::shared_ptr<const std::string>& b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a == b || *a == *b;
}

// Spares are compared by their explanation lines, explained flag and picture path.
bool sameSlot(const content_set::Slot& a, const content_set::Slot& b) {
    return a.explanation == b.explanation && a.explained == b.explained && a.picture == b.picture;
}

// Layouts are compared by their width and by the left edge and width of each list.
bool sameLayout(const content_set::Layout& a, const content_set::Layout& b) {
    return a.width == b.width && a.leftListLeft == b.leftListLeft &&
           a.leftListWidth == b.leftListWidth && a.rightListLeft == b.rightListLeft &&
           a.rightListWidth == b.rightListWidth;
}

// NUMBER is the 1-based item number, not a path. When readPicture gives no bytes, this returns
// null, which ItemPicture takes as no picture at `normal` and as none at 2x at `doubled`.
std::shared_ptr<const std::string> pictureBytes(const content_set::OpenedTest& test, int number,
                                                int scale) {
    std::optional<std::string> bytes = content_set::readPicture(test, number, scale).bytes;
    return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

}  // namespace

// The bytes are compared by content through sameBytes. `original` and `frame` take part too, so a
// picture chosen here differs from the same bytes read from a test, whose `original` is null.
bool operator==(const ItemPicture& a, const ItemPicture& b) {
    return sameBytes(a.normal, b.normal) && sameBytes(a.doubled, b.doubled) &&
           sameBytes(a.original, b.original) && a.frame == b.frame;
}

// `origin` and `picturePath` take part, so swapping two items with the same texts and picture
// still gives a different state.
bool operator==(const EditedItem& a, const EditedItem& b) {
    return a.origin == b.origin && a.left == b.left && a.right == b.right &&
           a.explanation == b.explanation && a.explained == b.explained && a.picture == b.picture &&
           a.picturePath == b.picturePath;
}

// Order counts everywhere: `items` and `sparePictures` are compared element by element through the
// operators above, and `spares` through sameSlot. std::equal with both ranges first checks that
// the lengths are equal.
bool operator==(const TestState& a, const TestState& b) {
    return a.siteAddress == b.siteAddress && a.title == b.title && a.instruction == b.instruction &&
           sameLayout(a.layout, b.layout) && a.items == b.items &&
           a.unpairedOnLeft == b.unpairedOnLeft && a.unpaired == b.unpaired &&
           std::equal(a.spares.begin(), a.spares.end(), b.spares.begin(), b.spares.end(),
                      sameSlot) &&
           a.sparePictures == b.sparePictures;
}

namespace {

// `picture.normal` is dereferenced without a check, so callers pass only a picture whose empty()
// is false. A path already in the map is overwritten.
void addPicture(WrittenTest& written, const std::string& path, const ItemPicture& picture) {
    written.pictures[path] = *picture.normal;
    if (picture.doubled != nullptr) {
        written.pictures[content_set::doubleName(path)] = *picture.doubled;
    }
}

// The paths the state keeps from the file it was read from, and their 2x pictures' paths: a
// picture chosen here must not be written over one of them (an item moved from number 3 keeps
// "pictures/3.jpg").
std::set<std::string> keptPaths(const TestState& state) {
    std::set<std::string> kept;
    const auto keep = [&kept](const std::string& path) {
        if (!path.empty()) {
            kept.insert(path);
            kept.insert(content_set::doubleName(path));
        }
    };
    for (const EditedItem& item : state.items) {
        // An item without a picture keeps no path even when `picturePath` is set, so its old name
        // may go to a new picture.
        keep(item.picture.empty() ? std::string() : item.picturePath);
    }
    for (const content_set::Slot& spare : state.spares) {
        keep(spare.picture);
    }
    return kept;
}

// The candidates are "pictures/N.jpg", then "pictures/N-2.jpg", "pictures/N-3.jpg" and so on,
// until neither the candidate nor its 2x name is kept. For example, a new picture on item 3 while
// a moved item keeps "pictures/3.jpg" gets "pictures/3-2.jpg".
std::string newPicturePath(std::size_t number, const std::set<std::string>& kept) {
    const std::string base = "pictures/" + std::to_string(number);
    std::string path = base + ".jpg";
    for (int k = 2; kept.count(path) != 0 || kept.count(content_set::doubleName(path)) != 0; ++k) {
        path = base + "-" + std::to_string(k) + ".jpg";
    }
    return path;
}

}  // namespace

WrittenTest toContentSet(const TestState& state) {
    WrittenTest written;
    content_set::ContentSet& set = written.set;
    // The kept paths are gathered once before any item is written, so every new name avoids all of
    // the paths read from the file.
    const std::set<std::string> kept = keptPaths(state);
    set.siteAddress = state.siteAddress;
    set.title = state.title;
    set.instruction = state.instruction;
    set.layout = state.layout;
    // Item i is written as left[i], right[i] and itemSlots[i], and its number is i + 1.
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        const EditedItem& item = state.items[i];
        set.left.push_back(item.left);
        set.right.push_back(item.right);
        content_set::Slot slot;
        slot.explanation = item.explanation;
        slot.explained = item.explained;
        if (!item.picture.empty()) {
            // A path read from the file is reused as it is, so the name of an item's picture stays
            // the same through moves.
            slot.picture =
                !item.picturePath.empty() ? item.picturePath : newPicturePath(i + 1, kept);
            addPicture(written, slot.picture, item.picture);
        }
        set.itemSlots.push_back(std::move(slot));
    }
    // The items push one text onto each side, so appending the unpaired texts makes their side the
    // longer list, or leaves both equal when there are none.
    std::vector<std::string>& longer = state.unpairedOnLeft ? set.left : set.right;
    longer.insert(longer.end(), state.unpaired.begin(), state.unpaired.end());
    // The unpaired texts' numbers have empty slots; the spares follow them.
    if (!state.spares.empty()) {
        // Default slots are added up to the longer list's length so that the spares get numbers
        // after the last text. With 3 items and 2 unpaired texts on the right, the slots grow from
        // 3 to 5 and the spares become numbers 6 and 7. With no spares, there is one slot per
        // item.
        set.itemSlots.resize(longer.size());
        set.itemSlots.insert(set.itemSlots.end(), state.spares.begin(), state.spares.end());
    }
    // Only a spare that has both a path and picture bytes adds a picture file. The bound on both
    // sizes keeps a shorter `sparePictures` from being indexed past its end.
    for (std::size_t i = 0; i < state.spares.size() && i < state.sparePictures.size(); ++i) {
        if (!state.spares[i].picture.empty() && !state.sparePictures[i].empty()) {
            addPicture(written, state.spares[i].picture, state.sparePictures[i]);
        }
    }
    return written;
}

TestState fromOpenedTest(const content_set::OpenedTest& test) {
    const content_set::ContentSet& set = test.set;
    TestState state;
    state.siteAddress = set.siteAddress;
    state.title = set.title;
    state.instruction = set.instruction;
    state.layout = set.layout;
    // Only as many items as the shorter list has texts are made. The rest of the longer list
    // becomes the unpaired texts below.
    const std::size_t items = std::min(set.left.size(), set.right.size());
    for (std::size_t i = 0; i < items; ++i) {
        EditedItem item;
        // `origin` is the 1-based number the item had in the file, and it follows the item through
        // later moves.
        item.origin = static_cast<int>(i) + 1;
        item.left = set.left[i];
        item.right = set.right[i];
        // The file may hold fewer slots than items. An item beyond them keeps the default
        // explanation, flag and picture.
        if (i < set.itemSlots.size()) {
            const content_set::Slot& slot = set.itemSlots[i];
            item.explanation = slot.explanation;
            item.explained = slot.explained;
            if (!slot.picture.empty()) {
                const int number = static_cast<int>(i) + 1;
                item.picturePath = slot.picture;
                // The bytes are read by item number, while the path is kept as written so that
                // toContentSet can reuse it.
                item.picture.normal = pictureBytes(test, number, 1);
                item.picture.doubled = pictureBytes(test, number, 2);
            }
        }
        state.items.push_back(std::move(item));
    }
    // The unpaired texts are on the left only when the left list is strictly longer. With equal
    // lengths this is false and `unpaired` is empty.
    state.unpairedOnLeft = set.left.size() > items;
    const std::vector<std::string>& longer = state.unpairedOnLeft ? set.left : set.right;
    state.unpaired.assign(longer.begin() + static_cast<std::ptrdiff_t>(items), longer.end());
    if (set.itemSlots.size() > longer.size()) {
        // The spares are the slots past the longer list. With 4 left, 6 right and 8 slots, there
        // are 4 items, right[4] and right[5] are unpaired, and slots 6 and 7 are spares numbered 7
        // and 8.
        state.spares.assign(set.itemSlots.begin() + static_cast<std::ptrdiff_t>(longer.size()),
                            set.itemSlots.end());
    }
    for (std::size_t i = 0; i < state.spares.size(); ++i) {
        ItemPicture picture;
        if (!state.spares[i].picture.empty()) {
            // The number is the spare's position past the longer list, which matches where
            // toContentSet puts the spares back. `sparePictures` gets one entry per spare, empty
            // where the spare has no picture.
            const int number = static_cast<int>(longer.size() + i) + 1;
            picture.normal = pictureBytes(test, number, 1);
            picture.doubled = pictureBytes(test, number, 2);
        }
        state.sparePictures.push_back(std::move(picture));
    }
    return state;
}

}  // namespace editor
