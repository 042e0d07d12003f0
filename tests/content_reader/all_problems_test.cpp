// The reader reports every problem of a test in one reading, in file order, each once: a fault in
// one item hides no fault of another, and a teacher mends them all after one check. The list is
// bounded, and nothing in it can forge a line of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "problem_list.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace test_files;

class AllProblemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    std::vector<std::string> lines(const content_set::OpenResult& result) const {
        std::vector<std::string> shown;
        for (const content_set::Diagnostic& problem : result.problems) {
            shown.push_back(content_set::format(problem));
        }
        return shown;
    }

    const fs::path dir_ = fs::path(MIV_READER_TESTS_DIR) / "all_problems" /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

// Seven independent faults, found in another order than they stand (the layout is read before
// the items): seven lines, in the order of the file.
TEST_F(AllProblemsTest, SevenFaultsGiveSevenLinesInFileOrder) {
    writeFile(dir_ / "set" / "content.toml",
              kHeader +
                  "[[item]]\nleft = 5\nright = \"A\"\n"                                    // 11-13
                  "[[item]]\nleft = \" \"\nright = \"B\"\n"                                // 14-16
                  "[[item]]\nleft = \"C\"\nright = \"A\"\n"                                // 17-19
                  "picture = \"pictures/missing.jpg\"\n"                                   // 20
                  "[[item]]\nleft = \"D\"\nright = \"E\"\npicture = \"pictures/p.jpg\"\n"  // 21-24
                  "pictur = \"pictures/q.jpg\"\n"                                          // 25
                  "[layout]\nwidth = 300\n");                                              // 26-27
    writeFile(dir_ / "set" / "pictures" / "p.jpg", jpegHeader(0xC2, 100, 80));
    const auto result = content_set::openTest((dir_ / "set").string());
    EXPECT_FALSE(result.test);
    const std::string file = (dir_ / "set" / "content.toml").string() + ":";
    const std::vector<std::string> expected{
        file + "12:8: item 1: \"left\" must be a text in quotes, not a whole number",
        file +
            "15:8: item 2: \"left\" holds only blanks or invisible characters; it would look "
            "empty",
        file +
            "19:9: item 3: the right text \"A\" is already the right text of item 1; every "
            "right text must differ from the others",
        file +
            "20:11: item 3: the picture file \"pictures/missing.jpg\" does not exist; put it "
            "there or mend the name",
        file +
            "24:11: item 4: the picture file \"pictures/p.jpg\" is a progressive JPEG; save it "
            "as a baseline JPEG",
        file +
            "25:1: item 4: unknown key \"pictur\" (the keys here are left, right, picture, "
            "explanation, explained); mend its spelling or leave it out",
        file +
            "27:9: layout: \"width\" = 300 leaves no room for the window's buttons and boxes: "
            "it must lie between 10935 and 32767",
    };
    EXPECT_EQ(lines(result), expected);
}

// A warning stands among the errors at its place.
TEST_F(AllProblemsTest, AWarningStandsAmongTheErrorsByItsPlace) {
    writeFile(dir_ / "set" / "content.toml", kHeader + item("", "A") + item("B", "C") +
                                                 "picture = \"pictures/p.jpg\"\n" + item("D", ""));
    writeFile(dir_ / "set" / "pictures" / "p.jpg", jpegHeader(0xC0, 200, 80));
    const auto result = content_set::openTest((dir_ / "set").string());
    EXPECT_FALSE(result.test);
    std::vector<std::string> places;
    for (const content_set::Diagnostic& problem : result.problems) {
        places.push_back(std::to_string(problem.line) + (problem.warning ? " warning" : ""));
    }
    EXPECT_EQ(places, (std::vector<std::string>{"12", "17 warning", "20"}));
}

// 120 explanation lines that are no texts: the first 100 in file order, then one line at the
// first left out that counts the rest.
TEST_F(AllProblemsTest, TheListIsBoundedAndSaysHowManyMore) {
    std::string lines = "explanation = [\n";
    for (int k = 1; k <= 120; ++k) {
        lines += "5,\n";
    }
    writeFile(dir_ / "set" / "content.toml", kHeader + items(1) + lines + "]\n");
    const auto result = content_set::openTest((dir_ / "set").string());
    EXPECT_FALSE(result.test);
    ASSERT_EQ(result.problems.size(), 101u);
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(result.problems[i].line, 15 + static_cast<int>(i));
    }
    EXPECT_EQ(
        content_set::format(result.problems[99]),
        (dir_ / "set" / "content.toml").string() +
            ":114:1: item 1: \"explanation\", entry 100 must be a text in quotes, not a whole "
            "number");
    EXPECT_EQ(content_set::format(result.problems[100]),
              (dir_ / "set" / "content.toml").string() +
                  ":115:1: 20 more problems from here on are not listed; mend the ones above and "
                  "check again");
}

// Problems found against the file's order (the last first): the earliest 100 are kept, in file
// order, a warning among them, and the line that counts the rest stands at the first left out.
TEST(ProblemList, KeepsTheEarliestInFileOrderWhateverOrderTheyCome) {
    content_set::ProblemList problems;
    for (int line = 150; line >= 1; --line) {
        if (line == 7) {
            problems.warning({line, 2}, "w");
        } else {
            problems.error({line, 2}, "e" + std::to_string(line));
        }
    }
    problems.error({7, 1}, "first on its line");
    const auto list = problems.diagnostics("f");
    ASSERT_EQ(list.size(), 101u);
    EXPECT_EQ(list[6].message, "first on its line");
    EXPECT_TRUE(list[7].warning);
    EXPECT_EQ(list[99].line, 99);
    EXPECT_EQ(content_set::format(list[100]),
              "f:100:2: 51 more problems from here on are not listed; mend the ones above and "
              "check again");
    EXPECT_TRUE(problems.hasErrors());
}

// A folder whose name holds a line break and what looks like a place: its problem stays on one
// line, the break written as \n.
TEST_F(AllProblemsTest, APathCannotForgeALine) {
    const fs::path folder = dir_ / "a\nb.miv:1:1: forged";
    fs::create_directories(folder);
    const auto result = content_set::openTest(folder.string());
    ASSERT_EQ(result.problems.size(), 1u);
    const std::string line = content_set::format(result.problems[0]);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line, dir_.string() +
                        "/a\\nb.miv:1:1: forged/content.toml:1:1: the content set "
                        "file does not exist; put it there or mend the name");
}

}  // namespace
