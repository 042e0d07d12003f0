// Sets that break one limit each, read by the one reader that the program's start, its teacher's
// commands and the build share: one message in plain words, at the place in content.toml, naming
// the item. The teacher's check (`miv --check`) adds its exit status and how it prints the lines,
// which a few cases of different kinds show. A sound set of the same shape goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

using namespace test_files;

// A picture file of the set, or a folder of that name, which cannot be read as a file.
struct Picture {
    std::string name;
    const char* kind;  // "file" or "folder"
    std::string bytes;
};

struct BrokenSet {
    std::string name;
    std::string body;  // content.toml after the header
    std::vector<Picture> pictures;
    std::string message;  // LINE:COLUMN: message
};

// More than 10922 right texts: the items' and the unpaired ones, one a line from line 16.
std::string manyRightTexts(int unpaired) {
    std::string text = items(1) + "[unpaired]\nright = [\n";
    for (int k = 1; k <= unpaired; ++k) {
        text += "\"R" + std::to_string(k) + "\",\n";
    }
    return text + "]\n";
}

const std::string kPictureItem = item("Бук", "Fagus sylvatica") + "picture = \"pictures/p.jpg\"\n";

std::vector<BrokenSet> brokenSets() {
    return {
        {"EmptyText",
         item("", "Fagus sylvatica"),
         {},
         "12:8: item 1: \"left\" is empty; write the text between the quotes"},
        {"LeftTextTwice",
         item("Бук", "Fagus sylvatica") + item("Бук", "Fagus orientalis"),
         {},
         "15:8: item 2: the left text \"Бук\" is already the left text of item 1; every left "
         "text must differ from the others"},
        {"RightTextTwiceWithTrailingBlank",
         item("Бук", "Fagus sylvatica ") + item("Източен бук", "Fagus sylvatica ") +
             item("Габър", "Carpinus betulus") + "[unpaired]\nright = [\"Fagus sylvatica\"]\n",
         {},
         "16:9: item 2: the right text \"Fagus sylvatica \" is already the right text of item 1; "
         "every right text must differ from the others"},
        {"UnpairedRightTwice",
         items(6) + "[unpaired]\nright = [\"Acer\", \"Acer\"]\n",
         {},
         "30:18: unpaired right text 2: the right text \"Acer\" is already the right text of "
         "unpaired right text 1; every right text must differ from the others"},
        {"ThirtyOneLeftItems",
         items(31),
         {},
         "102:8: item 31: more than 30 left items; the test has room for 30"},
        {"ThirtyOneWithAnUnpairedLeft",
         items(30) + "[unpaired]\nleft = [\"Extra\"]\n",
         {},
         "102:9: unpaired left text 1: more than 30 left items; the test has room for 30"},
        {"NoItem",
         "",
         {},
         "1:1: the set has no item: write at least one [[item]] with a left and a right text"},
        {"ExplanationAboveThirty",
         items(30) + "[[spare]]\nexplanation = [\"Бук\"]\n",
         {},
         "102:15: spare item 31: explanation lines for item number 31; the layout has them for "
         "item numbers 1 to 30 only"},
        {"FlagAboveThirty",
         items(30) + "[[spare]]\nexplained = true\n",
         {},
         "102:13: spare item 31: an explanation flag for item number 31; the layout has them "
         "for item numbers 1 to 30 only"},
        {"PictureAboveThirty",
         items(30) + "[[spare]]\npicture = \"pictures/p.jpg\"\n",
         {{"p.jpg", "file", jpegHeader(0xC0, 160, 120)}},
         "102:11: spare item 31: a picture for item number 31; the layout has them for item "
         "numbers 1 to 30 only"},
        {"ExplainedWithoutLines",
         item("Бук", "Fagus sylvatica") + "explained = true\n",
         {},
         "14:13: item 1: \"explained\" is true but the item has no explanation lines; write "
         "explanation = [\"...\"] or leave \"explained\" out"},
        {"PictureMissing",
         kPictureItem,
         {},
         "14:11: item 1: the picture file \"pictures/p.jpg\" does not exist; put it there or mend "
         "the name"},
        {"PictureUnreadable",
         kPictureItem,
         {{"p.jpg", "folder", ""}},
         "14:11: item 1: the picture file \"pictures/p.jpg\" cannot be read; make it a file you "
         "may read"},
        {"PictureNotJpeg",
         kPictureItem,
         {{"p.jpg", "file", "GIF89a"}},
         "14:11: item 1: the picture file \"pictures/p.jpg\" is not a JPEG picture; save it as a "
         "baseline JPEG"},
        {"PictureProgressive",
         kPictureItem,
         {{"p.jpg", "file", jpegHeader(0xC2, 160, 120)}},
         "14:11: item 1: the picture file \"pictures/p.jpg\" is a progressive JPEG; save it as "
         "a baseline JPEG"},
        {"PictureLossless",
         kPictureItem,
         {{"p.jpg", "file", jpegHeader(0xC3, 160, 120)}},
         "14:11: item 1: the picture file \"pictures/p.jpg\" is not a baseline JPEG; save it as "
         "a baseline JPEG"},
        {"PictureTooWide",
         kPictureItem,
         {{"p.jpg", "file", jpegHeader(0xC0, 2178, 120)}},
         "14:11: item 1: the picture file \"pictures/p.jpg\" is 2178 x 120 pixels, larger than "
         "the picture window can show (at most 2177 x 2167 pixels)"},
        {"PictureTooHigh",
         kPictureItem,
         {{"p.jpg", "file", jpegHeader(0xC0, 120, 2168)}},
         "14:11: item 1: the picture file \"pictures/p.jpg\" is 120 x 2168 pixels, larger than "
         "the picture window can show (at most 2177 x 2167 pixels)"},
        {"GeometryAbove16Bits",
         items(1) + "[layout]\nwidth = 32768\n",
         {},
         "15:9: layout: \"width\" = 32768 does not fit a 16-bit number: it must lie between 0 "
         "and 32767"},
        {"GeometryNegative",
         items(1) + "[layout]\nright_list_width = -1\n",
         {},
         "15:20: layout: \"right_list_width\" = -1 does not fit a 16-bit number: it must lie "
         "between 0 and 32767"},
        {"GeometryAsText",
         items(1) + "[layout]\nleft_list_left = \"120\"\n",
         {},
         "15:18: layout: \"left_list_left\" must be a whole number of twips, not a text"},
        {"TextAsNumber",
         item("Бук", "Fagus sylvatica") + "[[item]]\nleft = 5\nright = \"A\"\n",
         {},
         "15:8: item 2: \"left\" must be a text in quotes, not a whole number"},
        {"FlagAsText",
         item("Бук", "Fagus sylvatica") + "explained = \"yes\"\n",
         {},
         "14:13: item 1: \"explained\" must be true or false, not a text; write explained = true "
         "or explained = false"},
        {"LinesAsText",
         item("Бук", "Fagus sylvatica") + "explanation = \"Бук\"\n",
         {},
         "14:15: item 1: \"explanation\" must be a list of texts in quotes, not a text; write "
         "explanation = [\"...\", \"...\"]"},
        {"UnknownItemKey",
         item("Бук", "Fagus sylvatica") + "pictur = \"pictures/p.jpg\"\n",
         {},
         "14:1: item 1: unknown key \"pictur\" (the keys here are left, right, picture, "
         "explanation, explained); mend its spelling or leave it out"},
        {"UnknownLayoutKey",
         items(1) + "[layout]\nwidht = 11250\n",
         {},
         "15:1: layout: unknown key \"widht\" (the keys here are width, left_list_left, "
         "left_list_width, right_list_left, right_list_width); mend its spelling or leave it out"},
        {"LineBreakInText",
         item("Бук\\n", "Fagus sylvatica"),
         {},
         "12:8: item 1: \"left\" holds a line break or another control character; write it on "
         "one line without \\n or \\t"},
        {"LeftGivenTwice",
         item("Бук", "Fagus sylvatica") + "left = \"Бук\"\n",
         {},
         "14:1: item 1: \"left\" is given twice (first on line 12); keep one of them"},
        {"MoreThan10922RightItems",
         manyRightTexts(10922),
         {},
         "10937:1: unpaired right text 10922: more than 10922 right items; grading cannot count "
         "them"},
        {"ExplanationEmptyListIsNoLines",
         item("Бук", "Fagus sylvatica") + "explanation = []\nexplained = true\n",
         {},
         "15:13: item 1: \"explained\" is true but the item has no explanation lines; write "
         "explanation = [\"...\"] or leave \"explained\" out"},
    };
}

