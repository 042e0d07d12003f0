// The test reader on sound tests: a folder, a bare content.toml and the packed test that packTest
// writes give the same set and the same pictures; packTest writes the mimetype member first and
// stored, writes nothing for a broken set and replaces an existing file only whole; warnings do
// not stop a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "content_reader/reader.h"
#include "reader_limits.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace test_files;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(MIV_READER_TESTS_DIR) / "sound" / info->name();
        fs::remove_all(dir_);
    }
    // A set: item 1 with a picture (100 x 80) and its 2x picture (200 x 160), explanation lines,
    // two more items, and an unpaired right text.
    fs::path writeSet(const std::string& extra = "") {
        const fs::path set = dir_ / "set";
        writeFile(set / "content.toml",
                  kHeader + item("Бук", "Fagus sylvatica") +
                      "picture = \"pictures/p.jpg\"\nexplanation = [\"Листопаден.\"]\n" + items(2) +
                      extra + "[unpaired]\nright = [\"Acer\"]\n");
        writeFile(set / "pictures" / "p.jpg", jpegHeader(0xC0, 100, 80));
        writeFile(set / "pictures" / "p@2x.jpg", jpegHeader(0xC0, 200, 160));
        return set;
    }
    fs::path dir_;
};

void expectSameSet(const content_set::ContentSet& a, const content_set::ContentSet& b) {
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.instruction, b.instruction);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    ASSERT_EQ(a.itemSlots.size(), b.itemSlots.size());
    for (std::size_t n = 0; n < a.itemSlots.size(); ++n) {
        EXPECT_EQ(a.itemSlots[n].explanation, b.itemSlots[n].explanation);
        EXPECT_EQ(a.itemSlots[n].explained, b.itemSlots[n].explained);
        EXPECT_EQ(a.itemSlots[n].picture, b.itemSlots[n].picture);
    }
}

TEST_F(SoundTest, FolderBareFileAndPackedTestGiveTheSameSetAndPictures) {
    const fs::path set = writeSet();
    const fs::path packed = dir_ / "set.miv";
    ASSERT_TRUE(content_set::packTest(set.string(), packed.string()).empty());
    const auto folder = content_set::openTest(set.string());
    const auto bare = content_set::openTest((set / "content.toml").string());
    const auto zip = content_set::openTest(packed.string());
    ASSERT_TRUE(folder.test && bare.test && zip.test);
    EXPECT_TRUE(folder.problems.empty());
    expectSameSet(folder.test->set, bare.test->set);
    expectSameSet(folder.test->set, zip.test->set);
    EXPECT_EQ(folder.test->set.itemSlots[0].picture, "pictures/p.jpg");
    EXPECT_EQ(folder.test->set.right.back(), "Acer");
    for (const auto* opened : {&folder, &bare, &zip}) {
        EXPECT_EQ(content_set::readPicture(*opened->test, 1, 1).bytes,
                  readAll(set / "pictures/p.jpg"));
        EXPECT_EQ(content_set::readPicture(*opened->test, 1, 2).bytes,
                  readAll(set / "pictures/p@2x.jpg"));
        // No picture there: neither bytes nor a problem.
        for (const auto& [number, scale] : {std::pair{2, 1}, {31, 1}, {0, 1}, {1, 3}}) {
            const content_set::PictureRead none =
                content_set::readPicture(*opened->test, number, scale);
            EXPECT_FALSE(none.bytes) << number << " at " << scale;
            EXPECT_FALSE(none.problem) << number << " at " << scale;
        }
    }
}

