// The content set tool (tools/content_set) on sets that break one limit each: the build must stop
// with one message in plain words, at the place in content.toml, naming the item, and the tool
// must write nothing; the program's reading of the set gives the same message. A sound set of the
// same shape goes through.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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

// A set of one item whose [program] table is broken or takes a name the build gives as taken.
struct BrokenProgram {
    std::string name;
    std::string header;     // lines 1 to 10
    std::string arguments;  // the tool's arguments after SET_DIR OUT_DIR
    std::string message;    // LINE:COLUMN: message
};

// The header with the line of [program]'s KEY replaced by LINE (removed when LINE is empty).
std::string headerWith(const std::string& key, const std::string& line) {
    std::string header = kHeader;
    const std::size_t start = header.find("\n" + key + " = ") + 1;
    header.replace(start, header.find('\n', start) + 1 - start, line.empty() ? "" : line + "\n");
    return header;
}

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

std::vector<BrokenProgram> brokenPrograms() {
    return {
        {"NoProgram", kHeader.substr(0, kHeader.find("[program]")) + "\n\n\n\n\n\n", "",
         "1:1: the set: no [program] table is given; a build needs one: write a [program] header "
         "and its keys name, package, desktop_id and caption"},
        {"ProgramNameNotAFileName", headerWith("name", "name = \"Trees\""), "",
         "6:8: program: \"name\" must be a file name of small Latin letters, digits, '-' and "
         "'_', starting with a letter"},
        {"ProgramNameTooLong", headerWith("name", "name = \"" + std::string(256, 't') + "\""), "",
         "6:8: program: \"name\" is longer than 64 characters"},
        {"ProgramNameOfABuildFolder", headerWith("name", "name = \"content_set\""),
         "--taken name content_set 'a folder of the build tree'",
         "6:8: program: \"name\" = \"content_set\" is taken by a folder of the build tree; "
         "choose another"},
        {"PackageOfTheBuiltInTest", headerWith("package", "package = \"miv-bilki\""),
         "--taken package miv-bilki \"the built-in test's package\"",
         "7:11: program: \"package\" = \"miv-bilki\" is taken by the built-in test's package; "
         "choose another"},
        {"PackageNotDebian", headerWith("package", "package = \"Miv_Trees\""), "",
         "7:11: program: \"package\" must be a Debian package name: small Latin letters, "
         "digits, '+', '-' and '.', at least two, starting with a letter or digit"},
        {"DesktopIdOfTwoParts", headerWith("desktop_id", "desktop_id = \"org.trees\""), "",
         "8:14: program: \"desktop_id\" must be a reverse domain name such as "
         "io.github.someone.test: at least three parts joined by dots, each starting with a "
         "Latin letter or '_'"},
        {"CaptionMissing", headerWith("caption", ""), "",
         "5:1: program: no \"caption\" is given; add the line caption = \"...\""},
    };
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ToolRun {
    int status;
    std::string output;
};

// Runs a shell command: its exit status and its output, standard error included.
ToolRun runCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{-1, ""};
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

// Writes the set into a folder of its own and runs the tool on it.
ToolRun runTool(const std::string& name, const std::string& toml,
                const std::vector<Picture>& pictures, const fs::path& out,
                const std::string& arguments = "") {
    const fs::path set = fs::path(MIV_SETS_DIR) / name;
    fs::remove_all(set);
    fs::remove_all(out);
    fs::create_directories(set / "pictures");
    std::ofstream(set / "content.toml", std::ios::binary) << toml;
    for (const Picture& picture : pictures) {
        if (std::string(picture.kind) == "folder") {
            fs::create_directories(set / "pictures" / picture.name);
        } else {
            std::ofstream(set / "pictures" / picture.name, std::ios::binary) << picture.bytes;
        }
    }
    return runCommand(std::string("'") + MIV_CONTENT_SET_TOOL + "' '" + set.string() + "' '" +
                      out.string() + "' " + arguments + " 2>&1");
}

// The program's check (miv --check) of the set folder that runTool wrote, without a display.
ToolRun runCheck(const std::string& name) {
    const fs::path set = fs::path(MIV_SETS_DIR) / name;
    return runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 '") +
                      MIV_PROGRAM + "' --check '" + set.string() + "' 2>&1");
}

class BrokenSetTest : public ::testing::TestWithParam<BrokenSet> {};

TEST_P(BrokenSetTest, StopsWithItsMessageAndWritesNothing) {
    const BrokenSet& broken = GetParam();
    const fs::path out = fs::path(MIV_SETS_DIR) / (broken.name + "-out");
    const ToolRun run = runTool(broken.name, kHeader + broken.body, broken.pictures, out);
    EXPECT_EQ(run.status, 1);
    const fs::path toml = fs::path(MIV_SETS_DIR) / broken.name / "content.toml";
    EXPECT_EQ(run.output, toml.string() + ":" + broken.message + "\n");
    EXPECT_FALSE(fs::exists(out));
    // The program reads the set through the same reader and gives the same message.
    const auto opened = content_set::openTest((fs::path(MIV_SETS_DIR) / broken.name).string());
    EXPECT_FALSE(opened.test);
    ASSERT_FALSE(opened.problems.empty());
    EXPECT_EQ(content_set::format(opened.problems.back()) + "\n", run.output);
    // And so does the teacher's check, the program itself run as `miv --check`.
    const ToolRun check = runCheck(broken.name);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.output, run.output);
}

INSTANTIATE_TEST_SUITE_P(Sets, BrokenSetTest, ::testing::ValuesIn(brokenSets()),
                         [](const auto& info) { return info.param.name; });

class BrokenProgramTest : public ::testing::TestWithParam<BrokenProgram> {};

TEST_P(BrokenProgramTest, StopsWithItsMessageAndWritesNothing) {
    const BrokenProgram& broken = GetParam();
    const fs::path out = fs::path(MIV_SETS_DIR) / (broken.name + "-out");
    const ToolRun run = runTool(broken.name, broken.header + items(1), {}, out, broken.arguments);
    EXPECT_EQ(run.status, 1);
    const fs::path toml = fs::path(MIV_SETS_DIR) / broken.name / "content.toml";
    EXPECT_EQ(run.output, toml.string() + ":" + broken.message + "\n");
    EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Programs, BrokenProgramTest, ::testing::ValuesIn(brokenPrograms()),
                         [](const auto& info) { return info.param.name; });

// The header and the items the broken sets start from make a sound set, with a picture, an
// explanation and an unpaired right text; the tool writes both files and says nothing.
TEST(SoundSet, IsWrittenWhole) {
    const fs::path out = fs::path(MIV_SETS_DIR) / "Sound-out";
    const ToolRun run = runTool("Sound",
                                kHeader + kPictureItem + "explanation = [\"Листопаден.\"]\n" +
                                    items(29) + "[unpaired]\nright = [\"Acer\"]\n",
                                {{"p.jpg", "file", jpegHeader(0xC0, 2177, 2167)}}, out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    const std::string source = readAll(out / "content_set_data.cpp");
    EXPECT_NE(source.find("const Texts kLeftItems = Texts{kLeft, 30};"), std::string::npos);
    EXPECT_NE(source.find("const Texts kRightItems = Texts{kRight, 31};"), std::string::npos);
    const std::string variables = readAll(out / "content_set.cmake");
    EXPECT_NE(variables.find("set(MIV_SET_PICTURE_NUMBERS 1)"), std::string::npos);
    EXPECT_NE(variables.find("set(MIV_SET_PROGRAM [[trees]])"), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "content_set_data.cpp.tmp"));
}

}  // namespace