// Writes the set into a folder of its own: the path of that folder.
fs::path writeSet(const std::string& name, const std::string& toml,
                  const std::vector<Picture>& pictures) {
    const fs::path set = fs::path(MIV_SETS_DIR) / name;
    fs::remove_all(set);
    fs::create_directories(set / "pictures");
    std::ofstream(set / "content.toml", std::ios::binary) << toml;
    for (const Picture& picture : pictures) {
        if (std::string(picture.kind) == "folder") {
            fs::create_directories(set / "pictures" / picture.name);
        } else {
            std::ofstream(set / "pictures" / picture.name, std::ios::binary) << picture.bytes;
        }
    }
    return set;
}

struct CommandRun {
    int status;
    std::string output;
};

// The teacher's check (miv --check) of the set folder SET, without a display: its exit status and
// its output, standard error included.
CommandRun runCheck(const fs::path& set) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 '") +
                                MIV_PROGRAM + "' --check '" + set.string() + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    CommandRun run{-1, ""};
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, got);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The reader's lines for the set: every problem, formatted, one a line.
std::string readerLines(const content_set::OpenResult& opened) {
    std::string lines;
    for (const content_set::Diagnostic& problem : opened.problems) {
        lines += content_set::format(problem) + "\n";
    }
    return lines;
}