// A test held in memory (the program's built-in test) is read as its folder is, with the same
// bounds: the same set and pictures; a member it lacks or one above the limit is the same problem
// as for a file, named by the place the program gives.
TEST_F(SoundTest, HeldTestIsReadAsItsFolderIs) {
    const fs::path set = writeSet();
    std::map<std::string, std::string> members{
        {"content.toml", readAll(set / "content.toml")},
        {"pictures/p.jpg", readAll(set / "pictures/p.jpg")},
        {"pictures/p@2x.jpg", readAll(set / "pictures/p@2x.jpg")}};
    const auto held = [&members](const std::string& name) -> std::optional<std::string_view> {
        const auto found = members.find(name);
        if (found == members.end()) {
            return std::nullopt;
        }
        return std::string_view(found->second);
    };
    const auto folder = content_set::openTest(set.string());
    const auto memory = content_set::openHeldTest(":", held);
    ASSERT_TRUE(folder.test && memory.test);
    EXPECT_TRUE(memory.problems.empty());
    expectSameSet(folder.test->set, memory.test->set);
    EXPECT_EQ(memory.test->contentFile, ":/content.toml");
    EXPECT_EQ(content_set::readPicture(*memory.test, 1, 1).bytes, readAll(set / "pictures/p.jpg"));
    EXPECT_EQ(content_set::readPicture(*memory.test, 1, 2).bytes,
              readAll(set / "pictures/p@2x.jpg"));

    members.erase("pictures/p.jpg");
    const auto missing = content_set::openHeldTest(":", held);
    EXPECT_FALSE(missing.test);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(content_set::format(missing.problems[0]),
              ":/content.toml:14:11: item 1: the picture file \"pictures/p.jpg\" does not exist; "
              "put it there or mend the name");

    members["content.toml"] = std::string(content_set::kMaxContentFileBytes + 1, '#');
    const auto large = content_set::openHeldTest(":", held);
    EXPECT_FALSE(large.test);
    ASSERT_EQ(large.problems.size(), 1u);
    EXPECT_EQ(content_set::format(large.problems[0]),
              ":/content.toml:1:1: the content set file is larger than 2 MiB");
}

// The packed test's first member is "mimetype", stored, without an extra field, so that its
// content stands at byte 30 for the desktop's file type magic.
TEST_F(SoundTest, PackedTestStartsWithItsStoredMediaType) {
    const fs::path packed = dir_ / "set.miv";
    ASSERT_TRUE(content_set::packTest(writeSet().string(), packed.string()).empty());
    const std::string bytes = readAll(packed);
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(bytes[8] | bytes[9], 0) << "compression method: stored";
    EXPECT_EQ(bytes[28] | bytes[29], 0) << "extra field length";
    EXPECT_EQ(bytes.substr(30, 30), "mimetypeapplication/x-miv-test");
}

