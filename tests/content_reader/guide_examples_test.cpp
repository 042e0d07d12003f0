// Every ```toml example of the teacher's guide (docs/content-sets.md) is read as the guide says:
// a whole test (it has a site_address) opens without a problem or a warning, its pictures drawn at
// the size the guide asks; a part of a test (one table) does so added to the first whole one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace test_files;

std::vector<std::string> guideExamples() {
    std::ifstream in(fs::path(MIV_SOURCE_DIR) / "docs" / "content-sets.md");
    std::vector<std::string> examples;
    std::string line;
    std::string example;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line == "```toml") {
            inside = true;
            example.clear();
        } else if (inside && line == "```") {
            inside = false;
            examples.push_back(example);
        } else if (inside) {
            example += line + "\n";
        }
    }
    return examples;
}

// Opens TOML as a set folder whose pictures are the size the guide asks for.
content_set::OpenResult openExample(const fs::path& folder, const std::string& toml) {
    fs::remove_all(folder);
    writeFile(folder / "content.toml", toml);
    const std::regex picture("picture = \"([^\"]+)\"");
    for (std::sregex_iterator it(toml.begin(), toml.end(), picture), end; it != end; ++it) {
        writeFile(folder / (*it)[1].str(), jpegHeader(0xC0, 113, 121));
    }
    return content_set::openTest(folder.string());
}

std::string shown(const content_set::OpenResult& result) {
    std::string text;
    for (const content_set::Diagnostic& problem : result.problems) {
        text += content_set::format(problem) + "\n";
    }
    return text;
}

TEST(GuideExamples, AreReadAsTheGuideSays) {
    const std::vector<std::string> examples = guideExamples();
    ASSERT_GE(examples.size(), 2u);
    const std::string whole = examples[0];
    ASSERT_NE(whole.find("site_address"), std::string::npos);
    const fs::path dir = fs::path(MIV_READER_TESTS_DIR) / "guide_examples";
    for (std::size_t i = 0; i < examples.size(); ++i) {
        SCOPED_TRACE("example " + std::to_string(i + 1) + ":\n" + examples[i]);
        const bool part = examples[i].find("site_address") == std::string::npos;
        const auto result = openExample(dir / std::to_string(i + 1),
                                        part ? whole + "\n" + examples[i] : examples[i]);
        EXPECT_TRUE(result.test);
        EXPECT_EQ(shown(result), "");
    }
}

}  // namespace
