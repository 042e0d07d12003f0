// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line as a teacher meets it: each case runs the program with its
// arguments and environment, without a display, and checks the exit status and what it printed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content_reader/archive_module.h"
#include "content_reader/reader.h"
#include "content_writer.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    // Stays -1 when the shell did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// Quotes TEXT for the POSIX shell. The text is wrapped in single quotes, and each single quote
// inside it is closed, escaped and reopened: a'b becomes 'a'\''b'. Nothing else is special inside
// single quotes, so spaces and line breaks in paths pass unchanged.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

std::string readAll(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, since the iterator of a failed stream
    // is already at its end.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// CTest runs the cases side by side: each runs the program in a folder of its own, where it
// writes the program's output too.
fs::path caseFolder() {
    // current_test_info is null outside a running test, so this is called only from a test body or
    // a fixture.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterized tests have '/' in their names, such as suite "Cases/Arguments" and test
    // "GiveTheirStatusAndOutput/Help". With dots instead they name a single folder,
    // "Cases.Arguments.GiveTheirStatusAndOutput.Help", not nested ones.
    std::replace(name.begin(), name.end(), '/', '.');
    return fs::path(MIV_WORK_DIR) / name;
}

// Runs the program with ENVIRONMENT (NAME=VALUE words) and ARGUMENTS, with no display and no
// language settings but those given, in the case's folder; SHELL_FIRST runs in the shell before.
ProgramRun runProgram(const std::vector<std::string>& arguments,
                      const std::string& environment = "", const std::string& shellFirst = "") {
    const fs::path work = caseFolder();
    fs::create_directories(work);
    // env -u drops the display and language variables the test process inherited, so the result
    // does not depend on the machine. ENVIRONMENT comes after the removals, so its assignments are
    // the ones that hold. SHELL_FIRST is pasted in front of env as it stands, so it must end with
    // "&&" or ";".
    std::string command = "cd " + quoted(work.string()) + " && " + shellFirst +
                          " env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE "
                          "-u LC_ALL -u LC_MESSAGES -u LANG " +
                          environment + " " + quoted(MIV_PROGRAM);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    // Both files are rewritten on every run in the case folder and read back below.
    command += " >stdout.txt 2>stderr.txt";
    ProgramRun run;
    // The shell reports a command ended by signal N as exit status 128+N, which is how a case sees
    // the program killed by SIGXFSZ.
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
    // An empty beginning means the program must print nothing there at all.
    std::string out;  // the beginning of standard output
    std::string err;  // the beginning of standard error
};

// The short usage that follows an option error. Cases compare it whole, after forThisBuild has
// renamed the program.
const std::string kUsage =
    "Usage: miv [--results FOLDER] [TEST]\n       miv --check TEST...\n"
    "       miv --pack FOLDER [-o FILE]\n       miv --unpack FILE -o FOLDER\n"
    "       miv --import FILE -o FOLDER\n"
    "       miv --export TEST -o FILE\n       miv --collect FOLDER... [-o FILE.csv]\n"
    "       miv --sheet RECORD -o FILE.pdf\n"
    "Try 'miv --help' for more information.\n";
const std::string kSource = MIV_SOURCE_DIR;

// Status 0 means success, 2 a command line that cannot be used, and 1 a command that ran and found
// a problem.
std::vector<ArgumentCase> argumentCases() {
    // The example folder, which checks sound with 12 pairs and no pictures; several cases only
    // reach it after their options have been parsed.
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
        // gettext takes the first language of the list that has a catalogue: English has none
        // (its texts are the messages themselves), so a list without Bulgarian gives English.
        {"HelpLanguageListWithoutBulgarian",
         {"--help"},
         "LANG=bg_BG.UTF-8 LANGUAGE=de:en",
         0,
         "Usage:",
         ""},
        {"HelpWholeEnglish",
         {"--help"},
         "LANG=C",
         0,
         "Usage: miv [OPTION]... [TEST]\n"
         "A matching test in Bulgarian: pair the items of the left list with those of the\n"
         "right one. Without TEST it runs the built-in test; TEST is a test file (.miv),\n"
         "a test folder or the content.toml in one.\n"
         "\n"
         "      --check TEST...    check each TEST and print every problem as\n",
         ""},
        {"HelpWholeBulgarian",
         {"--help"},
         "LANG=bg_BG.UTF-8",
         0,
         "Употреба: miv [ОПЦИЯ]... [ТЕСТ]\n"
         "Релационен тест на български: съпоставете елементите на левия списък с тези на\n"
         "десния. Без ТЕСТ програмата провежда вградения тест; ТЕСТ е файл с тест (.miv),\n"
         "папка с тест или файлът content.toml в нея.\n"
         "\n"
         "      --check ТЕСТ...    проверява всеки ТЕСТ и извежда всяка грешка като\n",
         ""},
        {"VersionBulgarian",
         {"--version"},
         "LANG=bg_BG.UTF-8",
         0,
         "miv (miv-bilki) 1.0.0\nЛиценз GPL-3.0-or-later: GNU GPL, версия 3 или по-нова",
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
         "miv: непозната опция „--colour“\nУпотреба: miv [--results ПАПКА] [ТЕСТ]\n"
         "          miv --check ТЕСТ...\n          miv --pack ПАПКА [-o ФАЙЛ]\n"
         "          miv --unpack ФАЙЛ -o ПАПКА\n"
         "          miv --import ФАЙЛ -o ПАПКА\n          miv --export ТЕСТ -o ФАЙЛ\n"
         "          miv --collect ПАПКА... [-o ФАЙЛ.csv]\n          miv --sheet ЗАПИС -o ФАЙЛ.pdf\n"
         "За повече: „miv --help“.\n"},
        {"UniqueAbbreviation", {"--ch", trees}, "", 0, trees + ": the test is sound", ""},
        {"AmbiguousAbbreviation",
         {"--c", trees},
         "",
         2,
         "",
         "miv: option '--c' is ambiguous\n" + kUsage},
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
        {"OutputWithoutPack",
         {"-o", "x.miv", trees},
         "",
         2,
         "",
         "miv: -o goes with --pack, --unpack, --import, --export, --collect or --sheet only\n"},
        {"UnpackWithoutFile",
         {"--unpack", "-o", "trees"},
         "",
         2,
         "",
         "miv: --unpack needs a test file (.miv)\n"},
        {"UnpackWithoutOutput",
         {"--unpack", "trees.miv"},
         "",
         2,
         "",
         "miv: --unpack needs -o and where to write\n"},
        {"UnpackWithoutFileBulgarian",
         {"--unp", "-o", "trees"},
         "LANG=bg_BG.UTF-8",
         2,
         "",
         "miv: --unpack изисква тестов файл (.miv)\n"},
        {"ImportWithoutFile",
         {"--import"},
         "",
         2,
         "",
         "miv: --import needs a Moodle XML or GIFT file\n"},
        {"ImportWithoutOutput",
         {"--import", "bank.xml"},
         "",
         2,
         "",
         "miv: --import needs -o and where to write\n"},
        {"ImportWithoutOutputBulgarian",
         {"--import", "bank.xml"},
         "LANG=bg_BG.UTF-8",
         2,
         "",
         "miv: --import изисква -o и къде да се запише\n"},
        {"ExportWithoutTest",
         {"--export", "-o", "t.xml"},
         "",
         2,
         "",
         "miv: --export needs a test\n"},
        {"ExportTwoTests",
         {"--export", "a", "b", "-o", "t.xml"},
         "",
         2,
         "",
         "miv: one test at a time: extra operand 'b'\n"},
        {"ExportAndImport",
         {"--export", trees, "--import", "x.xml"},
         "",
         2,
         "",
         "miv: '--import' cannot be combined with the other action\n"},
        {"ResultsWithCheck",
         {"--results", "class", "--check", trees},
         "",
         2,
         "",
         "miv: --results goes with a test to play only\n"},
        {"ResultsWithoutFolder",
         {"--results"},
         "",
         2,
         "",
         "miv: option '--results' requires an argument\n"},
        {"CollectWithoutFolder",
         {"--collect", "-o", "class.csv"},
         "",
         2,
         "",
         "miv: --collect needs at least one folder of result records\n"},
        {"SheetWithoutRecord",
         {"--sheet", "-o", "a.pdf"},
         "",
         2,
         "",
         "miv: --sheet needs a result record or a table written by --collect\n"},
        {"SheetWithoutOutput",
         {"--sheet", "a.json"},
         "",
         2,
         "",
         "miv: --sheet needs -o FILE.pdf, the sheet to write\n"},
        {"SheetWithoutOutputBulgarian",
         {"--sheet", "a.json"},
         "LANG=bg_BG.UTF-8",
         2,
         "",
         "miv: --sheet изисква -o ФАЙЛ.pdf, листа, който да запише\n"},
        {"CollectMissingFolder",
         {"--collect", "no-such-folder"},
         "",
         1,
         "learner,grade,right,wrong,unformed,",
         "no-such-folder: this folder cannot be read; give a folder of result records\n"},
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
         trees + ": the test is sound (pairs: 12, pictures: 0)\n",
         ""},
        {"CheckContentToml",
         {"--check", trees + "/content.toml"},
         "",
         0,
         trees + "/content.toml: the test is sound (pairs: 12, pictures: 0)\n",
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
         "The test '--help' cannot be opened:\n--help:1:1: "},
        {"BrokenTestWithoutDisplay",
         {"no-such-test.miv"},
         "",
         1,
         "",
         "The test 'no-such-test.miv' cannot be opened:\nno-such-test.miv:1:1: "},
        {"BrokenTestWithoutDisplayBulgarian",
         {"no-such-test.miv"},
         "LANG=bg_BG.UTF-8",
         1,
         "",
         "Тестът „no-such-test.miv“ не може да бъде отворен:\nno-such-test.miv:1:1: "},
        {"SoundTestWithoutDisplay",
         {trees},
         "",
         1,
         "",
         "No graphical display: start the program from a desktop session.\n"},
        {"SoundTestWithoutDisplayBulgarian",
         {trees},
         "LANG=bg_BG.UTF-8",
         1,
         "",
         "Няма графичен дисплей: стартирайте програмата от графична сесия.\n"},
    };
}

