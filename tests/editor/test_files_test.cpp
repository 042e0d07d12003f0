// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content_reader/archive_module.h"
#include "content_writer.h"

namespace {

namespace fs = std::filesystem;
using editor::OpenedForEditing;
using editor::WrittenFrom;

// Reads the whole file as raw bytes, with no newline translation; a file that cannot be opened
// reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's contents with exactly these bytes, truncating whatever was there before.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The comment lines of a content.toml, in order.
std::vector<std::string> commentLines(const std::string& text) {
    // Splits on '\n' and keeps each line whose first character after spaces and tabs is '#', with
    // that indentation dropped so an indented comment still compares equal. For example, "  # a\nx
    // = 1\n#b" gives {"# a", "#b"}. Blank lines have no non-blank character and are skipped. A
    // '\r' before the newline stays part of the line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line with no newline ends at the end of the text.
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '#') {
            lines.push_back(line.substr(first));
        }
        // Steps past the newline; after the last line start exceeds the size, which ends the loop.
        start = end + 1;
    }
    return lines;
}

// The packed tests' module is the one built beside the program.
class ArchiveModuleInTheBuild : public ::testing::Environment {
  public:
    // Runs once before any test, so every packed .miv opened below finds its archive module in the
    // build tree.
    void SetUp() override { content_set::setArchiveModuleFolder(MIV_BUILD_TOP); }
};
// Holding the result in a namespace-scope constant makes the registration run during static
// initialisation, before the tests start; gtest owns the environment from then on.
const ::testing::Environment* const kModule =
    ::testing::AddGlobalTestEnvironment(new ArchiveModuleInTheBuild);

// A failed open records a non-fatal failure naming the path and yields a default ContentSet, so
// the comparison that uses it still runs and then fails.
content_set::ContentSet setAt(const fs::path& path) {
    const content_set::OpenResult opened = content_set::openTest(path.string());
    EXPECT_TRUE(opened.test) << path;
    return opened.test ? opened.test->set : content_set::ContentSet{};
}

// Bundles the text, state and path the editor read, for the save calls to use as what the test was
// written from. It dereferences state, so callers must have checked it first.
WrittenFrom writtenFrom(const OpenedForEditing& opened) {
    return {opened.contentText, *opened.state, opened.path};
}

