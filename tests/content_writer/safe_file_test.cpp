// SPDX-License-Identifier: GPL-3.0-or-later
// The safe writer of any file a teacher names (writeFileSafely): a table of outputs it refuses,
// each with its own words and nothing changed, and a file replaced only whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content_reader/output_file.h"

namespace {

namespace fs = std::filesystem;

// Binary mode lets the test compare the bytes exactly, with no newline translation.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// name becomes the instantiated test's suffix, and message is a fragment that must appear
// somewhere within the refusal text.
struct RefusedOutput {
    const char* name;
    const char* out;  // relative to the case's folder, which holds input/, input.txt, a link
    const char* message;
};

class SafeFile : public ::testing::TestWithParam<RefusedOutput> {
  protected:
    void SetUp() override {
        // The process id keeps parallel test binaries out of each other's folders, and remove_all
        // clears anything left over from an earlier run.
        folder_ = fs::temp_directory_path() / ("miv-safe-file-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "input");
        std::ofstream(folder_ / "input" / "content.toml") << "the input";
        std::ofstream(folder_ / "input.txt") << "the other input";
        // The link's target "nowhere" is never created, so the test can check afterwards that no
        // write went through the link.
        fs::create_symlink(folder_ / "nowhere", folder_ / "dangling");
        ::mkfifo((folder_ / "pipe").c_str(), 0600);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// Both inputs are passed as the files read to produce the output; each refusal must name its
// reason and leave both inputs, and the link's missing target, exactly as they were.
TEST_P(SafeFile, RefusesAndChangesNothing) {
    const RefusedOutput& c = GetParam();
    // An absolute path such as "/dev/null" is used as given, while "input/new.xml" becomes a path
    // inside the case's folder.
    const std::string out = c.out[0] == '/' ? c.out : (folder_ / c.out).string();
    const std::string refusal = content_set::writeFileSafely(
        out, "new bytes", {(folder_ / "input").string(), (folder_ / "input.txt").string()});
    // Streaming the refusal into the failure message prints the whole text when the fragment is
    // missing.
    EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
    EXPECT_EQ(readFile(folder_ / "input" / "content.toml"), "the input");
    EXPECT_EQ(readFile(folder_ / "input.txt"), "the other input");
    EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
}

// Naming the input folder is refused as an input, while "." is refused as a folder;
// "input/new.xml" does not exist yet but is still refused because it lies inside an input folder.
INSTANTIATE_TEST_SUITE_P(
    Table, SafeFile,
    ::testing::Values(
        RefusedOutput{"an_input", "input.txt", "which is read to write it"},
        RefusedOutput{"inside_an_input", "input/content.toml", "lies inside the folder"},
        RefusedOutput{"new_inside_an_input", "input/new.xml", "lies inside the folder"},
        RefusedOutput{"a_folder", "input", "which is read to write it"},
        RefusedOutput{"another_folder", ".", "this is a folder"},
        RefusedOutput{"a_device", "/dev/null", "is not a regular file"},
        RefusedOutput{"a_pipe", "pipe", "is not a regular file"},
        RefusedOutput{"a_dangling_link", "dangling", "leads to no file"},
        RefusedOutput{"no_such_folder", "missing/out.xml", "does not exist"}),
    [](const auto& info) { return info.param.name; });

// With no inputs to protect, success returns an empty string and the old content is replaced by
// the new.
TEST(SafeFileWritten, ReplacesAFileWholeAndLeavesNoTemporary) {
    const fs::path folder =
        fs::temp_directory_path() / ("miv-safe-file-written-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "out.csv") << "old";
    EXPECT_EQ(content_set::writeFileSafely((folder / "out.csv").string(), "new", {}), "");
    EXPECT_EQ(readFile(folder / "out.csv"), "new");
    // Exactly one entry means only out.csv remains, with no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

}  // namespace