// gtest prints a parameter by this name in failure messages rather than dumping the struct's
// bytes.
void PrintTo(const ArgumentCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases are written for the built-in set's program, miv of the package miv-bilki; a build for
// another set names its program and package after the set.
std::string forThisBuild(std::string text) {
    const std::string name = MIV_PROGRAM_NAME;
    const std::string version = "miv (miv-bilki) ";
    // A version line that begins with "miv (miv-bilki) " gets the build's program name and
    // package. MIV_PACKAGE is a string literal, joined to " (" and ") " at compile time.
    if (text.compare(0, version.size(), version) == 0) {
        text.replace(0, version.size(), name + " (" MIV_PACKAGE ") ");
    }
    // Every "miv" standing as a word is then renamed. It must start the text or follow a space, a
    // line break or a quote, and it must be followed by a space or a colon. "miv: unrecognized"
    // and "'miv --help'" change, while "trees.miv" and "miv-bilki" do not. A "miv" as the very
    // last three characters is left alone, since nothing follows it.
    std::size_t at = text.find("miv");
    while (at != std::string::npos) {
        const bool wordStart =
            at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n' || text[at - 1] == '\'';
        const bool wordEnd = at + 3 < text.size() && (text[at + 3] == ' ' || text[at + 3] == ':');
        std::size_t next = at + 3;
        if (wordStart && wordEnd) {
            text.replace(at, 3, name);
            // The search resumes after the inserted name, so a program name that itself contains
            // "miv" is never renamed again in an endless loop.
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
    // substr of a shorter output returns that whole output, so a short output fails the comparison
    // rather than throwing.
    EXPECT_EQ(run.out.substr(0, expected.out.size()), expected.out) << run.out;
    EXPECT_EQ(run.err.substr(0, expected.err.size()), expected.err) << run.err;
    // An empty expectation would match any beginning, so it is checked as wholly empty instead.
    if (expected.out.empty()) {
        EXPECT_EQ(run.out, "");
    }
    if (expected.err.empty()) {
        EXPECT_EQ(run.err, "");
    }
}

// The case's name becomes the test's name, so names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Arguments, ::testing::ValuesIn(argumentCases()),
                         [](const auto& info) { return info.param.name; });

// The packed test file starts as shared-mime-info's magic expects: a stored member "mimetype"
// holding the media type, its name at offset 30.
bool hasTheMagic(const fs::path& file) {
    // A zip local header is 30 bytes, followed by the member's name. For a stored member with no
    // extra field, the 8 bytes "mimetype" are followed at once by its 22 bytes of content, so the
    // 30 bytes from offset 30 hold both.
    return readAll(file).compare(30, 30, "mimetypeapplication/x-miv-test") == 0;
}

class Packing : public ::testing::Test {
  protected:
    // Each case starts from a fresh copy of the example, so what one case changes cannot reach the
    // next.
    void SetUp() override {
        fs::remove_all(work);
        fs::create_directories(work);
        fs::copy(kSource + "/examples/trees", work / "trees", fs::copy_options::recursive);
    }
    // Named after the test alone, not its suite. It is set when the fixture is built, which
    // happens while the test is current, before SetUp uses it.
    const fs::path work =
        fs::path(MIV_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(Packing, WritesFolderNameDotMivBesideTheFolderAndTheFileChecksSound) {
    // A trailing slash must lead to the same file name, trees.miv, beside the folder.
    for (const std::string& given : {std::string("trees"), std::string("trees/")}) {
        SCOPED_TRACE(given);
        // Removed first, so that the file existing afterwards shows this run wrote it.
        fs::remove(work / "trees.miv");
        const ProgramRun pack = runProgram({"--pack", (work / given).string()});
        EXPECT_EQ(pack.status, 0) << pack.out << pack.err;
        const fs::path file = work / "trees.miv";
        EXPECT_EQ(pack.out, file.string() + ": written (pairs: 12, pictures: 0)\n");
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(hasTheMagic(file));
        const ProgramRun check = runProgram({"--check", file.string()});
        EXPECT_EQ(check.status, 0);
        EXPECT_EQ(check.out, file.string() + ": the test is sound (pairs: 12, pictures: 0)\n");
    }
}

// A path with a line break in it cannot forge a second line: the lines that name a test, the
// problems' and the refused test's heading alike, show it with its control characters escaped.
TEST_F(Packing, PathsWithALineBreakStayOnOneLine) {
    // The folder's name now holds a real line break.
    fs::rename(work / "trees", work / "tr\nees");
    // A backslash and an "n" as two characters, as the program prints the name.
    const std::string shown = (work / "tr\\nees").string();
    const ProgramRun pack =
        runProgram({"--pack", (work / "tr\nees").string(), "-o", (work / "x\ny.miv").string()});
    EXPECT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(pack.out, (work / "x\\ny.miv").string() + ": written (pairs: 12, pictures: 0)\n");
    const ProgramRun check = runProgram({"--check", (work / "tr\nees").string()});
    EXPECT_EQ(check.out, shown + ": the test is sound (pairs: 12, pictures: 0)\n");
    // A test that does not exist, run without a display, is refused with a heading that names it.
    const ProgramRun refused = runProgram({(work / "no\nsuch").string()});
    EXPECT_EQ(refused.status, 1);
    const std::string firstLine = refused.err.substr(0, refused.err.find('\n'));
    EXPECT_EQ(firstLine, "The test '" + (work / "no\\nsuch").string() + "' cannot be opened:");
}

TEST_F(Packing, SaysWhatItWroteInTheLocalesLanguage) {
    const fs::path file = work / "trees.miv";
    const ProgramRun pack = runProgram({"--pack", (work / "trees").string()}, "LANG=bg_BG.UTF-8");
    EXPECT_EQ(pack.status, 0) << pack.out << pack.err;
    EXPECT_EQ(pack.out, file.string() + ": записан (двойки: 12, картини: 0)\n");
}

TEST_F(Packing, WritesTheNamedFileAndTheBuiltInSetKeepsItsPictures) {
    const fs::path file = work / "plants.miv";
    const ProgramRun pack =
        runProgram({"--pack", kSource + "/content/plants", "--output=" + file.string()});
    EXPECT_EQ(pack.status, 0) << pack.err;
    EXPECT_NE(pack.out.find(file.string() + ": written (pairs: 23, pictures: 28)\n"),
              std::string::npos);
    EXPECT_TRUE(hasTheMagic(file));
}

TEST_F(Packing, WritesNothingForABrokenFolderAndKeepsAnExistingFile) {
    // Appending an item whose left side is empty makes content.toml fail the check, so the pack
    // must fail before writing.
    std::ofstream(work / "trees" / "content.toml", std::ios::app) << "\n[[item]]\nleft = \"\"\n";
    std::ofstream(work / "old.miv") << "the teacher's earlier file";
    for (const std::string& output : {std::string("new.miv"), std::string("old.miv")}) {
        SCOPED_TRACE(output);
        const ProgramRun pack =
            runProgram({"--pack", (work / "trees").string(), "-o", (work / output).string()});
        EXPECT_EQ(pack.status, 1);
        // rfind at position 0 returns 0 only when the output begins with the content file's path
        // and a colon.
        EXPECT_EQ(pack.out.rfind((work / "trees" / "content.toml").string() + ":", 0), 0u)
            << pack.out;
    }
    EXPECT_FALSE(fs::exists(work / "new.miv"));
    EXPECT_EQ(readAll(work / "old.miv"), "the teacher's earlier file");
    // Nor is the default name, beside the folder, written instead.
    EXPECT_FALSE(fs::exists(work / "trees.miv"));
}

// A teacher's seven mistakes, independent of each other, are seven lines of one check, in the
// order of the file.
TEST(Check, ListsEveryProblemInOneRun) {
    // A fixed folder under the work folder, removed first so that earlier runs leave nothing in
    // it.
    const fs::path set = fs::path(MIV_WORK_DIR) / "seven_faults";
    fs::remove_all(set);
    test_files::writeFile(
        set / "content.toml",
        test_files::kHeader +
            "[[item]]\nleft = 5\nright = \"A\"\n[[item]]\nleft = \" \"\nright = \"B\"\n"
            "[[item]]\nleft = \"C\"\nright = \"A\"\npicture = \"pictures/missing.jpg\"\n"
            "[[item]]\nleft = \"D\"\nright = \"E\"\npicture = \"pictures/p.jpg\"\n"
            "pictur = \"pictures/q.jpg\"\n[layout]\nwidth = 300\n");
    // Only p.jpg is written; the item naming pictures/missing.jpg points to no file.
    test_files::writeFile(set / "pictures" / "p.jpg", test_files::jpegHeader(0xC2, 100, 80));
    const ProgramRun run = runProgram({"--check", set.string()});
    EXPECT_EQ(run.status, 1);
    std::vector<int> lines;
    // Each output line is searched for "content.toml:", and stoi reads the number that follows
    // those 13 characters, stopping at the next colon. The next line starts after the next line
    // break.
    for (std::size_t at = 0; at < run.out.size(); at = run.out.find('\n', at) + 1) {
        const std::size_t place = run.out.find("content.toml:", at) + 13;
        lines.push_back(std::stoi(run.out.substr(place)));
    }
    // The seven expected lines, in the order of the file.
    EXPECT_EQ(lines, (std::vector<int>{12, 15, 19, 20, 24, 25, 27})) << run.out;
}

// A file's bytes, short enough to show when they differ.
std::string fileSummary(const std::string& bytes) {
    // The size and a std::hash of the bytes; hashes are only ever compared within one run.
    return "file of " + std::to_string(bytes.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(bytes));
}

// What a folder holds, entry by entry: each entry's kind, and a file's bytes or where a link
// leads; links are not followed (one leads to itself). The program's output files are the test's.
void addEntries(const fs::path& folder, const fs::path& top,
                std::map<std::string, std::string>& entries) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Names are relative to TOP, so snapshots of one folder compare. Only the output files at
        // the top are skipped, since a stdout.txt in a subfolder has a longer name.
        const std::string name = entry.path().lexically_relative(top).string();
        if (name == "stdout.txt" || name == "stderr.txt") {
            continue;
        }
        // symlink_status describes the entry itself. A link to a folder is recorded as a link and
        // not entered, so the link "loop", which leads to itself, never recurses.
        switch (entry.symlink_status().type()) {
            case fs::file_type::symlink:
                entries[name] = "link to " + fs::read_symlink(entry.path()).string();
                break;
            case fs::file_type::regular:
                entries[name] = fileSummary(readAll(entry.path()));
                break;
            case fs::file_type::directory:
                entries[name] = "folder";
                addEntries(entry.path(), top, entries);
                break;
            case fs::file_type::fifo:
                entries[name] = "named pipe";
                break;
            default:
                entries[name] = "other";
                break;
        }
    }
}

// A map keeps the names sorted, so two snapshots compare regardless of the order in which the
// directory lists its entries.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    addEntries(folder, folder, entries);
    return entries;
}

// A device node as it stands: its kind and number.
std::string device(const char* path) {
    // lstat does not follow a link. Mode and device number both change if the node is replaced by
    // a file or by another device.
    struct stat entry {};
    if (::lstat(path, &entry) != 0) {
        return "missing";
    }
    return std::to_string(entry.st_mode) + " " + std::to_string(entry.st_rdev);
}

struct RefusedOutput {
    std::string name;
    std::string output;     // -o OUTPUT, beside the folder "trees"
    std::string english;    // the message after "OUTPUT:1:1: "
    std::string bulgarian;  // the same under a Bulgarian locale
};

void PrintTo(const RefusedOutput& c, std::ostream* out) {
    *out << c.name;
}

// Each message is expected after "OUTPUT:1:1: ", once in English and once under the Bulgarian
// locale.
const std::string kInside =
    "this is inside the test's folder \"trees\", which would then hold a packed copy of itself; "
    "write the test file outside the folder, for example to \"trees.miv\"";
const std::string kInsideBg =
    "това е в папката на теста \"trees\", която тогава би съдържала пакетирано копие на себе си; "
    "запишете файла с теста извън папката, например в \"trees.miv\"";
const std::string kPart =
    "this is part of the test's folder \"trees\" and would be lost; write the test file outside "
    "the folder, for example to \"trees.miv\"";
const std::string kPartBg =
    "това е част от папката на теста \"trees\" и би се загубило; запишете файла с теста извън "
    "папката, например в \"trees.miv\"";
const std::string kItself =
    "this is the test's folder itself; write the test file outside it, for example to "
    "\"trees.miv\"";
const std::string kItselfBg =
    "това е самата папка на теста; запишете файла с теста извън нея, например в \"trees.miv\"";
const std::string kDevice =
    "this is a device, not a file; give the name of a file to write, for example \"trees.miv\"";
const std::string kDeviceBg =
    "това е устройство, а не файл; дайте името на файл, в който да се запише, например "
    "\"trees.miv\"";
const std::string kPipe =
    "this is a named pipe (FIFO), not a file; give the name of a file to write, for example "
    "\"trees.miv\"";
const std::string kPipeBg =
    "това е именуван канал (FIFO), а не файл; дайте името на файл, в който да се запише, например "
    "\"trees.miv\"";
const std::string kNowhere =
    "this is a link that leads to no file; remove the link or give another file name, for "
    "example \"trees.miv\"";
const std::string kNowhereBg =
    "това е връзка, която не води до файл; премахнете връзката или дайте друго име на файл, "
    "например \"trees.miv\"";

// Every output that would destroy the teacher's work or is no file: refused, each with what to
// write instead, in both languages.
std::vector<RefusedOutput> refusedOutputs() {
    // Each output is relative and resolves in the case folder, where runProgram starts the program
    // and where "trees" lies too.
    return {
        {"TheTestsContentFile", "trees/content.toml", kPart, kPartBg},
        {"AFileInTheFolder", "trees/x.miv", kInside, kInsideBg},
        {"AFileInTheFolderThroughDotDot", "trees/../trees/x.miv", kInside, kInsideBg},
        {"AFileInTheFolderThroughALink", "to-trees/x.miv", kInside, kInsideBg},
        {"ALinkToTheContentFile", "to-content", kPart, kPartBg},
        {"TheFolderWithASlash", "trees/", kItself, kItselfBg},
        {"TheFolder", "trees", kItself, kItselfBg},
        {"TheNullDevice", "/dev/null", kDevice, kDeviceBg},
        {"TheFullDevice", "/dev/full", kDevice, kDeviceBg},
        {"ALinkToADevice", "to-null", kDevice, kDeviceBg},
        {"ANamedPipe", "pipe", kPipe, kPipeBg},
        {"ALinkToANamedPipe", "to-pipe", kPipe, kPipeBg},
        {"AnotherFolder", "tests",
         "this is a folder; give the name of the file to write in it, for example "
         "\"tests/trees.miv\"",
         "това е папка; дайте името на файла, който да се запише в нея, например "
         "\"tests/trees.miv\""},
        {"ALinkToNothing", "nowhere", kNowhere, kNowhereBg},
        {"ALinkToItself", "loop", kNowhere, kNowhereBg},
        {"AFolderThatDoesNotExist", "no-such-folder/x.miv",
         "the folder \"no-such-folder\" does not exist; create it first, or write the test file "
         "into a folder that exists, for example to \"trees.miv\"",
         "папката \"no-such-folder\" не съществува; създайте я първо или запишете файла с теста в "
         "папка, която съществува, например в \"trees.miv\""},
        {"AFileAsItsFolder", "old.miv/x.miv",
         "\"old.miv\" is not a folder; write the test file into a folder, for example to "
         "\"trees.miv\"",
         "\"old.miv\" не е папка; запишете файла с теста в папка, например в \"trees.miv\""},
        {"ANewFolderName", "new/",
         "this names a folder, not a file; give the name of the file to write, for example "
         "\"trees.miv\"",
         "това назовава папка, а не файл; дайте името на файла, който да се запише, например "
         "\"trees.miv\""},
    };
}

class RefusedOutputs : public ::testing::TestWithParam<RefusedOutput> {
  protected:
    // Beside the folder "trees": a named pipe, a folder, a teacher's earlier file, and links to
    // the folder, its content file, the pipe, a device, nothing and themselves.
    void SetUp() override {
        // Removed first, so what an earlier run left does not alter the snapshot.
        fs::remove_all(work);
        fs::create_directories(work / "tests");
        fs::copy(kSource + "/examples/trees", work / "trees", fs::copy_options::recursive);
        // ASSERT in SetUp stops the case before its body runs if the pipe cannot be made.
        ASSERT_EQ(::mkfifo((work / "pipe").c_str(), 0644), 0);
        std::ofstream(work / "old.miv") << "the teacher's earlier file";
        // The targets are relative, so they resolve from the case folder. "nowhere" leads to a
        // file that does not exist, and "loop" leads to itself.
        fs::create_directory_symlink("trees", work / "to-trees");
        fs::create_symlink("trees/content.toml", work / "to-content");
        fs::create_symlink("pipe", work / "to-pipe");
        fs::create_symlink("/dev/null", work / "to-null");
        fs::create_symlink("no-such-file", work / "nowhere");
        fs::create_symlink("loop", work / "loop");
    }
    const fs::path work = caseFolder();
};

TEST_P(RefusedOutputs, LeaveEverythingAsItWasAndSayWhatToWriteInstead) {
    const RefusedOutput& c = GetParam();
    // Taken before any run, so it also covers the links and the pipe made by SetUp.
    const std::map<std::string, std::string> before = snapshot(work);
    // The device nodes are recorded too, since a refused pack must leave even /dev/null and
    // /dev/full as they were.
    const std::string null = device("/dev/null");
    const std::string full = device("/dev/full");
    // Both languages run against one snapshot, so the second run also confirms that the first left
    // nothing behind.
    for (const auto& [environment, message] :
         {std::pair{std::string("LANG=C"), c.english},
          std::pair{std::string("LANG=bg_BG.UTF-8"), c.bulgarian}}) {
        SCOPED_TRACE(environment);
        const ProgramRun pack = runProgram({"--pack", "trees", "-o", c.output}, environment);
        EXPECT_EQ(pack.status, 1);
        // The whole output is compared: exactly one line, the output as given, followed by ":1:1:
        // " and the message.
        EXPECT_EQ(pack.out, c.output + ":1:1: " + message + "\n");
        EXPECT_EQ(pack.err, "");
        EXPECT_EQ(snapshot(work), before);
    }
    EXPECT_EQ(device("/dev/null"), null);
    EXPECT_EQ(device("/dev/full"), full);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedOutputs, ::testing::ValuesIn(refusedOutputs()),
                         [](const auto& info) { return info.param.name; });

// A pack ended by a signal while it writes its file (here by the limit on a file's size, which
// ends the program with SIGXFSZ) leaves the teacher's earlier file whole under the target's name
// and no temporary file beside it: only the rename makes the new file appear.
TEST_F(Packing, EndedWhileWritingLeavesTheEarlierFileAndNoTemporary) {
    std::ofstream(work / "plants.miv") << "the teacher's earlier file";
    // The snapshot records the earlier file's size and hash, and the absence of any other file.
    const std::map<std::string, std::string> before = snapshot(work);
    // 64 blocks of at most 1 KiB, far less than the built-in set's 28 pictures.
    const ProgramRun pack =
        runProgram({"--pack", kSource + "/content/plants", "-o", (work / "plants.miv").string()},
                   "", "ulimit -f 64 &&");
    // Ended by the signal, not by an exit of its own.
    EXPECT_EQ(pack.status, 128 + SIGXFSZ) << pack.out << pack.err;
    // An unchanged snapshot shows both that the earlier file is whole and that no temporary file
    // is left beside it.
    EXPECT_EQ(snapshot(work), before);
}

// A test exported to Moodle XML and to GIFT and imported again through the program is a sound test
// of the same pairs; the player does the work, and its words follow the locale too.
TEST_F(Packing, ExportedTestsImportBackAsSoundTests) {
    for (const std::string file : {"trees.xml", "trees.gift"}) {
        SCOPED_TRACE(file);
        const ProgramRun exported =
            runProgram({"--export", (work / "trees").string(), "-o", (work / file).string()});
        EXPECT_EQ(exported.status, 0) << exported.out << exported.err;
        EXPECT_NE(exported.out.find(": written (pairs: 12, pictures: 0)"), std::string::npos)
            << exported.out;
        // One import folder per exported file.
        const fs::path folder = work / ("from-" + file);
        const ProgramRun imported = runProgram(
            {"--import", (work / file).string(), "-o", folder.string()}, "LANG=bg_BG.UTF-8");
        EXPECT_EQ(imported.status, 0) << imported.out << imported.err;
        EXPECT_NE(imported.out.find(": записан (двойки: 12, картини: 0)"), std::string::npos)
            << imported.out;
        // The import writes the test into a subfolder of the given folder, named there; checking
        // that subfolder shows the import is sound.
        const ProgramRun check =
            runProgram({"--check", (folder / "MIV-по-Биология-дървета-в-България").string()});
        EXPECT_EQ(check.status, 0) << check.out << check.err;
    }
    // Into a folder that already holds the test, nothing is written and the refusal says so.
    const ProgramRun again = runProgram(
        {"--import", (work / "trees.xml").string(), "-o", (work / "from-trees.xml").string()});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.out.find("is not empty"), std::string::npos) << again.out;
}

