// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's checks on the test being edited: each broken state's messages land at the field
// they are about; the tests of the source tree read into a state have none.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "content_writer.h"
#include "editor_fixture.h"

namespace {

using editor::CheckResult;
using editor::Field;
using editor::TestState;
using editor_testing::bytes;
using editor_testing::smallState;
using editor_testing::stateOf;
using Kind = Field::Kind;

// Reads a picture file of the plants content in the source tree as raw bytes. An empty read, such
// as from a missing file, is reported as a non-fatal failure naming the file, so the calling test
// goes on with empty bytes and can still report its own failures.
std::shared_ptr<const std::string> plantPicture(const std::string& name) {
    std::ifstream in(std::string(MIV_SOURCE_DIR) + "/content/plants/pictures/" + name,
                     std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    EXPECT_FALSE(read.str().empty()) << name;
    return bytes(read.str());
}

// Joins every message into one text, each on its own indented line as the printed field followed
// by the message text, so a failed expectation shows everything the checks said. A result with no
// messages gives an empty string.
std::string describe(const CheckResult& result) {
    std::string text;
    for (const editor::FieldMessage& message : result.messages) {
        std::ostringstream field;
        editor::PrintTo(message.field, &field);
        text += "\n  " + field.str() + " " + message.message;
    }
    return text;
}

// One row of the table in EachMessageLandsAtItsField: a name for failure output, a function that
// spoils a copy of the small state, and the single field that every message of that case must land
// at.
struct BrokenState {
    const char* name;
    std::function<void(TestState&)> breakIt;
    Field field;
};

// Every broken case starts from this small state, so it must itself check with no message at all
// and must open for trying, which openForTrying shows by returning non-null.
TEST(Checks, ASoundStateHasNoMessage) {
    const CheckResult result = editor::checkState(smallState());
    EXPECT_TRUE(result.messages.empty()) << describe(result);
    EXPECT_NE(editor::openForTrying(smallState()), nullptr);
}

// The built-in test's pictures are larger than the picture window's box: a warning at the
// picture, which does not stop the test.
TEST(Checks, APictureLargerThanItsBoxIsAWarningAtThePicture) {
    // Only the item at index 1 gets a picture, both its normal and its doubled bytes. The one
    // expected message is therefore a warning at that item's picture field, hasErrors stays false,
    // and trying still opens.
    TestState state = smallState();
    state.items[1].picture.normal = plantPicture("2.jpg");
    state.items[1].picture.doubled = plantPicture("2@2x.jpg");
    const CheckResult result = editor::checkState(state);
    EXPECT_FALSE(result.hasErrors()) << describe(result);
    ASSERT_EQ(result.messages.size(), 1u) << describe(result);
    EXPECT_TRUE(result.messages[0].warning);
    EXPECT_EQ(result.messages[0].field, (Field{Kind::Picture, 1}));
    EXPECT_NE(editor::openForTrying(state), nullptr);
}

TEST(Checks, EachMessageLandsAtItsField) {
    const std::vector<BrokenState> cases = {
        {"empty title", [](TestState& s) { s.title = ""; }, {Kind::Title}},
        {"blank site address", [](TestState& s) { s.siteAddress = "  "; }, {Kind::SiteAddress}},
        {"empty left text", [](TestState& s) { s.items[1].left = ""; }, {Kind::Left, 1}},
        {"repeated right text",
         [](TestState& s) { s.items[2].right = "right 1"; },
         {Kind::Right, 2}},
        {"control in the second instruction line",
         [](TestState& s) {
             s.instruction = {"Pair them.", "bell \x07"};
         },
         {Kind::Instruction, -1, 1}},
        {"control in an explanation line",
         [](TestState& s) {
             s.items[0].explanation = {"fine", "bad \x02", "fine too"};
         },
         {Kind::Explanation, 0, 1}},
        {"explained without lines",
         [](TestState& s) { s.items[2].explained = true; },
         {Kind::Explained, 2}},
        {"window too narrow", [](TestState& s) { s.layout.width = 5000; }, {Kind::Layout, -1, 0}},
        {"left list too narrow",
         [](TestState& s) { s.layout.leftListWidth = 100; },
         {Kind::Layout, -1, 2}},
        {"right list beyond the window",
         [](TestState& s) { s.layout.rightListWidth = 9000; },
         {Kind::Layout, -1, 4}},
        {"too many unpaired right texts",
         [](TestState& s) {
             s.unpaired = {"u 1", "u 2"};
         },
         {Kind::Unpaired, -1, 1}},
        {"empty unpaired left text",
         [](TestState& s) {
             s.unpairedOnLeft = true;
             s.unpaired = {""};
         },
         {Kind::Unpaired, -1, 0}},
        {"picture bytes that are no JPEG",
         [](TestState& s) { s.items[1].picture.normal = bytes("no picture at all"); },
         {Kind::Picture, 1}},
        {"2x picture bytes that are no JPEG",
         [](TestState& s) {
             // The normal picture is a real JPEG, so only the doubled bytes can raise the message,
             // and it still lands at the item's picture field.
             s.items[1].picture.normal = plantPicture("2.jpg");
             s.items[1].picture.doubled = bytes("no picture either");
         },
         {Kind::Picture, 1}},
        {"a spare's picture that is no JPEG",
         [](TestState& s) {
             content_set::Slot spare;
             spare.picture = "pictures/spare.jpg";
             s.spares = {content_set::Slot{}, spare};
             s.sparePictures = {editor::ItemPicture{}, editor_testing::picture("nothing")};
         },
         {Kind::Spare, -1, 1}},
        {"no item", [](TestState& s) { s.items.clear(); }, {Kind::Test}},
    };
    // Each case starts from a fresh small state, so breakages never add up. Every message, not
    // just the first, must land at the case's field and must not cite a place in "content.toml:".
    // Any error must also make openForTrying return null.
    for (const BrokenState& c : cases) {
        TestState state = smallState();
        c.breakIt(state);
        const CheckResult result = editor::checkState(state);
        EXPECT_TRUE(result.hasErrors()) << c.name << describe(result);
        EXPECT_FALSE(result.messages.empty()) << c.name;
        for (const editor::FieldMessage& message : result.messages) {
            EXPECT_EQ(message.field, c.field) << c.name << describe(result);
            EXPECT_EQ(message.message.find("content.toml:"), std::string::npos) << c.name;
        }
        EXPECT_EQ(editor::openForTrying(state), nullptr) << c.name;
    }
}

TEST(Checks, AMessageOfAMovedItemLandsWhereTheItemStandsNow) {
    // The emptied left text starts at index 0 and is swapped to index 2. The field then carries
    // index 2, while the message text says "item 3", the 1-based number of where the item stands
    // now.
    TestState state = smallState();
    state.items[0].left = "";
    std::swap(state.items[0], state.items[2]);
    const CheckResult result = editor::checkState(state);
    ASSERT_EQ(result.messages.size(), 1u) << describe(result);
    EXPECT_EQ(result.messages[0].field, (Field{Kind::Left, 2}));
    EXPECT_NE(result.messages[0].message.find("item 3"), std::string::npos)
        << result.messages[0].message;
}

// A picture chosen for an item is never written over the kept file of another: the checks would
// tell the teacher of a clash the teacher cannot see.
TEST(Checks, AChosenPictureIsNamedBesideAKeptOne) {
    // Item 0 keeps the path pictures/2.jpg but holds other bytes, and item 1 gets newly chosen
    // bytes with no path. Writing item 1's picture under pictures/2.jpg would clash with item 0's
    // kept file, so trying names it pictures/2-2.jpg instead.
    TestState state = smallState();
    state.items[0].picture.normal = plantPicture("3.jpg");
    state.items[0].picturePath = "pictures/2.jpg";
    state.items[1].picture.normal = plantPicture("2.jpg");
    const CheckResult result = editor::checkState(state);
    EXPECT_FALSE(result.hasErrors()) << describe(result);
    const auto tried = editor::openForTrying(state);
    ASSERT_NE(tried, nullptr);
    EXPECT_EQ(tried->set.itemSlots[1].picture, "pictures/2-2.jpg");
}

// A path the reader takes but the writer would refuse stops the saving: it is told before.
TEST(Checks, APicturePathTheWriterRefusesIsAnErrorOfTheTest) {
    // This path is read without complaint but has to raise an error. That error carries the empty
    // Field{}, which belongs to no single field, and its text must quote the file name.
    TestState state = smallState();
    state.items[0].picture.normal = plantPicture("1.jpg");
    state.items[0].picturePath = "pictures/first one.jpg";
    const CheckResult result = editor::checkState(state);
    EXPECT_TRUE(result.hasErrors()) << describe(result);
    // Other messages, such as warnings, may come before the error, so the first non-warning
    // message is searched for rather than taking messages[0].
    const auto error = std::find_if(result.messages.begin(), result.messages.end(),
                                    [](const editor::FieldMessage& m) { return !m.warning; });
    ASSERT_NE(error, result.messages.end());
    EXPECT_EQ(error->field, Field{});
    EXPECT_NE(error->message.find("first one.jpg"), std::string::npos) << error->message;
}

// Takes a path relative to MIV_SOURCE_DIR as its parameter.
class SourceTree : public ::testing::TestWithParam<const char*> {};

// The tests of the source tree, read as the editor reads them, check clean and read for trying as
// the same test.
TEST_P(SourceTree, ReadIntoAStateGivesNoError) {
    // Reads a test the way the editor does: openTest, then fromOpenedTest, then checkState. After
    // trying, sameContent and picturesOf must match the opened test, so the trip through the
    // editor's state loses nothing.
    const std::string path = std::string(MIV_SOURCE_DIR) + "/" + GetParam();
    const content_set::OpenResult opened = content_set::openTest(path);
    ASSERT_TRUE(opened.test.has_value());
    const TestState state = editor::fromOpenedTest(*opened.test);
    const CheckResult result = editor::checkState(state);
    EXPECT_FALSE(result.hasErrors()) << describe(result);
    const auto tried = editor::openForTrying(state);
    ASSERT_NE(tried, nullptr);
    EXPECT_TRUE(content_writer::sameContent(tried->set, opened.test->set));
    EXPECT_EQ(content_writer::picturesOf(*tried), content_writer::picturesOf(*opened.test));
}

// The suite runs once for each listed path.
INSTANTIATE_TEST_SUITE_P(Tests, SourceTree, ::testing::Values("content/plants", "examples/trees"));

}  // namespace
