// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle XML and GIFT files from outside: each hostile or broken file is refused or reported at
// its place with its own message, and nothing hangs, crashes or grows without bound.
#include <gtest/gtest.h>

#include <string>

#include "gift_reader.h"
#include "moodle_xml_reader.h"

namespace {

// One row of a table: the bytes a reader gets, plus the line and the message fragment its first
// problem must carry. Rows whose input is too large to write out leave bytes empty and give a
// maker instead.
struct HostileFile {
    const char* name;
    std::string bytes;
    int line;
    std::string message;              // a part of the first problem
    std::string (*make)() = nullptr;  // the bytes of a large case, made only when it runs

    // A set maker always wins over bytes, so rows with a maker never read their empty bytes
    // string.
    std::string file() const { return make != nullptr ? make() : bytes; }
};

std::string billionLaughs() {
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"lol\">\n";
    // c runs over the nine letters from 'b' to 'j', and c - 1 names the entity declared just
    // before, so each entity refers only to one already defined.
    for (char c = 'b'; c <= 'j'; ++c) {
        xml += std::string("<!ENTITY ") + c + " \"";
        for (int i = 0; i < 10; ++i) {
            xml += std::string("&") + static_cast<char>(c - 1) + ";";
        }
        xml += "\">\n";
    }
    return xml + "]>\n<quiz>&j;</quiz>\n";
}

std::string deepNesting() {
    std::string xml = "<quiz>";
    for (int i = 0; i < 100000; ++i) {
        xml += "<a>";
    }
    return xml;
}

std::string hugeBase64() {
    return "<quiz>\n<question type=\"matching\"><name><text>Q</text></name>\n"
           "<subquestion><text>a</text>\n<file name=\"p.jpg\" encoding=\"base64\">" +
           std::string(12 * 1024 * 1024, 'A') +
           "</file><answer><text>b</text></answer></subquestion></question></quiz>";
}

// Each value in the Table instantiation below becomes one test, named by its name field.
class HostileXml : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileXml, RefusedOrReportedAtItsPlace) {
    const exchange::ReadQuestions read = exchange::readMoodleXml(GetParam().file());
    // ASSERT ends the test on an empty list, so problems[0] below is never read out of range.
    ASSERT_FALSE(read.problems.empty());
    EXPECT_EQ(read.problems[0].where.line, GetParam().line);
    // find allows the message to say more than the fragment. Streaming the whole message shows
    // what was actually reported when the fragment is missing.
    EXPECT_NE(read.problems[0].message.find(GetParam().message), std::string::npos)
        << read.problems[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileXml,
    ::testing::Values(
        HostileFile{"billion_laughs", "", 2, "declares a document type", billionLaughs},
        HostileFile{"external_entity",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM "
                    "\"file:///etc/passwd\">]>\n<quiz>&x;</quiz>",
                    2, "declares a document type"},
        HostileFile{"undeclared_entity", "<quiz>\n<question>&x;</question></quiz>", 2,
                    "not well-formed XML"},
        HostileFile{"deep_nesting", "", 1, "nested more than 32 deep", deepNesting},
        HostileFile{"many_elements", "", 1, "more than 200000 elements",
                    [] {
                        // 200001 self-closing children plus the root go one past the 200000 limit,
                        // while the nesting stays two deep. So the count report, not the depth
                        // one, is what the row expects.
                        std::string xml = "<quiz>";
                        for (int i = 0; i < 200001; ++i) {
                            xml += "<a/>";
                        }
                        return xml + "</quiz>";
                    }},
        HostileFile{"huge_base64", "", 4, "larger than 8 MiB", hugeBase64},
        HostileFile{"broken_base64",
                    "<quiz><question type=\"matching\"><subquestion><text>a</text>\n"
                    "<file name=\"p.jpg\" encoding=\"base64\">@@@</file>"
                    "<answer><text>b</text></answer></subquestion></question></quiz>",
                    2, "is not base64"},
        HostileFile{"not_closed", "<quiz>\n<question type=\"matching\">", 2, "not well-formed"},
        HostileFile{"wrong_root", "<html><body/></html>", 1, "is <html>, not <quiz>"},
        HostileFile{"empty", "", 1, "not well-formed"},
        HostileFile{
            "other_type",
            "<quiz>\n<question type=\"essay\"><name><text>E</text></name></question></quiz>", 2,
            "type \"essay\""},
        HostileFile{"too_large", "", 1, "larger than 64 MiB",
                    [] { return std::string(64 * 1024 * 1024 + 1, ' '); }}),
    [](const ::testing::TestParamInfo<HostileFile>& info) { return info.param.name; });

// The same table shape as HostileXml, fed to readGift.
class HostileGift : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileGift, RefusedOrReportedAtItsPlace) {
    const exchange::ReadQuestions read = exchange::readGift(GetParam().file());
    ASSERT_FALSE(read.problems.empty());
    EXPECT_EQ(read.problems[0].where.line, GetParam().line);
    EXPECT_NE(read.problems[0].message.find(GetParam().message), std::string::npos)
        << read.problems[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileGift,
    ::testing::Values(HostileFile{"nul", std::string("::T:: Q {\n=a -> b\0 }", 21), 2,
                                  "a NUL byte"},
                      HostileFile{"too_large", "", 1, "larger than 4 MiB",
                                  [] { return std::string(4 * 1024 * 1024 + 1, 'x'); }},
                      HostileFile{"many_answers",
                                  [] {
                                      std::string gift = "::T:: Q {\n";
                                      for (int i = 0; i < 300; ++i) {
                                          gift += "=a" + std::to_string(i) + " -> b" +
                                                  std::to_string(i) + "\n";
                                      }
                                      return gift + "}";
                                  }(),
                                  202, "more than 200 answers"},
                      HostileFile{"open_brace", "\n::T:: Q {\n=a -> b", 2, "has no closing \"}\""},
                      HostileFile{"answer_feedback", "::T:: Q {\n=a -> b#well done\n=c -> d }", 2,
                                  "an answer's feedback"}),
    [](const ::testing::TestParamInfo<HostileFile>& info) { return info.param.name; });

}  // namespace