// The packed tests the build makes, unpacked: each gives the folder it was packed from, its
// content.toml byte for byte and its pictures, and packed again it is the same test.
TEST(Unpacking, GivesTheFolderAPackedTestWasMadeFrom) {
    // This process opens packed tests itself further down, so it needs the module's folder as
    // well.
    content_set::setArchiveModuleFolder(MIV_BUILD_TOP);
    const std::map<std::string, fs::path> sources{{"plants", kSource + "/content/plants"},
                                                  {"trees", kSource + "/examples/trees"}};
    int unpacked = 0;
    // Only the .miv files among the build's test files are taken; any other file is skipped.
    for (const auto& entry : fs::directory_iterator(MIV_TEST_FILES_DIR)) {
        const fs::path file = entry.path();
        if (file.extension() != ".miv") {
            continue;
        }
        SCOPED_TRACE(file.string());
        const std::string name = file.stem().string();
        // Each packed test must come from one of the two known folders; the count at the end shows
        // that both were found.
        ASSERT_EQ(sources.count(name), 1U);
        const fs::path folder = caseFolder() / name;
        // Removed first, so the unpack writes into a folder that does not exist yet.
        fs::remove_all(folder);
        const ProgramRun unpack = runProgram({"--unpack", file.string(), "-o", folder.string()});
        EXPECT_EQ(unpack.status, 0) << unpack.out << unpack.err;
        EXPECT_NE(unpack.out.find(folder.string() + ": unpacked (pairs: "), std::string::npos)
            << unpack.out;
        EXPECT_EQ(readAll(folder / "content.toml"), readAll(sources.at(name) / "content.toml"));
        const fs::path pictures = sources.at(name) / "pictures";
        // The pictures folder must exist in both or in neither; inside it, each source picture is
        // compared by its name.
        EXPECT_EQ(fs::exists(folder / "pictures"), fs::exists(pictures));
        if (fs::exists(pictures)) {
            for (const auto& picture : fs::directory_iterator(pictures)) {
                EXPECT_EQ(readAll(folder / "pictures" / picture.path().filename()),
                          readAll(picture.path()))
                    << picture.path();
            }
        }

        const fs::path again = caseFolder() / (name + "-again.miv");
        const ProgramRun pack = runProgram({"--pack", folder.string(), "-o", again.string()});
        EXPECT_EQ(pack.status, 0) << pack.out << pack.err;
        // openTest runs in this process, through the module folder set above.
        const content_set::OpenResult before = content_set::openTest(file.string());
        const content_set::OpenResult after = content_set::openTest(again.string());
        ASSERT_TRUE(before.test && after.test);
        EXPECT_TRUE(content_writer::sameContent(before.test->set, after.test->set));
        EXPECT_EQ(content_writer::picturesOf(*before.test),
                  content_writer::picturesOf(*after.test));
        ++unpacked;
    }
    // Exactly two packed tests must have been found and checked.
    EXPECT_EQ(unpacked, 2);
}

