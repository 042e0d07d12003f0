// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line as a teacher meets it: each case runs the program with its
// arguments and environment, without a display, and checks the exit status and what it printed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program with ENVIRONMENT (NAME=VALUE words) and ARGUMENTS, with no display and no
// language settings but those given.
ProgramRun runProgram(const std::vector<std::string>& arguments,
                      const std::string& environment = "") {
    // CTest runs the cases side by side: each writes the program's output into a folder of its own.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '.');
    const fs::path work = fs::path(MIV_WORK_DIR) / name;
    fs::create_directories(work);
    std::string command = "cd " + quoted(work.string()) +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE "
                          "-u LC_ALL -u LC_MESSAGES -u LANG " +
                          environment + " " + quoted(MIV_PROGRAM);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    command += " >stdout.txt 2>stderr.txt";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll(work / "stdout.txt");
    run.err = readAll(work / "stderr.txt");
    return run;
}

struct ArgumentCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string environment;
    int status;
    std::string out;  // the beginning of standard output
    std::string err;  // the beginning of standard error
};

const std::string kUsage =
    "Usage: miv [TEST]\n       miv --check TEST...\n       miv --pack FOLDER [-o FILE]\n"
    "Try 'miv --help' for more information.\n";
const std::string kSource = MIV_SOURCE_DIR;

std::vector<ArgumentCase> argumentCases() {
    const std::string trees = kSource + "/examples/trees";
    return {
        {"Help", {"--help"}, "", 0, "Usage: miv [OPTION]... [TEST]\n", ""},
        {"HelpShort", {"-h"}, "", 0, "Usage: miv [OPTION]... [TEST]\n", ""},
        {"HelpAbbreviated", {"--he"}, "", 0, "Usage: miv [OPTION]... [TEST]\n", ""},
        {"HelpBulgarianLang", {"--help"}, "LANG=bg_BG.UTF-8", 0, "Употреба: miv [ОПЦИЯ]...", ""},
        {"HelpBulgarianMessages",
         {"--help"},
         "LANG=en_US.UTF-8 LC_MESSAGES=bg_BG.UTF-8",
         0,
         "Употреба:",
         ""},
        {"HelpLanguageListFirstBulgarian",
         {"--help"},
         "LANG=en_US.UTF-8 LANGUAGE=de:bg:en",
         0,
         "Употреба:",
         ""},
        {"HelpLanguageListFirstEnglish",
         {"--help"},
         "LANG=bg_BG.UTF-8 LANGUAGE=en:bg",
         0,
         "Usage:",
         ""},
        {"HelpLanguageIgnoredUnderC", {"--help"}, "LC_ALL=C LANGUAGE=bg", 0, "Usage:", ""},
        {"HelpAllOverridesLang",
         {"--help"},
         "LANG=bg_BG.UTF-8 LC_ALL=en_GB.UTF-8",
         0,
         "Usage:",
         ""},
        {"Version", {"--version"}, "", 0, "miv (miv-bilki) 1.0.0\nLicense GPL-3.0-or-later", ""},
        {"HelpStopsReading", {"--help", "--no-such-option"}, "", 0, "Usage: miv [OPTION]", ""},
        {"UnknownLongOption",
         {"--colour"},
         "",
         2,
         "",
         "miv: unrecognized option '--colour'\n" + kUsage},
        {"UnknownShortOption", {"-x"}, "", 2, "", "miv: unrecognized option '-x'\n" + kUsage},
        {"UnknownOptionBulgarian",
         {"--colour"},
         "LANG=bg_BG.UTF-8",
         2,
         "",
         "miv: непозната опция „--colour“\nУпотреба: miv [ТЕСТ]"},
        {"AmbiguousAbbreviation", {"--c", trees}, "", 0, trees + ": the test is sound", ""},
        {"ValueForAFlag",
         {"--help=yes"},
         "",
         2,
         "",
         "miv: option '--help' doesn't allow an argument\n"},
        {"SecondTest",
         {"a.miv", "b.miv"},
         "",
         2,
         "",
         "miv: one test at a time: extra operand 'b.miv'\n" + kUsage},
        {"CheckWithoutTest", {"--check"}, "", 2, "", "miv: --check needs at least one test\n"},
        {"PackWithoutFolder", {"--pack"}, "", 2, "", "miv: --pack needs a test folder\n"},
        {"PackTwoFolders",
         {"--pack", "a", "b"},
         "",
         2,
         "",
         "miv: one test at a time: extra operand 'b'\n"},
        {"OutputWithoutPack", {"-o", "x.miv", trees}, "", 2, "", "miv: -o goes with --pack only\n"},
        {"OutputWithoutValue",
         {"--pack", trees, "-o"},
         "",
         2,
         "",
         "miv: option '-o' requires an argument\n"},
        {"CheckAndPack",
         {"--check", "--pack", trees},
         "",
         2,
         "",
         "miv: '--pack' cannot be combined with the other action\n"},
        {"ToolkitOptionWithoutValue",
         {"-platform"},
         "",
         2,
         "",
         "miv: option '-platform' requires an argument\n"},
        {"CheckFolder",
         {"--check", trees},
         "",
         0,
         trees + ": the test is sound (12 pairs, 0 pictures)\n",
         ""},
        {"CheckContentToml",
         {"--check", trees + "/content.toml"},
         "",
         0,
         trees + "/content.toml: the test is sound (12 pairs, 0 pictures)\n",
         ""},
        {"CheckSeveral", {"--check", trees, "--", trees}, "", 0, trees + ": the test is sound", ""},
        {"CheckSoundBulgarian",
         {"--check", trees},
         "LANG=bg_BG.UTF-8",
         0,
         trees + ": тестът е изправен (двойки: 12, картини: 0)\n",
         ""},
        {"CheckMissing", {"--check", "no-such-test"}, "", 1, "no-such-test:1:1: ", ""},
        {"CheckOneOfTwoMissing",
         {"--check", trees, "no-such-test"},
         "",
         1,
         trees + ": the test is sound",
         ""},
        // "--" ends the options: what follows is a test's name, here one that does not exist.
        {"DashDashEndsOptions",
         {"--", "--help"},
         "",
         1,
         "",
         "Тестът „--help“ не може да бъде отворен:\n--help:1:1: "},
        {"BrokenTestWithoutDisplay",
         {"no-such-test.miv"},
         "",
         1,
         "",
         "Тестът „no-such-test.miv“ не може да бъде отворен:\nno-such-test.miv:1:1: "},
        {"SoundTestWithoutDisplay",
         {trees},
         "",
         1,
         "",
         "Няма графичен дисплей: стартирайте програмата от графична сесия.\n"},
    };
}

