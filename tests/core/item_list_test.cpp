/*
 * Checks ItemList: reads outside the list, sorted insertion, how the selected index follows its
 * entry through insertions and removals, when the click handler runs, and what the observer hears.
 * The handler runs only when setListIndex changes the selection to an index inside the list, and
 * it runs before setListIndex returns. That is why two lists can mirror each other's selection
 * without recursing forever.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/item_list.h"

namespace miv {
namespace {

std::vector<std::string> texts(const ItemList& list) {
    return list.items();
}

TEST(ItemList, ReadingOutsideTheListGivesTheEmptyText) {
    ItemList list;
    // An empty list also answers index 0 with the empty text.
    EXPECT_EQ(list.item(0), "");
    list.addItem("a");
    EXPECT_EQ(list.item(0), "a");
    EXPECT_EQ(list.item(1), "");
    EXPECT_EQ(list.item(-1), "");
}

TEST(ItemList, SortedListInsertsAtTheAlphabeticalPlaceWithTheEmptyTextFirst) {
    ItemList list(true);
    // The empty text sorts before every other text, and Cyrillic texts follow alphabetical order.
    for (const char* text : {"Черен глог", "Алое, сабур", "Божур", "", "Бучиниш", "Босилек"}) {
        list.addItem(text);
    }
    EXPECT_EQ(texts(list), (std::vector<std::string>{"", "Алое, сабур", "Божур", "Босилек",
                                                     "Бучиниш", "Черен глог"}));

    ItemList latin(true);
    // Latin texts compare without regard to case, so "aloe" falls between "Aconitum" and
    // "Paeonia". A text sorts before a longer text that begins with it.
    for (const char* text : {"Paeonia", "aloe", "Aconitum", "Trifolium pratense ", "Trifolium"}) {
        latin.addItem(text);
    }
    EXPECT_EQ(texts(latin), (std::vector<std::string>{"Aconitum", "aloe", "Paeonia", "Trifolium",
                                                      "Trifolium pratense "}));
}

TEST(ItemList, UnsortedListAppends) {
    ItemList list;
    list.addItem("b");
    list.addItem("a");
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "a"}));
}

TEST(ItemList, SelectionFollowsItsEntryAndIsClearedWhenItLeaves) {
    ItemList list(true);
    for (const char* text : {"b", "d", "f"}) {
        list.addItem(text);
    }
    list.setListIndex(1);  // "d"
    // "a" goes in before "d", so the selection moves from 1 to 2 and stays on "d".
    list.addItem("a");
    EXPECT_EQ(list.listIndex(), 2);
    // "z" goes after "d", so the index does not change.
    list.addItem("z");
    EXPECT_EQ(list.listIndex(), 2);
    // Removing "a" ahead of the selection moves it back to 1.
    list.removeItem(0);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(list.item(list.listIndex()), "d");
    // Removing the selected entry itself clears the selection to -1.
    list.removeItem(1);
    EXPECT_EQ(list.listIndex(), -1);

    list.setListIndex(0);
    list.clear();
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.count(), 0);
}

TEST(ItemList, OnlyAChangedSelectionRunsTheClickHandler) {
    ItemList list;
    int clicks = 0;
    list.setClickHandler([&] { ++clicks; });
    list.addItem("a");
    list.addItem("b");
    // Adding, editing and removing entries never run the handler, even when entries move.
    list.setItem(0, "c");
    list.removeItem(1);
    list.addItem("d");
    EXPECT_EQ(clicks, 0);

    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    list.setListIndex(5);   // outside the list: nothing
    list.setListIndex(-2);  // likewise
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.listIndex(), 1);
    // clear resets the selection to -1 without running the handler.
    list.clear();
    EXPECT_EQ(clicks, 1);
}

// Two lists that mirror each other's selection, as a visible list and its hidden number list do:
// setting one runs its handler once, which sets the other, whose handler sets the first again to
// the value it already has, and the chain ends.
TEST(ItemList, MirroredSelectionsRunEachHandlerOnceAndEnd) {
    ItemList visible(true);
    ItemList hidden;
    int visibleClicks = 0;
    int hiddenClicks = 0;
    // -2 marks "not yet set", apart from the -1 of no selection.
    int16 seenInsideHandler = -2;
    visible.setClickHandler([&] {
        ++visibleClicks;
        hidden.setListIndex(visible.listIndex());
        seenInsideHandler = hidden.listIndex();
    });
    hidden.setClickHandler([&] {
        ++hiddenClicks;
        visible.setListIndex(hidden.listIndex());
    });
    for (const char* text : {"a", "b", "c"}) {
        visible.addItem(text);
        hidden.addItem(text);
    }
    // Going from -1 to 2 counts as a change for both lists.
    visible.setListIndex(2);
    EXPECT_EQ(visibleClicks, 1);
    EXPECT_EQ(hiddenClicks, 1);
    EXPECT_EQ(seenInsideHandler, 2);  // the handler ran before setListIndex returned
}

TEST(ItemList, ObserverHearsWhereEntriesChange) {
    ItemList list(true);
    std::vector<std::pair<Change::Kind, int>> heard;
    list.setObserver([&](const Change& c) { heard.emplace_back(c.kind, c.position); });
    list.addItem("b");
    list.addItem("a");
    list.setListIndex(1);
    list.removeItem(0);
    // Both insertions are heard at position 0, because "a" sorts before "b". The Selection change
    // is heard with position -1 although index 1 was chosen. The removal's shift of the selection
    // from 1 to 0 is not heard as a Selection change.
    const std::vector<std::pair<Change::Kind, int>> expected{{Change::Kind::Inserted, 0},
                                                             {Change::Kind::Inserted, 0},
                                                             {Change::Kind::Selection, -1},
                                                             {Change::Kind::Removed, 0}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace miv