struct RefusedUnpack {
    std::string name;
    std::string test;    // beside the output: "trees.miv", the packed test, or "trees", a folder
    std::string output;  // "full" holds a file, "pipe" is a named pipe
    std::string says;    // a part of the message
};

void PrintTo(const RefusedUnpack& c, std::ostream* out) {
    *out << c.name;
}

class RefusedUnpacks : public ::testing::TestWithParam<RefusedUnpack> {};

TEST_P(RefusedUnpacks, WriteNothingAndSayWhatToDo) {
    const RefusedUnpack& c = GetParam();
    // Each case builds its own folder from nothing: a folder holding a file, a named pipe, the
    // example folder, its packed file and a damaged archive.
    const fs::path work = caseFolder();
    fs::remove_all(work);
    fs::create_directories(work / "full");
    std::ofstream(work / "full" / "mine.txt") << "mine";
    ASSERT_EQ(::mkfifo((work / "pipe").c_str(), 0644), 0);
    fs::copy(kSource + "/examples/trees", work / "trees", fs::copy_options::recursive);
    fs::copy(fs::path(MIV_TEST_FILES_DIR) / "trees.miv", work / "trees.miv");
    // A short file that begins like an archive but is not a whole one, for the damaged case.
    std::ofstream(work / "broken.miv") << "PK\x03\x04 not a whole archive";
    // Taken after every file is made, so the unpack must add nothing and change nothing.
    const std::map<std::string, std::string> before = snapshot(work);

    const ProgramRun unpack =
        runProgram({"--unpack", (work / c.test).string(), "-o", (work / c.output).string()});
    EXPECT_EQ(unpack.status, 1);
    EXPECT_NE(unpack.out.find(c.says), std::string::npos) << unpack.out;
    fs::remove(work / "stdout.txt");
    fs::remove(work / "stderr.txt");
    EXPECT_EQ(snapshot(work), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedUnpacks,
    ::testing::Values(
        RefusedUnpack{"IntoAFolderThatHoldsAFile", "trees.miv", "full", "is not empty"},
        RefusedUnpack{"OntoANamedPipe", "pipe", "pipe", "exists and is no folder"},
        RefusedUnpack{"OntoTheTestFileItself", "trees.miv", "trees.miv", "exists and is no folder"},
        RefusedUnpack{"ATestFolder", "trees", "new", "is no packed test"},
        RefusedUnpack{"AContentToml", "trees/content.toml", "new", "is no packed test"},
        RefusedUnpack{"ADamagedTestFile", "broken.miv", "new", "broken.miv:1:1: "}),
    [](const auto& info) { return info.param.name; });

// The libraries each of the program's two executables loads when it starts: the launcher, which
// checks and packs tests, none of Qt's; the player Qt's; neither libzip, which comes with the
// archive module, loaded when a packed test is read or a test is packed.
TEST(StartUp, LoadsQtOnlyForThePlayerAndLibzipOnlyWhenAsked) {
    // readelf -d prints the dynamic section, whose NEEDED entries name the libraries an executable
    // loads at start. The listing is then searched for parts of their names.
    const auto neededLibraries = [](const std::string& file) {
        const fs::path listing = fs::path(MIV_WORK_DIR) / "needed.txt";
        fs::create_directories(listing.parent_path());
        const std::string command = "readelf -d " + quoted(file) + " > " + quoted(listing.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readAll(listing);
    };
    const std::string launcher = neededLibraries(MIV_PROGRAM);
    // The launcher loads no Qt library and no libzip.
    EXPECT_EQ(launcher.find("libQt6"), std::string::npos) << launcher;
    EXPECT_EQ(launcher.find("libzip"), std::string::npos) << launcher;
    const std::string player = neededLibraries(MIV_PLAYER);
    EXPECT_NE(player.find("libQt6Widgets"), std::string::npos) << player;
    EXPECT_EQ(player.find("libzip"), std::string::npos) << player;
}

// The teacher's result commands from the launcher, which passes them to the player: three
// records collect as a table of three rows, a damaged one is named and not counted, and a record
// prints as a PDF sheet, all without a display.
TEST(Results, CollectAndSheetRunWithoutADisplay) {
    const fs::path work = caseFolder();
    fs::remove_all(work / "class");
    fs::create_directories(work / "class");
    // Builds one result record as JSON. Its started field takes the learner's name, so the three
    // records differ there as well.
    const auto record = [](const std::string& learner, int percent) {
        return "{\"format\": \"miv-result\", \"version\": 1, \"learner\": \"" + learner +
               "\", \"test\": {\"title\": \"Дървета\", \"file\": \"trees.miv\", "
               "\"sha256\": \"00\"}, \"started\": \"" +
               learner +
               "\", \"ended\": \"e\", \"finished\": true, \"gradings\": [{\"time\": \"t\", "
               "\"percent\": " +
               std::to_string(percent) +
               "}], \"right\": 1, \"wrong\": 0, \"unformed\": 0, \"pairs\": [{\"left\": "
               "\"Бук\", \"right\": \"Fagus\", \"correct\": true}]}";
    };
    std::ofstream(work / "class" / "a.json") << record("Ана", 100);
    std::ofstream(work / "class" / "b.json") << record("Борис", 50);
    std::ofstream(work / "class" / "c.json") << record("Вера", 8);
    const ProgramRun collect = runProgram({"--collect", "class", "-o", "class.csv"});
    EXPECT_EQ(collect.status, 0) << collect.err;
    // The beginning: a sanitizer build adds its summary after it.
    EXPECT_EQ(collect.err.rfind("class.csv: written (attempts: 3)\n", 0), 0U) << collect.err;
    const std::string table = readAll(work / "class.csv");
    // Four lines: a heading and one row for each of the three records.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4) << table;
    // Rows end in "\r\n". Борис's row holds his grade and his right, wrong and unformed counts.
    EXPECT_NE(table.find("\r\nБорис,50,1,0,0,"), std::string::npos) << table;

    // Only the first 40 bytes of a record are written, so the file is not valid JSON.
    std::ofstream(work / "class" / "d.json") << record("Димо", 70).substr(0, 40);
    // Without -o, the table goes to standard output.
    const ProgramRun damaged = runProgram({"--collect", "class"}, "LANG=bg_BG.UTF-8");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.err.rfind("class/d.json: това не е JSON", 0), 0U) << damaged.err;
    EXPECT_NE(damaged.err.find("този запис не се брои"), std::string::npos) << damaged.err;
    // The damaged record is not counted, so the output is the same table of three rows.
    EXPECT_EQ(damaged.out, table);

    const ProgramRun sheet = runProgram({"--sheet", "class/a.json", "-o", "a.pdf"});
    EXPECT_EQ(sheet.status, 0) << sheet.err;
    // The file begins with "%PDF-", the start of every PDF.
    EXPECT_EQ(readAll(work / "a.pdf").rfind("%PDF-", 0), 0U);
}

// What the launcher maps (the dynamic loader's account, LD_DEBUG=files): the archive module and
// libzip for a packed test and for a pack, neither for a folder.
TEST(StartUp, MapsTheArchiveModuleOnlyForPackedTestsAndPacking) {
    // The packing case writes this file and the case after it checks it, so the order of the cases
    // matters.
    const std::string packed = (caseFolder() / "trees.miv").string();
    const struct {
        std::vector<std::string> arguments;
        bool mapped;
    } cases[] = {
        {{"--check", kSource + "/examples/trees"}, false},
        {{"--pack", kSource + "/examples/trees", "-o", packed}, true},
        {{"--check", packed}, true},
    };
    for (const auto& run : cases) {
        // LD_DEBUG=files makes the dynamic loader write each file it maps to standard error, where
        // the names are searched for.
        const ProgramRun check = runProgram(run.arguments, "LD_DEBUG=files");
        // Each of the three runs must succeed.
        EXPECT_EQ(check.status, 0) << run.arguments.front() << check.err;
        EXPECT_EQ(check.err.find("/zip_archive.so") != std::string::npos, run.mapped)
            << run.arguments.front() << " " << run.arguments[1];
        EXPECT_EQ(check.err.find("libzip.so") != std::string::npos, run.mapped)
            << run.arguments.front() << " " << run.arguments[1];
    }
}

}  // namespace
