// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_document.h"

#include <utility>

#include "i18n.h"
#include "layout_limits.h"

namespace editor {
namespace {

using miv::i18n::tr;

// The layout's number that changed (Field::Layout's line), or -1 when none or several did.
int changedLayoutLine(const content_set::Layout& a, const content_set::Layout& b) {
    // The order matches Field::Layout's line numbers, so the index of the one differing entry is
    // the line to report.
    const int before[] = {a.width, a.leftListLeft, a.leftListWidth, a.rightListLeft,
                          a.rightListWidth};
    const int after[] = {b.width, b.leftListLeft, b.leftListWidth, b.rightListLeft,
                         b.rightListWidth};
    int line = -1;
    for (int i = 0; i < 5; ++i) {
        if (before[i] != after[i]) {
            // A second difference: the change is reported as being about the layout as a whole.
            if (line != -1) {
                return -1;
            }
            line = i;
        }
    }
    return line;
}

std::string itemNumber(std::size_t index) {
    // Items are shown counted from 1: index 0 is item 1.
    return std::to_string(index + 1);
}

}  // namespace

// state_ is declared before saved_, so saved_ copies the state already moved in; a document just
// opened is not modified.
TestDocument::TestDocument(TestState state) : state_(std::move(state)), saved_(state_) {}

void TestDocument::setObserver(std::function<void(const Field&)> observer) {
    observer_ = std::move(observer);
}

void TestDocument::tell(const Field& field) const {
    if (observer_) {
        observer_(field);
    }
}

// Every edit goes through here. A state is copied whole for each step: its texts are small and
// its pictures shared, and a copy restores exactly whatever the edit touched.
void TestDocument::edit(const Field& field, Action action, std::size_t item,
                        const std::function<void(TestState&)>& change) {
    // The change runs on a copy; when the copy equals the state, nothing is recorded, the redo
    // list stays and the observer is not told.
    TestState next = state_;
    change(next);
    if (next == state_) {
        return;
    }
    // Layout edits count as typing, so changing one layout number over several edits joins one
    // step.
    const bool typing = action == Action::Typing || action == Action::Layout;
    // Joins only while the typing step is open and the last step was typing in the same field; for
    // the layout the field carries the changed line, so changing another number starts a new step.
    const bool joins = typing && typingOpen_ && !undo_.empty() && undo_.back().typing &&
                       undo_.back().field == field;
    if (!joins) {
        // The step keeps the state before this edit; state_ is moved out here and reassigned
        // below.
        undo_.push_back({std::move(state_), field, typing, action, item});
        // Each step holds a whole state: the bound keeps a long session's memory bounded, and a
        // thousand steps back is further than a teacher undoes.
        if (undo_.size() > kMaxSteps) {
            // Drops the oldest step: at 1001 steps the first one goes.
            undo_.erase(undo_.begin());
        }
    }
    state_ = std::move(next);
    // Any new edit discards the redo list, since the states on it no longer follow from this one.
    redo_.clear();
    typingOpen_ = typing;
    // Typing that came back to where it began (a letter typed and erased) leaves no step.
    if (joins && undo_.back().before == state_) {
        undo_.pop_back();
        typingOpen_ = false;  // the step before it is closed, whatever field it was in
    }
    tell(field);
}

void TestDocument::type(const Field& field, const std::function<void(TestState&)>& change) {
    edit(field, Action::Typing, 0, change);
}

void TestDocument::setSiteAddress(const std::string& text) {
    type({Field::Kind::SiteAddress}, [&](TestState& s) { s.siteAddress = text; });
}

void TestDocument::setTitle(const std::string& text) {
    type({Field::Kind::Title}, [&](TestState& s) { s.title = text; });
}

void TestDocument::setInstruction(const std::vector<std::string>& lines) {
    type({Field::Kind::Instruction}, [&](TestState& s) { s.instruction = lines; });
}

void TestDocument::setLayout(const content_set::Layout& layout) {
    // The field names the one layout number that changed, or line -1 when several changed at once.
    edit({Field::Kind::Layout, -1, changedLayoutLine(state_.layout, layout)}, Action::Layout, 0,
         [&](TestState& s) { s.layout = layout; });
}

std::size_t TestDocument::addItem(std::size_t at) {
    const std::size_t count = state_.items.size();
    // AT may equal the count, which appends; a test with kItemSlots items takes no more.
    if (at > count || count >= static_cast<std::size_t>(miv::layout::kItemSlots)) {
        return count;
    }
    edit({Field::Kind::Test}, Action::AddItem, at, [&](TestState& s) {
        s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(at), EditedItem{});
    });
    return at;
}

