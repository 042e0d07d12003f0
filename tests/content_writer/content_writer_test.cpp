// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content_reader/reader.h"
#include "content_writer.h"

namespace {

namespace fs = std::filesystem;
using content_set::ContentSet;
using content_set::openTest;

// Reads the whole file as bytes, so the comparison below sees every difference, line endings
// included.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ContentWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folders, and the remove_all clears what a killed earlier run left behind.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        scratch_ =
            fs::temp_directory_path() / ("miv-writer-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    // Runs even when the test fails, so scratch folders do not pile up in the temporary directory.
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_;
};

// Each sound set of the source tree, read, written and read again, is the same set with the same
// pictures; written again, it gives the same bytes.
class RoundTrip : public ContentWriter, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTrip, WrittenFolderReadsBackEqualAndWritesTheSameBytes) {
    const auto original = openTest(std::string(MIV_SOURCE_DIR) + "/" + GetParam());
    ASSERT_TRUE(original.test);
    // Taken once from the source set and compared with the pictures found after the folder has
    // been written and read again.
    const content_writer::PictureFiles pictures = content_writer::picturesOf(*original.test);

    const fs::path first = scratch_ / "first";
    // An empty list of problems means the folder was written.
    ASSERT_EQ(content_writer::writeTestFolder(first, original.test->set, pictures),
              std::vector<std::string>{});
    const auto again = openTest(first.string());
    ASSERT_TRUE(again.test) << (again.problems.empty() ? "" : again.problems[0].message);
    EXPECT_TRUE(content_writer::sameContent(original.test->set, again.test->set));
    EXPECT_EQ(content_writer::picturesOf(*again.test), pictures);

    const fs::path second = scratch_ / "second";
    // Writing the set that was read back must give the same content.toml bytes, so any text the
    // writer emits reads back unchanged.
    ASSERT_EQ(content_writer::writeTestFolder(second, again.test->set,
                                              content_writer::picturesOf(*again.test)),
              std::vector<std::string>{});
    EXPECT_EQ(readFile(second / "content.toml"), readFile(first / "content.toml"));
}

INSTANTIATE_TEST_SUITE_P(SoundSets, RoundTrip,
                         ::testing::Values("content/plants", "examples/trees"));