TEST_F(SoundTest, PackingABrokenSetWritesNothingAndKeepsTheOldFile) {
    const fs::path set = writeSet("[[item]]\nleft = \"Бук\"\nright = \"X\"\n");
    const fs::path packed = dir_ / "set.miv";
    writeFile(packed, "the old test");
    const auto problems = content_set::packTest(set.string(), packed.string());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(content_set::format(problems[0]),
              (set / "content.toml").string() +
                  ":23:8: item 4: the left text \"Бук\" is already the left text of item 1; every "
                  "left text must differ from the others");
    EXPECT_EQ(readAll(packed), "the old test");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(SoundTest, PackingReplacesAnExistingTestWhole) {
    const fs::path set = writeSet();
    const fs::path packed = dir_ / "set.miv";
    writeFile(packed, "the old test");
    ASSERT_TRUE(content_set::packTest(set.string(), packed.string()).empty());
    EXPECT_TRUE(content_set::openTest(packed.string()).test);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A picture is read and checked again when it is asked for: one that became a FIFO since the
// test was opened is no picture, and reading it does not wait.
TEST_F(SoundTest, APictureIsCheckedAgainWhenRead) {
    const fs::path set = writeSet();
    const auto opened = content_set::openTest(set.string());
    ASSERT_TRUE(opened.test);
    fs::remove(set / "pictures/p.jpg");
    ASSERT_EQ(::mkfifo((set / "pictures/p.jpg").c_str(), 0600), 0);
    const content_set::PictureRead fifo = content_set::readPicture(*opened.test, 1, 1);
    EXPECT_FALSE(fifo.bytes);
    EXPECT_TRUE(fifo.problem);
    fs::remove(set / "pictures/p@2x.jpg");
    writeFile(set / "pictures/p@2x.jpg", "\x89PNG");
    const content_set::PictureRead png = content_set::readPicture(*opened.test, 1, 2);
    EXPECT_FALSE(png.bytes);
    EXPECT_TRUE(png.problem);
}

// A picture of more than kPictureHeaderBytes: HEADER (a JPEG header whose end-of-image marker is
// cut off) and picture data, ended by the end-of-image marker when WHOLE.
std::string longPicture(std::string header, bool whole) {
    header.resize(header.size() - 2);
    return header + std::string(2 * content_set::kPictureHeaderBytes, '\x55') +
           (whole ? "\xFF\xD9" : "");
}

// The player opens a test with picturesInFull off: each picture's header then, its whole when it
// is first shown. A picture cut short passes that opening and fails its first reading with the
// very line the full opening (--check, --pack) gives; a header that runs past the part read is
// read whole and checked at the opening; a short picture is checked whole at once.
TEST_F(SoundTest, HeaderOnlyOpeningLeavesThePictureDataToItsFirstReading) {
    const std::string content = kHeader + item("Бук", "Fagus sylvatica") +
                                "picture = \"pictures/p.jpg\"\n" + items(2) +
                                "[unpaired]\nright = [\"Acer\"]\n";
    const std::string cutShort = longPicture(jpegHeader(0xC0, 100, 80), false);
    // A progressive picture behind 5000 bytes of metadata.
    std::string metadata = "\xFF\xE1\x13\x8A" + std::string(5000, '\x00');
    std::string progressive = jpegHeader(0xC2, 100, 80);
    progressive.insert(2, metadata);
    struct Case {
        const char* name;
        std::string picture;
        bool opensHeaderOnly;  // and then fails its first reading
        const char* message;
    };
    const std::string file = "item 1: the picture file \"pictures/p.jpg\"";
    const Case cases[] = {
        {"cut short", cutShort, true,
         " is cut short: its picture data has no end-of-image marker; save it again"},
        {"short, cut short", longPicture(jpegHeader(0xC0, 100, 80), false).substr(0, 100), false,
         " is cut short: its picture data has no end-of-image marker; save it again"},
        {"header past the part read", longPicture(progressive, true), false,
         " is a progressive JPEG; save it as a baseline JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir_ / "folder";
        writeFile(folder / "content.toml", content);
        writeFile(folder / "pictures/p.jpg", c.picture);
        const fs::path packed = dir_ / "set.miv";
        writeZip(packed, {{"mimetype", "application/x-miv-test", true},
                          {"content.toml", content},
                          {"pictures/p.jpg", c.picture}});
        for (const fs::path& test : {folder, packed}) {
            SCOPED_TRACE(test.string());
            const auto full = content_set::openTest(test.string());
            ASSERT_FALSE(full.test);
            ASSERT_EQ(full.problems.size(), 1u);
            EXPECT_EQ(full.problems[0].message, file + c.message);
            content_set::OpenOptions options;
            options.picturesInFull = false;
            const auto headerOnly = content_set::openTest(test.string(), options);
            if (!c.opensHeaderOnly) {
                ASSERT_EQ(headerOnly.problems.size(), 1u);
                EXPECT_EQ(content_set::format(headerOnly.problems[0]),
                          content_set::format(full.problems[0]));
                continue;
            }
            ASSERT_TRUE(headerOnly.test);
            const content_set::PictureRead read = content_set::readPicture(*headerOnly.test, 1, 1);
            EXPECT_FALSE(read.bytes);
            ASSERT_TRUE(read.problem);
            EXPECT_EQ(content_set::format(*read.problem), content_set::format(full.problems[0]));
        }
        fs::remove_all(dir_);
    }
}

// The header-only opening of a sound test gives the whole pictures when they are read, and no
// problem.
TEST_F(SoundTest, HeaderOnlyOpeningReadsSoundPicturesWhole) {
    const fs::path set = writeSet();
    const std::string picture = longPicture(jpegHeader(0xC0, 100, 80), true);
    writeFile(set / "pictures/p.jpg", picture);
    const fs::path packed = dir_ / "set.miv";
    ASSERT_TRUE(content_set::packTest(set.string(), packed.string()).empty());
    content_set::OpenOptions options;
    options.picturesInFull = false;
    for (const fs::path& test : {set, packed}) {
        SCOPED_TRACE(test.string());
        const auto opened = content_set::openTest(test.string(), options);
        ASSERT_TRUE(opened.test);
        const content_set::PictureRead normal = content_set::readPicture(*opened.test, 1, 1);
        EXPECT_EQ(normal.bytes, picture);
        EXPECT_FALSE(normal.problem);
        const content_set::PictureRead doubled = content_set::readPicture(*opened.test, 1, 2);
        EXPECT_EQ(doubled.bytes, readAll(set / "pictures/p@2x.jpg"));
        EXPECT_FALSE(doubled.problem);
    }
}

// A picture warns only where the picture window, which shows it unscaled from its top-left
// corner, cuts part of it off (113 x 121 pixels, its 2x picture 226 x 242), not where the
// thumbnail's smaller box does; a 2x picture that is the same drawing as a warned one warns no
// more.
TEST_F(SoundTest, APictureWarnsOnlyWhereThePictureWindowCutsItOff) {
    struct Case {
        int width, height;      // the picture
        int width2x, height2x;  // its 2x picture, none when 0
        std::string warning;    // the one warning, empty for none
    };
    const std::string cut = "the picture file \"pictures/p";
    const std::vector<Case> cases{
        {113, 121, 0, 0, ""},
        {106, 90, 0, 0, ""},
        {113, 121, 226, 242, ""},
        {114, 121, 0, 0,
         cut + ".jpg\" is 114 x 121 pixels; the picture window shows only its top-left 113 x 121 "
               "pixels: draw it at most 113 x 121"},
        {113, 122, 0, 0,
         cut + ".jpg\" is 113 x 122 pixels; the picture window shows only its top-left 113 x 121 "
               "pixels: draw it at most 113 x 121"},
        {160, 120, 320, 240,
         cut + ".jpg\" is 160 x 120 pixels; the picture window shows only its top-left 113 x 121 "
               "pixels: draw it at most 113 x 121"},
        {113, 121, 227, 242,
         cut + "@2x.jpg\" is 227 x 242 pixels; the picture window shows only its top-left 226 x "
               "242 pixels: draw it at most 226 x 242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const fs::path set = writeSet();
        writeFile(set / "pictures" / "p.jpg", jpegHeader(0xC0, c.width, c.height));
        fs::remove(set / "pictures" / "p@2x.jpg");
        if (c.width2x > 0) {
            writeFile(set / "pictures" / "p@2x.jpg", jpegHeader(0xC0, c.width2x, c.height2x));
        }
        const auto opened = content_set::openTest(set.string());
        ASSERT_TRUE(opened.test);
        if (c.warning.empty()) {
            EXPECT_TRUE(opened.test->warnings.empty());
            continue;
        }
        ASSERT_EQ(opened.test->warnings.size(), 1u);
        EXPECT_EQ(content_set::format(opened.test->warnings[0]),
                  (set / "content.toml").string() + ":14:11: warning: item 1: " + c.warning);
        EXPECT_EQ(opened.problems.size(), 1u);
    }
}

// Texts read the same from CR LF line ends and after a byte order mark; an empty explanation list
// is no lines and raises no flag; "Оцени" can be reached with one unpaired right text to three
// items; [program], which named the program a build once made of the set, may be left out, and an
// old test's table is not read: not even values no program could have taken stop it.
TEST_F(SoundTest, WhatATeachersEditorWritesReadsTheSame) {
    std::string text = kHeader + item("Бук ", "Fagus") + "explanation = []\n" + items(2) +
                       "[unpaired]\nright = [\"Acer\"]\n";
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    writeFile(dir_ / "set" / "content.toml", crlf);
    const auto opened = content_set::openTest((dir_ / "set").string());
    ASSERT_TRUE(opened.test);
    EXPECT_EQ(opened.test->set.left[0], "Бук ");
    EXPECT_TRUE(opened.test->set.itemSlots[0].explanation.empty());
    EXPECT_FALSE(opened.test->set.itemSlots[0].explained);

    const std::size_t program = text.find("[program]");
    writeFile(dir_ / "bare" / "content.toml",
              text.substr(0, program) + text.substr(text.find("[[item]]")));
    EXPECT_TRUE(content_set::openTest((dir_ / "bare").string()).test);
    writeFile(dir_ / "old" / "content.toml", text.substr(0, program) +
                                                 "[program]\nname = \"Not A Name!\"\ncolour = 3\n" +
                                                 text.substr(text.find("[[item]]")));
    const auto old = content_set::openTest((dir_ / "old").string());
    EXPECT_TRUE(old.test);
    EXPECT_TRUE(old.problems.empty());
}

}  // namespace