class BrokenSetTest : public ::testing::TestWithParam<BrokenSet> {};

TEST_P(BrokenSetTest, StopsWithItsOneMessage) {
    const BrokenSet& broken = GetParam();
    const fs::path set = writeSet(broken.name, kHeader + broken.body, broken.pictures);
    const auto opened = content_set::openTest(set.string());
    EXPECT_FALSE(opened.test);
    EXPECT_EQ(readerLines(opened), (set / "content.toml").string() + ":" + broken.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Sets, BrokenSetTest, ::testing::ValuesIn(brokenSets()),
                         [](const auto& info) { return info.param.name; });

// What the teacher's check adds to the reader: status 1 and the reader's lines as they are, for a
// broken text, a broken number, a picture file that is a folder and one that is no JPEG.
TEST(CheckCommand, PrintsTheReadersLinesWithStatusOne) {
    const std::vector<BrokenSet> sets = brokenSets();
    for (const char* name :
         {"EmptyText", "GeometryAsText", "PictureUnreadable", "PictureNotJpeg"}) {
        SCOPED_TRACE(name);
        const auto found = std::find_if(sets.begin(), sets.end(),
                                        [&](const BrokenSet& set) { return set.name == name; });
        ASSERT_NE(found, sets.end());
        const fs::path set = writeSet(found->name, kHeader + found->body, found->pictures);
        const CommandRun check = runCheck(set);
        EXPECT_EQ(check.status, 1);
        EXPECT_EQ(check.output, readerLines(content_set::openTest(set.string())));
    }
}

// The header and the items the broken sets start from make a sound set, with a picture, an
// explanation and an unpaired right text: the reader finds no error (the picture, larger than the
// picture window shows, warns) and the check says so, with status 0.
TEST(SoundSet, OpensWithoutAProblem) {
    const fs::path set = writeSet("Sound",
                                  kHeader + kPictureItem + "explanation = [\"Листопаден.\"]\n" +
                                      items(29) + "[unpaired]\nright = [\"Acer\"]\n",
                                  {{"p.jpg", "file", jpegHeader(0xC0, 2177, 2167)}});
    const auto opened = content_set::openTest(set.string());
    ASSERT_TRUE(opened.test);
    for (const content_set::Diagnostic& problem : opened.problems) {
        EXPECT_TRUE(problem.warning) << content_set::format(problem);
    }
    EXPECT_EQ(opened.test->set.left.size(), 30u);
    EXPECT_EQ(opened.test->set.right.size(), 31u);
    const CommandRun check = runCheck(set);
    EXPECT_EQ(check.status, 0);
    EXPECT_NE(check.output.find("30"), std::string::npos) << check.output;
}

}  // namespace
