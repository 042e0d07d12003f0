/*
 * Checks the two choice controls: a learner's action (userMoved, userSelect) runs the click
 * handler, while the program's setters (setValue, setSelected) change the value without running
 * it. The slider keeps values within 0 to 255, and the option group keeps at most one button
 * selected, with -1 meaning none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/option_group.h"
#include "controls/slider.h"

namespace miv {
namespace {

// The handler reads value() when it runs, so seen records the value after each move; setValue(90)
// adds nothing to seen.
TEST(Slider, LearnersMoveRunsTheHandlerOnceAndTheProgramsSetRunsNothing) {
    Slider slider;
    std::vector<int> seen;
    slider.setClickHandler([&] { seen.push_back(slider.value()); });
    slider.userMoved(40);
    slider.userMoved(40);  // a move that ends where it started is still a move
    slider.setValue(90);
    EXPECT_EQ(slider.value(), 90);
    slider.userMoved(91);
    EXPECT_EQ(seen, (std::vector<int>{40, 40, 91}));
}

// One slider is reused across all the cases, so each expectation follows from the value set just
// before it: -1 gives 0, and 256 or 100000 give 255.
TEST(Slider, ValuesStayWithinTheRange) {
    Slider slider;
    for (auto [set, kept] : {std::pair{-1, 0}, std::pair{256, 255}, std::pair{255, 255},
                             std::pair{0, 0}, std::pair{100000, 255}}) {
        slider.setValue(set);
        EXPECT_EQ(slider.value(), kept) << set;
    }
}

class OptionGroupTest : public ::testing::Test {
  protected:
    // Each handler captures its own index, so clicked lists which of the four buttons the learner
    // chose, in order.
    OptionGroupTest() {
        for (int i = 0; i < 4; ++i) {
            group[i].setClickHandler([this, i] { clicked.push_back(i); });
        }
    }
    std::vector<bool> marks() const {
        return {group[0].selected(), group[1].selected(), group[2].selected(), group[3].selected()};
    }
    OptionGroup<4> group;
    std::vector<int> clicked;
};

// setSelected(true) on button 0 and later on button 1 moves the selection silently, while both
// userSelect calls on button 2 run its handler, so clicked ends as {2, 2}.
TEST_F(OptionGroupTest, SelectingOneClearsTheOthersAndOnlyTheLearnerRunsTheHandler) {
    EXPECT_EQ(group.selectedIndex(), -1);
    group[0].setSelected(true);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false}));
    group[2].userSelect();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    group[2].userSelect();  // the learner picks the selected one again
    group[1].setSelected(true);
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_EQ(clicked, (std::vector<int>{2, 2}));
    // Clearing the selected button leaves none selected.
    group[1].setSelected(false);
    EXPECT_EQ(group.selectedIndex(), -1);
}

// A hidden button ignores userSelect: nothing is selected and no handler runs.
TEST_F(OptionGroupTest, AHiddenButtonCannotBeSelectedByTheLearner) {
    group[3].setVisible(false);
    group[3].userSelect();
    EXPECT_EQ(group.selectedIndex(), -1);
    EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace miv