void PrintTo(const ArgumentCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases are written for the built-in set's program, miv of the package miv-bilki; a build for
// another set names its program and package after the set.
std::string forThisBuild(std::string text) {
    const std::string name = MIV_PROGRAM_NAME;
    const std::string version = "miv (miv-bilki) ";
    if (text.compare(0, version.size(), version) == 0) {
        text.replace(0, version.size(), name + " (" MIV_PACKAGE ") ");
    }
    std::size_t at = text.find("miv");
    while (at != std::string::npos) {
        const bool wordStart =
            at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n' || text[at - 1] == '\'';
        const bool wordEnd = at + 3 < text.size() && (text[at + 3] == ' ' || text[at + 3] == ':');
        std::size_t next = at + 3;
        if (wordStart && wordEnd) {
            text.replace(at, 3, name);
            next = at + name.size();
        }
        at = text.find("miv", next);
    }
    return text;
}

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, GiveTheirStatusAndOutput) {
    ArgumentCase expected = GetParam();
    expected.out = forThisBuild(expected.out);
    expected.err = forThisBuild(expected.err);
    const ProgramRun run = runProgram(expected.arguments, expected.environment);
    EXPECT_EQ(run.status, expected.status) << run.out << run.err;
    EXPECT_EQ(run.out.substr(0, expected.out.size()), expected.out) << run.out;
    EXPECT_EQ(run.err.substr(0, expected.err.size()), expected.err) << run.err;
    if (expected.out.empty()) {
        EXPECT_EQ(run.out, "");
    }
    if (expected.err.empty()) {
        EXPECT_EQ(run.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Arguments, ::testing::ValuesIn(argumentCases()),
                         [](const auto& info) { return info.param.name; });

// The packed test file starts as shared-mime-info's magic expects: a stored member "mimetype"
// holding the media type, its name at offset 30.
bool hasTheMagic(const fs::path& file) {
    return readAll(file).compare(30, 30, "mimetypeapplication/x-miv-test") == 0;
}

class Packing : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(work);
        fs::create_directories(work);
        fs::copy(kSource + "/examples/trees", work / "trees", fs::copy_options::recursive);
    }
    const fs::path work =
        fs::path(MIV_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(Packing, WritesFolderNameDotMivBesideTheFolderAndTheFileChecksSound) {
    for (const std::string& given : {std::string("trees"), std::string("trees/")}) {
        SCOPED_TRACE(given);
        fs::remove(work / "trees.miv");
        const ProgramRun pack = runProgram({"--pack", (work / given).string()});
        EXPECT_EQ(pack.status, 0) << pack.out << pack.err;
        const fs::path file = work / "trees.miv";
        EXPECT_EQ(pack.out, file.string() + ": written (12 pairs, 0 pictures)\n");
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(hasTheMagic(file));
        const ProgramRun check = runProgram({"--check", file.string()});
        EXPECT_EQ(check.status, 0);
        EXPECT_EQ(check.out, file.string() + ": the test is sound (12 pairs, 0 pictures)\n");
    }
}

TEST_F(Packing, WritesTheNamedFileAndTheBuiltInSetKeepsItsPictures) {
    const fs::path file = work / "plants.miv";
    const ProgramRun pack =
        runProgram({"--pack", kSource + "/content/plants", "--output=" + file.string()});
    EXPECT_EQ(pack.status, 0) << pack.err;
    EXPECT_NE(pack.out.find(file.string() + ": written (23 pairs, 28 pictures)\n"),
              std::string::npos);
    EXPECT_TRUE(hasTheMagic(file));
}

TEST_F(Packing, WritesNothingForABrokenFolderAndKeepsAnExistingFile) {
    std::ofstream(work / "trees" / "content.toml", std::ios::app) << "\n[[item]]\nleft = \"\"\n";
    std::ofstream(work / "old.miv") << "the teacher's earlier file";
    for (const std::string& output : {std::string("new.miv"), std::string("old.miv")}) {
        SCOPED_TRACE(output);
        const ProgramRun pack =
            runProgram({"--pack", (work / "trees").string(), "-o", (work / output).string()});
        EXPECT_EQ(pack.status, 1);
        EXPECT_EQ(pack.out.rfind((work / "trees" / "content.toml").string() + ":", 0), 0u)
            << pack.out;
    }
    EXPECT_FALSE(fs::exists(work / "new.miv"));
    EXPECT_EQ(readAll(work / "old.miv"), "the teacher's earlier file");
    EXPECT_FALSE(fs::exists(work / "trees.miv"));
}

// A teacher's seven mistakes, independent of each other, are seven lines of one check, in the
// order of the file.
TEST(Check, ListsEveryProblemInOneRun) {
    const fs::path set = fs::path(MIV_WORK_DIR) / "seven_faults";
    fs::remove_all(set);
    test_files::writeFile(
        set / "content.toml",
        test_files::kHeader +
            "[[item]]\nleft = 5\nright = \"A\"\n[[item]]\nleft = \" \"\nright = \"B\"\n"
            "[[item]]\nleft = \"C\"\nright = \"A\"\npicture = \"pictures/missing.jpg\"\n"
            "[[item]]\nleft = \"D\"\nright = \"E\"\npicture = \"pictures/p.jpg\"\n"
            "pictur = \"pictures/q.jpg\"\n[layout]\nwidth = 300\n");
    test_files::writeFile(set / "pictures" / "p.jpg", test_files::jpegHeader(0xC2, 100, 80));
    const ProgramRun run = runProgram({"--check", set.string()});
    EXPECT_EQ(run.status, 1);
    std::vector<int> lines;
    for (std::size_t at = 0; at < run.out.size(); at = run.out.find('\n', at) + 1) {
        const std::size_t place = run.out.find("content.toml:", at) + 13;
        lines.push_back(std::stoi(run.out.substr(place)));
    }
    EXPECT_EQ(lines, (std::vector<int>{12, 15, 19, 20, 24, 25, 27})) << run.out;
}

// Started without a test the program loads the libraries it loaded before test files came:
// libzip is loaded only when a packed test is read (src/app/libzip_on_demand.cpp).
// The libraries each of the program's two executables loads when it starts: the launcher, which
// checks and packs tests, none of Qt's; the player Qt's; neither libzip, loaded when a packed
// test is read.
// A libzip function the reader comes to call that libzip_on_demand.cpp misses brings libzip back.
TEST(StartUp, LoadsQtOnlyForThePlayerAndLibzipOnlyWhenAsked) {
    const auto neededLibraries = [](const std::string& file) {
        const fs::path listing = fs::path(MIV_WORK_DIR) / "needed.txt";
        fs::create_directories(listing.parent_path());
        const std::string command = "readelf -d " + quoted(file) + " > " + quoted(listing.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readAll(listing);
    };
    const std::string launcher = neededLibraries(MIV_PROGRAM);
    EXPECT_EQ(launcher.find("libQt6"), std::string::npos) << launcher;
    EXPECT_EQ(launcher.find("libzip"), std::string::npos) << launcher;
    const std::string player = neededLibraries(MIV_PLAYER);
    EXPECT_NE(player.find("libQt6Widgets"), std::string::npos) << player;
    EXPECT_EQ(player.find("libzip"), std::string::npos) << player;
}

}  // namespace
