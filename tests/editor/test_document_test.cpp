// SPDX-License-Identifier: GPL-3.0-or-later
// The edits of TestDocument one by one: the typing steps, the Edit menu's words, the bounds, and
// what an edit keeps of an item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "layout_limits.h"
#include "test_document.h"

namespace {

using editor::EditedItem;
using editor::Field;
using editor::ItemPicture;
using editor::TestDocument;
using editor::TestState;
using editor_testing::bytes;
using editor_testing::smallState;

// The three keystrokes "S", "Sm" and "Sma" form one step. endTyping closes it, so "Smal" is a
// second step, and two undos bring back "Small".
TEST(TestDocument, TypingInOneFieldIsOneStepUntilTheFieldIsLeft) {
    TestDocument document(smallState());
    document.setTitle("S");
    document.setTitle("Sm");
    document.setTitle("Sma");
    document.endTyping();
    document.setTitle("Smal");
    document.undo();
    EXPECT_EQ(document.state().title, "Sma");
    document.undo();
    EXPECT_EQ(document.state().title, "Small");
    EXPECT_FALSE(document.canUndo());
}

// A typing step belongs to one field of one item. Left of 0 ("a", "ab") is step one, left of 1
// ("c") is step two, and going back to left of 0 ("abd") starts step three, which is not joined to
// step one. Three undos reach the small state.
TEST(TestDocument, TypingInAnotherFieldOrItemStartsAStep) {
    TestDocument document(smallState());
    document.setLeft(0, "a");
    document.setLeft(0, "ab");
    document.setLeft(1, "c");
    document.setLeft(0, "abd");
    document.undo();
    EXPECT_EQ(document.state().items[0].left, "ab");
    EXPECT_EQ(document.state().items[1].left, "c");
    document.undo();
    EXPECT_EQ(document.state().items[1].left, "left 2");
    document.undo();
    EXPECT_EQ(document.state(), smallState());
    EXPECT_FALSE(document.canUndo());
}

// Both width changes (12000, then 12005) join into one step, but leftListWidth is a field of its
// own and makes a second step. The layout starts default-constructed, so two undos reach the small
// state.
TEST(TestDocument, TheLayoutsNumbersAreEachAFieldOfTheirOwn) {
    TestDocument document(smallState());
    content_set::Layout layout;
    layout.width = 12000;
    document.setLayout(layout);
    layout.width = 12005;
    document.setLayout(layout);
    layout.leftListWidth = 3600;
    document.setLayout(layout);
    document.undo();
    EXPECT_EQ(document.state().layout.width, 12005);
    EXPECT_EQ(document.state().layout.leftListWidth, content_set::Layout{}.leftListWidth);
    document.undo();
    EXPECT_EQ(document.state(), smallState());
}

// "AB" and then "A" again brings the open step back to the state before it, so that step is
// dropped. The closed "A" step stays, which is why undoText still names the title.
TEST(TestDocument, TypingBackToWhereItBeganLeavesNoStepAndClosesTheOneBefore) {
    TestDocument document(smallState());
    document.setTitle("A");
    document.endTyping();
    document.setTitle("AB");
    document.setTitle("A");
    EXPECT_EQ(document.undoText(), "Undo typing in the title");
    document.setTitle("AC");  // a step of its own, not joined to the closed "A"
    document.undo();
    EXPECT_EQ(document.state().title, "A");
    document.undo();
    EXPECT_EQ(document.state().title, "Small");
    EXPECT_FALSE(document.canUndo());
}

TEST(TestDocument, AnEditThatChangesNothingRecordsAndTellsNothing) {
    TestDocument document(smallState());
    int told = 0;
    document.setObserver([&told](const Field&) { ++told; });
    // Each call sets the value already held, and moveItem(1, 1) moves an item onto its own place.
    // So nothing is told, no undo step is made, and the document is not modified.
    document.setTitle("Small");
    document.setLeft(0, "left 1");
    document.setExplained(0, false);
    document.setPicture(0, ItemPicture{});
    document.setUnpaired({});
    document.setUnpairedOnLeft(false);
    document.setLayout(content_set::Layout{});
    document.moveItem(1, 1);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.modified());
}