TEST_F(ContentWriter, TextsWithQuotesBackslashesAndControlsStayValidToml) {
    ContentSet set;
    set.siteAddress = "a";
    set.title = "\"quoted\" \\ back";
    // Left and right texts pair by index, so the third right text has no left text and must land
    // under [unpaired].
    set.instruction = {"line ", " two"};
    set.left = {"x\ty", "b"};
    set.right = {"1", "2", "3"};
    set.itemSlots.resize(2);
    const std::string toml = content_writer::contentToml(set);
    EXPECT_NE(toml.find(R"(title = "\"quoted\" \\ back")"), std::string::npos) << toml;
    EXPECT_NE(toml.find(R"(left = "x\u0009y")"), std::string::npos) << toml;
    EXPECT_NE(toml.find("[unpaired]\nright = [\"3\"]"), std::string::npos) << toml;
}

// The line map names, for every line, the key it writes and the item number of the table it is
// in, as the text itself shows them.
TEST_P(RoundTrip, EveryLineIsMappedToTheKeyAndItemItWrites) {
    using Part = content_writer::WrittenLine::Part;
    const auto opened = openTest(std::string(MIV_SOURCE_DIR) + "/" + GetParam());
    ASSERT_TRUE(opened.test);
    const content_writer::MappedToml mapped = content_writer::contentTomlMapped(opened.test->set);
    // The mapped text must match contentToml exactly, so the map describes what is actually
    // written.
    EXPECT_EQ(mapped.text, content_writer::contentToml(opened.test->set));
    std::istringstream text(mapped.text);
    std::string line;
    std::size_t index = 0;
    int number = 0;         // of the [[item]] or [[spare]] above
    bool unpaired = false;  // below [unpaired]
    // The start of a line decides its part; lines starting with none of these prefixes are checked
    // only as list entries below.
    const std::pair<const char*, Part> keys[] = {
        {"left = ", Part::Left},
        {"right = ", Part::Right},
        {"picture = ", Part::Picture},
        {"explained = ", Part::Explained},
        {"explanation = ", Part::Explanation},
        {"title = ", Part::Title},
        {"site_address = ", Part::SiteAddress},
    };
    while (std::getline(text, line)) {
        // Stops the test before indexing past the map when the text has more lines than the map.
        ASSERT_LT(index, mapped.lines.size());
        const content_writer::WrittenLine& what = mapped.lines[index++];
        if (line.rfind("[[", 0) == 0) {
            // The item number follows '#' on a table header line; std::stoi skips the blanks, so
            // "# 3" gives 3.
            number = std::stoi(line.substr(line.find('#') + 1));
            unpaired = false;
            EXPECT_EQ(what.part, Part::None) << line;
            continue;
        }
        if (line.rfind("[", 0) == 0) {
            // Any other single-bracket table, such as [program] or [layout], ends the unpaired
            // part.
            unpaired = line == "[unpaired]";
            EXPECT_EQ(what.part, Part::None) << line;
            continue;
        }
        // Every non-blank line below [unpaired] belongs to the unpaired texts, whatever key it
        // starts with, so this test comes before the key loop.
        if (unpaired && !line.empty()) {
            EXPECT_EQ(what.part, Part::Unpaired) << line;
            continue;
        }
        for (const auto& [key, part] : keys) {
            if (line.rfind(key, 0) == 0) {
                EXPECT_EQ(what.part, part) << line;
                const bool itemKey = part != Part::Title && part != Part::SiteAddress;
                // Item keys carry the number of the table above them; title and site_address carry
                // 0.
                EXPECT_EQ(what.number, itemKey ? number : 0) << line;
            }
        }
        // Indented quoted lines are list entries written one per line, and each must name its
        // entry index.
        if (line.rfind("    \"", 0) == 0) {
            EXPECT_GE(what.entry, 0) << line;
        }
    }
    // Every map entry must have been used, so the map and the text have the same number of lines.
    EXPECT_EQ(index, mapped.lines.size());
}

TEST_F(ContentWriter, RefusesAFolderThatHoldsSomethingAndChangesNothing) {
    const auto original = openTest(std::string(MIV_SOURCE_DIR) + "/examples/trees");
    ASSERT_TRUE(original.test);
    const fs::path taken = scratch_ / "taken";
    fs::create_directories(taken);
    std::ofstream(taken / "notes.txt") << "mine";
    // No pictures are passed, since the refusal must come before anything is written.
    const auto problems = content_writer::writeTestFolder(taken, original.test->set, {});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("is not empty"), std::string::npos) << problems[0];
    EXPECT_EQ(readFile(taken / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(taken / "content.toml"));

    // An empty folder takes the test, a file of that name does not, nor a missing parent.
    const fs::path empty = scratch_ / "empty";
    fs::create_directories(empty);
    EXPECT_EQ(content_writer::writeTestFolder(empty, original.test->set, {}),
              std::vector<std::string>{});
    EXPECT_TRUE(fs::is_regular_file(empty / "content.toml"));
    EXPECT_NE(content_writer::checkTestFolder((taken / "notes.txt").string()), "");
    EXPECT_NE(content_writer::checkTestFolder((scratch_ / "no" / "such").string()), "");
    // Nothing of the temporary folders is left beside them.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch_)) {
        ++entries;
    }
    // Only "taken" and "empty" may be here; a temporary folder left by either write would raise
    // the count.
    EXPECT_EQ(entries, 2);
}

TEST_F(ContentWriter, RefusesPicturesItCannotPlaceSafely) {
    ContentSet set;
    set.siteAddress = "a";
    set.title = "t";
    set.instruction = {"i"};
    set.left = {"a", "b"};
    set.right = {"1"};
    set.itemSlots.resize(2);
    set.itemSlots[0].picture = "../outside.jpg";
    // With two left texts and one right text, slot 1 belongs to the unpaired left text "b".
    set.itemSlots[1].picture = "pictures/2.jpg";  // the unpaired left text's slot
    const auto problems = content_writer::writeTestFolder(scratch_ / "t", set, {});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("\"../outside.jpg\" is not a file name"), std::string::npos);
    EXPECT_NE(problems[1].find("unpaired text"), std::string::npos);
    // Both problems are reported and the folder is never created, so the checks run before
    // anything is written.
    EXPECT_FALSE(fs::exists(scratch_ / "t"));
}

}  // namespace
