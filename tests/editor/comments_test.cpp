// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "comments.h"

namespace {

// One case of withComments. It holds the text as first read with its comments, the commentless
// text the writer makes, and the expected merge. The number at position i of origins is the
// 1-based original item whose comments the written item i+1 takes. For example, {2, 1} swaps the
// comments, 0 marks a new item with none, and in {1, 1} only the first copy gets them.
struct CommentCase {
    std::string name;
    std::string original;
    std::string written;
    std::vector<int> origins;
    std::string expected;
};

// The "# 1" and "# 2" after each [[item]] belong to the written text, and every expected result
// keeps them after the header.
const std::string kWrittenTwo =
    "site_address = \"a\"\ntitle = \"t\"\ninstruction = []\n\n"
    "[[item]]  # 1\nleft = \"x\"\nright = \"1\"\n\n"
    "[[item]]  # 2\nleft = \"y\"\nright = \"2\"\n";

std::vector<CommentCase> commentCases() {
    // The comments of the first item are "# first" above its header and "# x's right" inside it
    // above right. The second item has only "# second" above its header.
    const std::string twoItems =
        "site_address = \"a\"\ntitle = \"t\"\ninstruction = []\n\n"
        "# first\n[[item]]\nleft = \"x\"\n# x's right\nright = \"1\"\n\n"
        "# second\n[[item]]\nleft = \"y\"\nright = \"2\"\n";
    // A block separated from the first key by a blank line stays at the top of the file. A comment
    // directly above a key follows that key even when the writer reorders keys, as with title
    // moving below site_address.
    return {
        {"TopBlockStaysAtTheTopAndKeysKeepTheirs",
         "# about the test\n#\n# more\n\n# the title\ntitle = \"t\"\nsite_address = \"a\"\n"
         "instruction = []\n",
         "site_address = \"a\"\ntitle = \"t2\"\ninstruction = []\n",
         {},
         "# about the test\n#\n# more\n\nsite_address = \"a\"\n# the title\ntitle = \"t2\"\n"
         "instruction = []\n"},
        {"AFileThatStartsWithAKeyCommentHasNoTopBlock",
         "# the site\nsite_address = \"a\"\n",
         "site_address = \"b\"\ntitle = \"\"\n",
         {},
         "# the site\nsite_address = \"b\"\ntitle = \"\"\n"},
        {"ItemsKeepTheirCommentsWhereTheyStand",
         twoItems,
         kWrittenTwo,
         {1, 2},
         "site_address = \"a\"\ntitle = \"t\"\ninstruction = []\n\n"
         "# first\n[[item]]  # 1\nleft = \"x\"\n# x's right\nright = \"1\"\n\n"
         "# second\n[[item]]  # 2\nleft = \"y\"\nright = \"2\"\n"},
        {"CommentsFollowTheirItemsThroughAMove",
         twoItems,
         kWrittenTwo,
         {2, 1},
         "site_address = \"a\"\ntitle = \"t\"\ninstruction = []\n\n"
         "# second\n[[item]]  # 1\nleft = \"x\"\nright = \"1\"\n\n"
         "# first\n[[item]]  # 2\nleft = \"y\"\n# x's right\nright = \"2\"\n"},
        {"ARemovedItemTakesItsCommentsAndANewOneHasNone",
         twoItems,
         kWrittenTwo,
         {0, 2},
         "site_address = \"a\"\ntitle = \"t\"\ninstruction = []\n\n"
         "[[item]]  # 1\nleft = \"x\"\nright = \"1\"\n\n"
         "# second\n[[item]]  # 2\nleft = \"y\"\nright = \"2\"\n"},
        {"AnItemWrittenTwiceTakesItsCommentsOnce",
         twoItems,
         kWrittenTwo,
         {1, 1},
         "site_address = \"a\"\ntitle = \"t\"\ninstruction = []\n\n"
         "# first\n[[item]]  # 1\nleft = \"x\"\n# x's right\nright = \"1\"\n\n"
         "[[item]]  # 2\nleft = \"y\"\nright = \"2\"\n"},
        {"ACommentInsideAListGoesBeforeItsKey",
         "instruction = [\n    \"a\",  # not this one\n    # the second line\n    \"b\",\n]\n",
         "instruction = [\n    \"a\",\n    \"c\",\n]\n",
         {},
         "# the second line\ninstruction = [\n    \"a\",\n    \"c\",\n]\n"},
        {"AKeyNoLongerWrittenLeavesItsCommentAtTheEndOfItsTable",
         "[[item]]\nleft = \"x\"\nright = \"1\"\n# shown\nexplained = true\nexplanation = "
         "[\"e\"]\n",
         "[[item]]  # 1\nleft = \"x\"\nright = \"1\"\nexplanation = [\"e\"]\n\n[unpaired]\n"
         "right = [\"9\"]\n",
         {1},
         "[[item]]  # 1\nleft = \"x\"\nright = \"1\"\nexplanation = [\"e\"]\n# "
         "shown\n\n[unpaired]\n"
         "right = [\"9\"]\n"},
        {"ATableNoLongerWrittenTakesItsComments",
         "title = \"t\"\n\n# the default layout\n[layout]\n# wide\nwidth = 11250\n",
         "title = \"u\"\n",
         {},
         "title = \"u\"\n"},
        {"TheBlockAtTheEndStaysAtTheEnd",
         "title = \"t\"\n\n[[spare]]\nexplained = true\n\n# the end\n",
         "title = \"t\"\n\n[[spare]]  # 2\nexplained = true\n",
         {},
         "title = \"t\"\n\n[[spare]]  # 2\nexplained = true\n\n# the end\n"},
        {"CrLfLinesAndAByteOrderMarkAreReadAsLines",
         "\xEF\xBB\xBF# top\r\n\r\n# the title\r\ntitle = \"t\"\r\n",
         "title = \"u\"\n",
         {},
         "# top\n\n# the title\ntitle = \"u\"\n"},
        {"AHashInsideATextIsNoComment",
         "title = \"# not [a comment\"\n# site\nsite_address = 'a # b'\n",
         "site_address = \"a # b\"\ntitle = \"# c\"\n",
         {},
         "# site\nsite_address = \"a # b\"\ntitle = \"# c\"\n"},
    };
}

class Comments : public ::testing::TestWithParam<CommentCase> {};

// The merge is a pure function of the three texts and the origins, so each case checks its exact
// output string.
TEST_P(Comments, ArePutBackBesideTheirKeysAndItems) {
    const CommentCase& c = GetParam();
    EXPECT_EQ(content_writer::withComments(c.written, c.original, c.origins), c.expected);
}

// Each test is named after its case, so case names must stay valid test names made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, Comments, ::testing::ValuesIn(commentCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