// Indexes beyond the items, and an item more than the layout has numbers for, change nothing.
TEST(TestDocument, OutOfRangeEditsChangeNothing) {
    // The small state has 3 items, so index 3 is one past the last. When addItem adds nothing, it
    // returns the item count, 3 here.
    const std::vector<std::function<void(TestDocument&)>> edits = {
        [](TestDocument& d) { EXPECT_EQ(d.addItem(4), 3u); },
        [](TestDocument& d) { d.removeItem(3); },
        [](TestDocument& d) { d.moveItem(0, 3); },
        [](TestDocument& d) { d.moveItem(3, 0); },
        [](TestDocument& d) { d.setLeft(3, "x"); },
        [](TestDocument& d) { d.setRight(7, "x"); },
        [](TestDocument& d) { d.setExplanation(3, {"x"}); },
        [](TestDocument& d) { d.setExplained(3, true); },
        [](TestDocument& d) { d.setPicture(3, editor_testing::picture("jpeg")); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // A fresh document for each edit, so an edit that wrongly changed something cannot hide
        // behind another.
        TestDocument document(smallState());
        edits[i](document);
        EXPECT_EQ(document.state(), smallState()) << "edit " << i;
        EXPECT_FALSE(document.canUndo()) << "edit " << i;
    }
}

TEST(TestDocument, AFullTestTakesNoMoreItems) {
    TestDocument document(smallState());
    // Each add at the end returns its position, which equals the old count. Once the test is full,
    // adding at the front or the end returns the full count and leaves the state unchanged.
    const auto full = static_cast<std::size_t>(miv::layout::kItemSlots);
    while (document.state().items.size() < full) {
        const std::size_t count = document.state().items.size();
        EXPECT_EQ(document.addItem(count), count);
    }
    const TestState before = document.state();
    EXPECT_EQ(document.addItem(0), full);
    EXPECT_EQ(document.addItem(full), full);
    EXPECT_EQ(document.state(), before);
}

TEST(TestDocument, AddedItemIsEmptyAndStandsWhereAsked) {
    TestDocument document(smallState());
    // addItem returns the position of the new item, which equals a default EditedItem. The item
    // that stood at index 1 moves to index 2.
    EXPECT_EQ(document.addItem(1), 1u);
    ASSERT_EQ(document.state().items.size(), 4u);
    EXPECT_EQ(document.state().items[1], EditedItem{});
    EXPECT_EQ(document.state().items[2].left, "left 2");
}

// Switching explained on happens only when an item gets its first explanation line. Later lines
// keep the teacher's choice, and an empty list always switches it off, even after explained was
// set on.
TEST(TestDocument, TheFirstExplanationLineExplainsAndNoLinesDoNot) {
    TestDocument document(smallState());
    document.setExplanation(0, {"why"});
    EXPECT_TRUE(document.state().items[0].explained);
    document.setExplained(0, false);
    document.setExplanation(0, {"why", "because"});
    EXPECT_FALSE(document.state().items[0].explained) << "the teacher's choice stays";
    document.setExplanation(0, {});
    EXPECT_FALSE(document.state().items[0].explained);
    document.setExplained(0, true);
    document.setExplanation(0, {});
    EXPECT_FALSE(document.state().items[0].explained) << "no lines are nothing to explain";
}

// The move takes origin, picture, path and explanation with the item, the items in between shift
// up by one, and moving it back gives exactly the starting state.
TEST(TestDocument, AMovedItemKeepsItsOriginPictureAndPath) {
    TestState state = smallState();
    state.items[0].picture.normal = bytes("jpeg 1");
    state.items[0].picturePath = "pictures/1.jpg";
    state.items[0].explanation = {"line"};
    TestDocument document(state);
    document.moveItem(0, 2);
    const EditedItem& moved = document.state().items[2];
    EXPECT_EQ(moved.origin, 1);
    EXPECT_EQ(moved.left, "left 1");
    EXPECT_EQ(moved.picturePath, "pictures/1.jpg");
    EXPECT_EQ(moved.picture, state.items[0].picture);
    EXPECT_EQ(moved.explanation, state.items[0].explanation);
    EXPECT_EQ(document.state().items[0].left, "left 2");
    document.moveItem(2, 0);
    EXPECT_EQ(document.state(), state);
}

// The same bytes in a new shared pointer count as no change (canUndo stays false), so pictures are
// compared by their bytes. Different bytes drop the kept path, and an empty picture clears it. Two
// undos restore the picture and its path.
TEST(TestDocument, AnotherPictureDropsTheKeptPathAndTheSameOneChangesNothing) {
    TestState state = smallState();
    state.items[1].picture.normal = bytes("jpeg 2");
    state.items[1].picturePath = "pictures/two.jpg";
    TestDocument document(state);
    document.setPicture(1, editor_testing::picture("jpeg 2"));
    EXPECT_FALSE(document.canUndo());
    document.setPicture(1, editor_testing::picture("another"));
    EXPECT_EQ(document.state().items[1].picturePath, "");
    document.setPicture(1, ItemPicture{});
    EXPECT_TRUE(document.state().items[1].picture.empty());
    document.undo();
    document.undo();
    EXPECT_EQ(document.state(), state);
}

// Modified compares the current state with the saved one by value. After saving at "New", undo
// makes the document modified and redo clears it again.
TEST(TestDocument, ModifiedComparesWithTheSavedState) {
    TestDocument document(smallState());
    document.setTitle("New");
    EXPECT_TRUE(document.modified());
    document.undo();
    EXPECT_FALSE(document.modified());
    document.redo();
    document.markSaved();
    EXPECT_FALSE(document.modified());
    document.undo();
    EXPECT_TRUE(document.modified());
    document.redo();
    EXPECT_FALSE(document.modified());
}

// The observer hears the field of each change. Adding an item reports the whole-test field, and
// undo and redo of the explained switch each report that switch's field again.
TEST(TestDocument, TheObserverHearsTheFieldOfEachChange) {
    TestDocument document(smallState());
    std::vector<Field> told;
    document.setObserver([&told](const Field& field) { told.push_back(field); });
    document.setRight(2, "r");
    document.addItem(0);
    document.setExplained(1, true);
    document.undo();
    document.redo();
    const std::vector<Field> expected = {{Field::Kind::Right, 2},
                                         {Field::Kind::Test},
                                         {Field::Kind::Explained, 1},
                                         {Field::Kind::Explained, 1},
                                         {Field::Kind::Explained, 1}};
    EXPECT_EQ(told, expected);
}

// The Edit menu's words name the kind of each edit and, for an item's, its number.
TEST(TestDocument, UndoAndRedoTextsNameTheEdit) {
    // The item numbers in the words are 1-based; setLeft(1) names item 2, and addItem(3) names
    // item 4.
    struct Case {
        std::function<void(TestDocument&)> edit;
        std::string undo;
        std::string redo;
    };
    const std::vector<Case> cases = {
        {[](TestDocument& d) { d.setSiteAddress("x"); }, "Undo typing in the site address",
         "Redo typing in the site address"},
        {[](TestDocument& d) { d.setTitle("x"); }, "Undo typing in the title",
         "Redo typing in the title"},
        {[](TestDocument& d) { d.setInstruction({"x"}); }, "Undo typing in the instruction",
         "Redo typing in the instruction"},
        {[](TestDocument& d) { d.setLeft(1, "x"); }, "Undo typing in the left text of item 2",
         "Redo typing in the left text of item 2"},
        {[](TestDocument& d) { d.setRight(2, "x"); }, "Undo typing in the right text of item 3",
         "Redo typing in the right text of item 3"},
        {[](TestDocument& d) { d.setExplanation(0, {"x"}); },
         "Undo typing in the explanation of item 1", "Redo typing in the explanation of item 1"},
        {[](TestDocument& d) { d.setUnpaired({"x"}); }, "Undo typing in the unpaired texts",
         "Redo typing in the unpaired texts"},
        {[](TestDocument& d) { d.setUnpairedOnLeft(true); },
         "Undo the change of the unpaired texts' side",
         "Redo the change of the unpaired texts' side"},
        {[](TestDocument& d) { d.setExplained(2, true); }, "Undo the explanation switch of item 3",
         "Redo the explanation switch of item 3"},
        {[](TestDocument& d) { d.setPicture(0, editor_testing::picture("jpeg")); },
         "Undo the change of the picture of item 1", "Redo the change of the picture of item 1"},
        {[](TestDocument& d) {
             content_set::Layout layout;
             layout.width = 12000;
             d.setLayout(layout);
         },
         "Undo the change of the layout", "Redo the change of the layout"},
        {[](TestDocument& d) { d.addItem(3); }, "Undo adding item 4", "Redo adding item 4"},
        {[](TestDocument& d) { d.removeItem(1); }, "Undo removing item 2", "Redo removing item 2"},
        {[](TestDocument& d) { d.moveItem(0, 2); }, "Undo moving item 1", "Redo moving item 1"},
    };
    // There is no undo text before the edit and no redo text before the undo. After one undo, the
    // only step is redoable, so the undo text is empty again.
    for (const Case& c : cases) {
        TestDocument document(smallState());
        EXPECT_EQ(document.undoText(), "");
        c.edit(document);
        EXPECT_EQ(document.undoText(), c.undo);
        EXPECT_EQ(document.redoText(), "");
        document.undo();
        EXPECT_EQ(document.redoText(), c.redo);
        EXPECT_EQ(document.undoText(), "");
    }
}

TEST(TestDocument, TheHistoryKeepsTheLatestStepsOnly) {
    TestDocument document(smallState());
    // Every step is a closed title step. kMaxSteps + 5 of them overflow the history by 5.
    const std::size_t edits = TestDocument::kMaxSteps + 5;
    for (std::size_t i = 1; i <= edits; ++i) {
        document.setTitle("title " + std::to_string(i));
        // Without endTyping, all the titles would join into one typing step.
        document.endTyping();
    }
    std::size_t undone = 0;
    while (document.canUndo()) {
        document.undo();
        ++undone;
    }
    // With N standing for kMaxSteps, the last title is "title N+5", and N undos reach "title 5".
    // The small state has fallen out of the history, so the document stays modified.
    EXPECT_EQ(undone, TestDocument::kMaxSteps);
    EXPECT_EQ(document.state().title, "title 5");
    EXPECT_TRUE(document.modified());
}

}  // namespace