class TestFiles : public ::testing::Test {
  protected:
    // The pid together with a hash of the test name keeps concurrent runs and different tests in
    // separate folders. remove_all first clears anything left behind by an earlier process that
    // had the same pid.
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        scratch_ = fs::temp_directory_path() / ("miv-editor-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(std::hash<std::string>{}(name)));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_;
};

// Every test of the repository and every test file the build packs: the source folder, whose
// content.toml every form of the test holds byte for byte.
struct Source {
    // What is opened: the folder itself, its content.toml, or the packed .miv.
    fs::path path;
    // The source folder whose content.toml every form must reproduce.
    fs::path folder;
};
// Lets gtest name a failing parameter by its path instead of dumping raw bytes.
void PrintTo(const Source& source, std::ostream* out) {
    *out << source.path;
}

// Gives three forms for each of the two folders, six in all. For plants these are the folder,
// plants/content.toml and plants.miv in MIV_TEST_FILES_DIR, and each form points back to the same
// source folder.
std::vector<Source> sources() {
    const fs::path root = MIV_SOURCE_DIR;
    std::vector<Source> found;
    for (const fs::path& folder : {root / "content/plants", root / "examples/trees"}) {
        found.push_back({folder, folder});
        found.push_back({folder / "content.toml", folder});
        found.push_back(
            {fs::path(MIV_TEST_FILES_DIR) / (folder.filename().string() + ".miv"), folder});
    }
    return found;
}

class RoundTrip : public TestFiles, public ::testing::WithParamInterface<Source> {};

TEST_P(RoundTrip, AnUnchangedTestIsSavedWithTheSameBytes) {
    const Source& source = GetParam();
    const OpenedForEditing opened = editor::openForEditing(source.path.string());
    ASSERT_TRUE(opened.state) << (opened.problems.empty() ? "" : opened.problems[0].message);
    const std::string original = readFile(source.folder / "content.toml");
    EXPECT_EQ(opened.contentText, original);
    // packed is expected only for the .miv form, never for the folder or the content.toml.
    EXPECT_EQ(opened.packed, source.path.extension() == ".miv");

    const fs::path folder = scratch_ / "saved";
    // An empty problem list is how the save functions report success.
    ASSERT_EQ(editor::saveFolder(*opened.state, folder.string(), writtenFrom(opened)),
              std::vector<std::string>{});
    EXPECT_EQ(readFile(folder / "content.toml"), original);
    // The text is checked byte for byte above; sameContent compares the rest of the test, pictures
    // included, against the source folder.
    EXPECT_TRUE(content_writer::sameContent(setAt(folder), setAt(source.folder)));

    const fs::path file = scratch_ / "saved.miv";
    ASSERT_EQ(editor::saveTestFile(*opened.state, file.string(), writtenFrom(opened)),
              std::vector<std::string>{});
    // Reopening the packed copy must give the same text, the packed flag and a state equal to the
    // first one.
    const OpenedForEditing packed = editor::openForEditing(file.string());
    ASSERT_TRUE(packed.state);
    EXPECT_EQ(packed.contentText, original);
    EXPECT_TRUE(packed.packed);
    EXPECT_TRUE(*packed.state == *opened.state);
}

TEST_P(RoundTrip, AChangedTestReadsBackWithTheChangeAndTheCommentsInPlace) {
    const Source& source = GetParam();
    const OpenedForEditing opened = editor::openForEditing(source.path.string());
    ASSERT_TRUE(opened.state);
    // Works on a copy, so opened.state stays the unchanged reference for the checks below.
    editor::TestState changed = *opened.state;
    changed.title += " (2)";
    changed.items.front().left = "Нов текст";
    // The swap moves the replaced non-ASCII text to index 1 and brings the old second item to
    // index 0.
    std::swap(changed.items[0], changed.items[1]);

    const fs::path folder = scratch_ / "changed";
    ASSERT_EQ(editor::saveFolder(changed, folder.string(), writtenFrom(opened)),
              std::vector<std::string>{});
    const std::string text = readFile(folder / "content.toml");
    const OpenedForEditing again = editor::openForEditing(folder.string());
    ASSERT_TRUE(again.state) << text;
    EXPECT_EQ(again.state->title, changed.title);
    EXPECT_EQ(again.state->items[1].left, "Нов текст");
    // Index 0 now holds what was item 1, so its right side must match that item's original right
    // side.
    EXPECT_EQ(again.state->items[0].right, opened.state->items[1].right);

    // The top block opens the file; every comment kept stands in the original's order, save
    // those of the two moved items, and the comments above the first item stay above it.
    const std::vector<std::string> before = commentLines(opened.contentText);
    const std::vector<std::string> after = commentLines(text);
    ASSERT_FALSE(before.empty());
    // rfind at position 0 is a starts-with test: the saved text must open with the original's
    // first comment line.
    EXPECT_EQ(text.rfind(before.front(), 0), 0U) << text;
    // at only moves forward, so every kept comment must appear at or after the previous one's
    // place in the original. Once at reaches the end, that line and every later one fail.
    std::size_t at = 0;
    for (const std::string& line : after) {
        while (at < before.size() && before[at] != line) {
            ++at;
        }
        EXPECT_LT(at, before.size()) << "not in the original's order: " << line;
    }
    // This comment must be kept, and it must sit after the title line and before the instruction
    // array.
    const std::string instruction =
        "# The instruction text, one quoted string a line; the program ends every line with CR "
        "LF.\n";
    ASSERT_NE(opened.contentText.find(instruction), std::string::npos);
    EXPECT_NE(text.find(instruction), std::string::npos) << text;
    EXPECT_LT(text.find(instruction), text.find("\ninstruction = [")) << text;
    EXPECT_GT(text.find(instruction), text.find("\ntitle = ")) << text;

    // Saved as a test file, the changed test packs the same text.
    const fs::path file = scratch_ / "changed.miv";
    ASSERT_EQ(editor::saveTestFile(changed, file.string(), writtenFrom(opened)),
              std::vector<std::string>{});
    // The packed file must hold exactly the text that the folder save wrote.
    EXPECT_EQ(editor::openForEditing(file.string()).contentText, text);
}

INSTANTIATE_TEST_SUITE_P(EveryTest, RoundTrip, ::testing::ValuesIn(sources()),
                         [](const auto& info) {
                             // gtest names allow only letters, digits and '_'. For the plants
                             // folder this gives plants_plants, plants_content_toml and
                             // plants_plants_miv.
                             std::string name = info.param.folder.filename().string() + "_" +
                                                info.param.path.filename().string();
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST_F(TestFiles, ANewTestHasOneEmptyItemAndNoFile) {
    // An empty path means a new test that has no file behind it.
    const OpenedForEditing opened = editor::openForEditing("");
    ASSERT_TRUE(opened.state);
    EXPECT_EQ(opened.state->items.size(), 1U);
    EXPECT_EQ(opened.state->items[0].origin, 0);
    EXPECT_TRUE(opened.state->title.empty());
    EXPECT_TRUE(opened.contentText.empty());
    EXPECT_TRUE(opened.problems.empty());
}

TEST_F(TestFiles, ATestThatDoesNotReadIsGivenAsTextAndMendedAsText) {
    fs::copy(fs::path(MIV_SOURCE_DIR) / "examples/trees", scratch_ / "trees",
             fs::copy_options::recursive);
    const std::string sound = readFile(scratch_ / "trees/content.toml");
    const std::string broken = "title = 5\n" + sound.substr(sound.find("site_address"));
    writeFile(scratch_ / "trees/content.toml", broken);

    const OpenedForEditing opened = editor::openForEditing((scratch_ / "trees").string());
    EXPECT_FALSE(opened.state);
    // A failed read still hands back the raw text so it can be edited.
    EXPECT_EQ(opened.contentText, broken);
    ASSERT_FALSE(opened.problems.empty());
    EXPECT_EQ(opened.problems[0].line, 1);

    // Re-reads the replacement text as if it were the file's, keeping the path it was opened from.
    const OpenedForEditing mended = editor::readEditedText(opened, sound);
    ASSERT_TRUE(mended.state);
    EXPECT_EQ(mended.contentText, sound);
    EXPECT_EQ(mended.path, opened.path);
    // Saved in place, the mended text is the file's again.
    ASSERT_EQ(editor::saveFolder(*mended.state, (scratch_ / "trees").string(), writtenFrom(mended)),
              std::vector<std::string>{});
    EXPECT_EQ(readFile(scratch_ / "trees/content.toml"), sound);
}

TEST_F(TestFiles, AMendedTextReadsThePicturesOfItsTest) {
    const fs::path plants = fs::path(MIV_SOURCE_DIR) / "content/plants";
    const OpenedForEditing opened = editor::openForEditing(plants.string());
    ASSERT_TRUE(opened.state);
    // Re-reading the same text against the opened test finds the same pictures and gives an equal
    // state.
    const OpenedForEditing again = editor::readEditedText(opened, opened.contentText);
    ASSERT_TRUE(again.state);
    EXPECT_TRUE(*again.state == *opened.state);
    // A default OpenedForEditing has no test to take pictures from, so the same text does not
    // read.
    const OpenedForEditing alone = editor::readEditedText(OpenedForEditing{}, opened.contentText);
    EXPECT_FALSE(alone.state);  // no test holds its pictures
}

TEST_F(TestFiles, AMendedTextIsBoundedAsAFileIs) {
    const OpenedForEditing opened = editor::openForEditing("");
    // A title of 3 MiB of 'a'; the whole text must be refused with a single problem naming
    // content.toml.
    const std::string large = "title = \"" + std::string(3 * 1024 * 1024, 'a') + "\"\n";
    const OpenedForEditing read = editor::readEditedText(opened, large);
    EXPECT_FALSE(read.state);
    ASSERT_EQ(read.problems.size(), 1U);
    EXPECT_EQ(read.problems[0].file, "content.toml");
}

TEST_F(TestFiles, AChangedPictureIsSavedInItsPlace) {
    fs::copy(fs::path(MIV_SOURCE_DIR) / "content/plants", scratch_ / "plants",
             fs::copy_options::recursive);
    const fs::path folder = scratch_ / "plants";
    const OpenedForEditing opened = editor::openForEditing(folder.string());
    ASSERT_TRUE(opened.state);
    editor::TestState changed = *opened.state;
    // Item 0 takes item 1's picture. The bytes of 2.jpg are read before the save, while item 1
    // still owns that file.
    changed.items[0].picture = changed.items[1].picture;
    const std::string second = readFile(folder / "pictures/2.jpg");

    ASSERT_EQ(editor::saveFolder(changed, folder.string(), writtenFrom(opened)),
              std::vector<std::string>{});
    // Item 0's picture files keep their names but now hold item 1's bytes, at both the plain and
    // the @2x size.
    EXPECT_EQ(readFile(folder / "pictures/1.jpg"), second);
    EXPECT_EQ(readFile(folder / "pictures/1@2x.jpg"), readFile(folder / "pictures/2@2x.jpg"));
    const OpenedForEditing again = editor::openForEditing(folder.string());
    ASSERT_TRUE(again.state);
    // The reopened item still points at its own file name.
    EXPECT_EQ(again.state->items[0].picturePath, "pictures/1.jpg");
    EXPECT_TRUE(again.state->items[0].picture == changed.items[0].picture);
}

TEST_F(TestFiles, SavingOverItsFolderReplacesTheTestAndDeletesNothing) {
    fs::copy(fs::path(MIV_SOURCE_DIR) / "content/plants", scratch_ / "plants",
             fs::copy_options::recursive);
    const fs::path folder = scratch_ / "plants";
    writeFile(folder / "notes.txt", "mine");
    const OpenedForEditing opened = editor::openForEditing(folder.string());
    ASSERT_TRUE(opened.state);
    editor::TestState changed = *opened.state;
    // The notes file is not part of the test, and the first item's picture file is expected to
    // remain after the save.
    changed.items.erase(changed.items.begin());  // item 1 and its picture go

    ASSERT_EQ(editor::saveFolder(changed, folder.string(), writtenFrom(opened)),
              std::vector<std::string>{});
    const OpenedForEditing again = editor::openForEditing(folder.string());
    ASSERT_TRUE(again.state);
    EXPECT_EQ(again.state->items.size(), opened.state->items.size() - 1);
    EXPECT_EQ(readFile(folder / "notes.txt"), "mine");
    EXPECT_TRUE(fs::exists(folder / "pictures/1.jpg"));
    // No dot-named entry may remain in the folder after the save.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

// Every refusal leaves the target as it was and says how to mend it.
struct Refusal {
    std::string name;
    // Resolved inside the scratch folder, beside the copied test, the non-empty folder "full" and
    // the fifo.
    std::string target;  // in the scratch folder; "trees" is the test's own folder
    bool testFile;       // saveTestFile, else saveFolder
    std::string says;    // a part of the message
};

class Refusals : public TestFiles, public ::testing::WithParamInterface<Refusal> {};

// Each case runs against the same setup: a copy of trees, a folder "full" holding a file, and a
// named pipe. It then checks that exactly one problem names the remedy and that none of these
// three was touched.
TEST_P(Refusals, LeaveEverythingAndSayWhatToDo) {
    const Refusal& refusal = GetParam();
    fs::copy(fs::path(MIV_SOURCE_DIR) / "examples/trees", scratch_ / "trees",
             fs::copy_options::recursive);
    fs::create_directories(scratch_ / "full");
    writeFile(scratch_ / "full/keep.txt", "mine");
    // Mode 0600; the fifo is the target for the cases that must refuse to write onto a pipe.
    ASSERT_EQ(::mkfifo((scratch_ / "fifo").c_str(), 0600), 0);
    const OpenedForEditing opened = editor::openForEditing((scratch_ / "trees").string());
    ASSERT_TRUE(opened.state);
    editor::TestState changed = *opened.state;
    changed.title = "changed";
    const std::string before = readFile(scratch_ / "trees/content.toml");

    // The title change means a save that went ahead would alter content.toml, so the
    // unchanged-bytes check below would catch it.
    const std::string target = (scratch_ / refusal.target).string();
    const std::vector<std::string> problems =
        refusal.testFile ? editor::saveTestFile(changed, target, writtenFrom(opened))
                         : editor::saveFolder(changed, target, writtenFrom(opened));
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find(refusal.says), std::string::npos) << problems[0];
    EXPECT_EQ(readFile(scratch_ / "trees/content.toml"), before);
    EXPECT_EQ(readFile(scratch_ / "full/keep.txt"), "mine");
    struct stat entry {};
    // lstat looks at the entry itself, confirming that the fifo is still a fifo and was not
    // replaced.
    ASSERT_EQ(::lstat((scratch_ / "fifo").c_str(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
    EXPECT_FALSE(fs::exists(scratch_ / "trees/trees.miv"));
}

// "full" serves both as a folder that a test file cannot be written onto and as a non-empty folder
// a test cannot be saved into. "none" never exists, so it covers a missing parent folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        Refusal{"TestFileOverItsContentToml", "trees/content.toml", true, "would be lost"},
        Refusal{"TestFileInsideItsFolder", "trees/trees.miv", true, "outside the folder"},
        Refusal{"TestFileOverItsFolder", "trees", true, "the test's folder itself"},
        Refusal{"TestFileOnAFifo", "fifo", true, "named pipe"},
        Refusal{"TestFileOnAFolder", "full", true, "folder"},
        Refusal{"TestFileInAMissingFolder", "none/trees.miv", true, "does not exist"},
        Refusal{"FolderThatHoldsAnotherTest", "full", false, "is not empty"},
        Refusal{"FolderOnAFifo", "fifo", false, "is no folder"},
        Refusal{"FolderInAMissingFolder", "none/trees", false, "does not exist"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TestFiles, ATestFileIsSavedOnlyWhenTheTestReads) {
    const OpenedForEditing opened = editor::openForEditing("");
    ASSERT_TRUE(opened.state);
    const fs::path file = scratch_ / "new.miv";
    const std::vector<std::string> problems =
        editor::saveTestFile(*opened.state, file.string(), std::nullopt);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].rfind(file.string() + ":content.toml:", 0), 0U) << problems[0];
    EXPECT_FALSE(fs::exists(file));
    // A folder takes a test being made.
    EXPECT_EQ(editor::saveFolder(*opened.state, (scratch_ / "new").string(), std::nullopt),
              std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(scratch_ / "new/content.toml"));
}

}  // namespace