void TestDocument::removeItem(std::size_t index) {
    if (index >= state_.items.size()) {
        return;
    }
    edit({Field::Kind::Test}, Action::RemoveItem, index, [&](TestState& s) {
        s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

void TestDocument::moveItem(std::size_t from, std::size_t to) {
    const std::size_t count = state_.items.size();
    // from == to would change nothing, so it is refused before any copy is made.
    if (from >= count || to >= count || from == to) {
        return;
    }
    edit({Field::Kind::Test}, Action::MoveItem, from, [&](TestState& s) {
        // Erasing first and then inserting at TO leaves the item at index TO of the final list:
        // moving 0 to 2 in A, B, C gives B, C, A.
        EditedItem item = std::move(s.items[from]);
        s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(from));
        s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
    });
}

void TestDocument::setLeft(std::size_t index, const std::string& text) {
    if (index < state_.items.size()) {
        type({Field::Kind::Left, static_cast<int>(index)},
             [&](TestState& s) { s.items[index].left = text; });
    }
}

void TestDocument::setRight(std::size_t index, const std::string& text) {
    if (index < state_.items.size()) {
        type({Field::Kind::Right, static_cast<int>(index)},
             [&](TestState& s) { s.items[index].right = text; });
    }
}

void TestDocument::setExplanation(std::size_t index, const std::vector<std::string>& lines) {
    if (index >= state_.items.size()) {
        return;
    }
    type({Field::Kind::Explanation, static_cast<int>(index)}, [&](TestState& s) {
        EditedItem& item = s.items[index];
        // Only the first lines given to an item without lines set explained; later typing keeps a
        // switched-off item off, while clearing every line always turns it off.
        if (item.explanation.empty() && !lines.empty()) {
            item.explained = true;
        } else if (lines.empty()) {
            item.explained = false;
        }
        item.explanation = lines;
    });
}

void TestDocument::setExplained(std::size_t index, bool explained) {
    if (index < state_.items.size()) {
        edit({Field::Kind::Explained, static_cast<int>(index)}, Action::Explained, index,
             [&](TestState& s) { s.items[index].explained = explained; });
    }
}

void TestDocument::setPicture(std::size_t index, const ItemPicture& picture) {
    // The same picture again is no change: it keeps its path.
    if (index < state_.items.size() && !(state_.items[index].picture == picture)) {
        edit({Field::Kind::Picture, static_cast<int>(index)}, Action::Picture, index,
             [&](TestState& s) {
                 EditedItem& item = s.items[index];
                 // An empty picture is stored as a default ItemPicture.
                 item.picture = picture.empty() ? ItemPicture{} : picture;
                 item.picturePath.clear();
             });
    }
}

void TestDocument::setUnpaired(const std::vector<std::string>& texts) {
    type({Field::Kind::Unpaired}, [&](TestState& s) { s.unpaired = texts; });
}

void TestDocument::setUnpairedOnLeft(bool onLeft) {
    // Not typing: each switch of side is a step of its own.
    edit({Field::Kind::Unpaired}, Action::UnpairedSide, 0,
         [&](TestState& s) { s.unpairedOnLeft = onLeft; });
}

void TestDocument::endTyping() {
    // The next typing edit starts a new step, even in the same field.
    typingOpen_ = false;
}

bool TestDocument::canUndo() const {
    return !undo_.empty();
}

bool TestDocument::canRedo() const {
    return !redo_.empty();
}

// Takes the latest step of FROM back or again: its state becomes the document's, and the one it
// replaces goes with the step to TO.
void TestDocument::shift(std::vector<Step>& from, std::vector<Step>& to) {
    if (from.empty()) {
        return;
    }
    Step step = std::move(from.back());
    from.pop_back();
    // The swap puts the step's state into the document and keeps the replaced state in the step,
    // so the same step can be shifted back: undo then redo returns to the state before the undo.
    std::swap(step.before, state_);
    to.push_back(std::move(step));
    // Closed so that typing after an undo or redo never joins a step across it.
    typingOpen_ = false;
    tell(to.back().field);
}

void TestDocument::undo() {
    shift(undo_, redo_);
}

void TestDocument::redo() {
    shift(redo_, undo_);
}

std::string TestDocument::describe(const Step& step) {
    // step.item is set only by item actions; for the others it is 0 and only typing's field item
    // is used below.
    const std::string item = itemNumber(step.item);
    switch (step.action) {
        case Action::Layout:
            return tr("the change of the layout");
        case Action::Explained:
            return tr("the explanation switch of item {1}", {item});
        case Action::Picture:
            return tr("the change of the picture of item {1}", {item});
        case Action::UnpairedSide:
            return tr("the change of the unpaired texts' side");
        case Action::AddItem:
            return tr("adding item {1}", {item});
        case Action::RemoveItem:
            return tr("removing item {1}", {item});
        case Action::MoveItem:
            return tr("moving item {1}", {item});
        case Action::Typing:
            break;
    }
    // For a field with no item (item -1), the cast wraps and the number goes unused: only the
    // item-field cases read it.
    const std::string number = itemNumber(static_cast<std::size_t>(step.field.item));
    switch (step.field.kind) {
        case Field::Kind::SiteAddress:
            return tr("typing in the site address");
        case Field::Kind::Title:
            return tr("typing in the title");
        case Field::Kind::Instruction:
            return tr("typing in the instruction");
        case Field::Kind::Left:
            return tr("typing in the left text of item {1}", {number});
        case Field::Kind::Right:
            return tr("typing in the right text of item {1}", {number});
        case Field::Kind::Explanation:
            return tr("typing in the explanation of item {1}", {number});
        case Field::Kind::Unpaired:
            return tr("typing in the unpaired texts");
        default:
            return tr("typing");
    }
}

std::string TestDocument::undoText() const {
    return undo_.empty() ? std::string() : tr("Undo {1}", {describe(undo_.back())});
}

std::string TestDocument::redoText() const {
    return redo_.empty() ? std::string() : tr("Redo {1}", {describe(redo_.back())});
}

bool TestDocument::modified() const {
    // Compares whole states rather than counting steps, so redoing past the saved state makes the
    // test modified again.
    return state_ != saved_;
}

void TestDocument::markSaved() {
    // Also closes typing, so the next keystroke after a save starts a new step.
    saved_ = state_;
    typingOpen_ = false;
}

}  // namespace editor
