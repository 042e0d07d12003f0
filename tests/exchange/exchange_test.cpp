// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content_reader/reader.h"
#include "content_writer.h"
#include "exchange_commands.h"
#include "gift_reader.h"
#include "moodle_writer.h"
#include "moodle_xml_reader.h"
#include "question_to_test.h"

namespace {

namespace fs = std::filesystem;
using content_set::ContentSet;

// Reads the whole file in binary, so picture bytes come out unchanged.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Qt's base64 has no line breaks, for the file elements of the XML below.
std::string base64(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

// What a learner meets of a test: the lines of unexplained items and the spare numbers never
// show, and Moodle carries neither.
ContentSet learnerView(ContentSet set) {
    // Only as many items as the shorter of left and right; the rest of the right side are
    // distractors. With 3 left and 4 right, slots past the third are dropped, and the explanations
    // of slots not marked explained are cleared, so the comparison ignores what an export does not
    // carry.
    const std::size_t items = std::min(set.left.size(), set.right.size());
    set.itemSlots.resize(items);
    for (content_set::Slot& slot : set.itemSlots) {
        if (!slot.explained) {
            slot.explanation.clear();
        }
    }
    return set;
}

// The pictures of the items a learner sees, by item number.
std::map<std::size_t, std::string> itemPictures(const content_set::OpenedTest& test) {
    std::map<std::size_t, std::string> pictures;
    const std::size_t items = std::min(test.set.left.size(), test.set.right.size());
    // Items are numbered from 1, and the key is the item number times ten plus the scale, so item
    // 3's 2x picture is key 32.
    for (std::size_t n = 1; n <= items; ++n) {
        for (const int scale : {1, 2}) {
            // Only pictures the reader finds are recorded, so a lost picture shows up as a missing
            // key.
            if (const auto bytes =
                    content_set::readPicture(test, static_cast<int>(n), scale).bytes) {
                pictures[n * 10 + static_cast<std::size_t>(scale)] = *bytes;
            }
        }
    }
    return pictures;
}

class Exchange : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // One folder per test name and process id, so different tests or processes do not share
        // it; leftovers of an earlier run are removed first.
        scratch_ = fs::temp_directory_path() /
                   ("miv-exchange-" + std::string(name) + "-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The only question of BYTES (Moodle XML or GIFT) written as a test folder and read again.
    content_set::OpenResult importOne(const std::string& bytes, bool xml, const std::string& name) {
        // Exactly one question is expected, and any reader problem fails the test. With no
        // question, a default result is returned whose test is empty, so the callers' checks on it
        // fail.
        const exchange::ReadQuestions read =
            xml ? exchange::readMoodleXml(bytes) : exchange::readGift(bytes);
        EXPECT_EQ(read.questions.size(), 1u);
        for (const auto& problem : read.problems) {
            ADD_FAILURE() << problem.message;
        }
        if (read.questions.empty()) {
            return {};
        }
        // Conversion problems fail the test as well, warnings included.
        const exchange::ImportedTest test = exchange::toTest(read.questions.front());
        for (const auto& problem : test.problems) {
            ADD_FAILURE() << problem.message;
        }
        const fs::path folder = scratch_ / name;
        // writeTestFolder returns its errors as strings, and an empty list means the folder was
        // written. Opening it again makes the result pass through the same reader as any test on
        // disk.
        EXPECT_EQ(content_writer::writeTestFolder(folder, test.set, test.pictures),
                  std::vector<std::string>{});
        return content_set::openTest(folder);
    }

    fs::path scratch_;
};

// Export -> import gives the same test, for Moodle XML (pictures too) and GIFT (no pictures).
class RoundTrip : public Exchange,
                  public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(RoundTrip, ExportedTestImportsBackEqual) {
    const auto [set, xml] = GetParam();
    // The set is a folder under the source tree, and xml picks Moodle XML or GIFT.
    const auto original = content_set::openTest(std::string(MIV_SOURCE_DIR) + "/" + set);
    ASSERT_TRUE(original.test);
    std::vector<std::string> warnings;
    const std::string bytes =
        xml ? exchange::moodleXml(original.test->set, content_writer::picturesOf(*original.test),
                                  warnings)
            : exchange::gift(original.test->set, warnings);
    const auto again = importOne(bytes, xml, "again");
    ASSERT_TRUE(again.test) << (again.problems.empty() ? "" : again.problems[0].message);
    // Compared as a learner sees the tests; on a mismatch, the reimported test is printed as TOML.
    EXPECT_TRUE(
        content_writer::sameContent(learnerView(original.test->set), learnerView(again.test->set)))
        << content_writer::contentToml(again.test->set);
    if (xml) {
        // Pictures are compared only for Moodle XML, since GIFT carries none.
        EXPECT_EQ(itemPictures(*again.test), itemPictures(*original.test));
    }
}

// examples/trees runs twice, once for each format.
INSTANTIATE_TEST_SUITE_P(SoundSets, RoundTrip,
                         ::testing::Values(std::pair{"content/plants", true},
                                           std::pair{"examples/trees", true},
                                           std::pair{"examples/trees", false}));

// A Moodle XML file of three matching questions, one with pictures (a JPEG that fits, a large
// PNG) and a distractor, between a category and a question of another type.
std::string threeQuestions() {
    const fs::path plants = fs::path(MIV_SOURCE_DIR) / "content/plants/pictures";
    // A 400 x 300 PNG, larger than the picture window, which the import must turn into a JPEG that
    // fits.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const std::string pngBase64 = png.toBase64().toStdString();
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <question type="category"><category><text>$course$/Биология</text></category></question>
  <question type="matching">
    <name><text>Дървета &amp; храсти</text></name>
    <questiontext format="html"><text><![CDATA[<p dir="ltr">Свържете <b>имената</b>.</p><p>Втори ред&nbsp;</p>]]></text></questiontext>
    <generalfeedback format="html"><text></text></generalfeedback>
    <subquestion format="html">
      <text><![CDATA[<p>Бук <img src="@@PLUGINFILE@@/buk.jpg" alt="бук"></p>]]></text>
      <file name="buk.jpg" path="/" encoding="base64">)" +
           base64(readFile(plants / "1.jpg")) + R"(</file>
      <file name="buk@2x.jpg" path="/" encoding="base64">)" +
           base64(readFile(plants / "1@2x.jpg")) + R"(</file>
      <answer><text>Fagus sylvatica</text></answer>
    </subquestion>
    <subquestion format="html">
      <text><![CDATA[<p>Ела</p><p><img src="@@PLUGINFILE@@/ela%20big.png"></p>]]></text>
      <file name="ela big.png" path="/" encoding="base64">)" +
           pngBase64 + R"(</file>
      <answer><text>Abies alba</text></answer>
    </subquestion>
    <subquestion format="html"><text><![CDATA[<p>Смърч</p>]]></text><answer><text>Picea abies</text></answer></subquestion>
    <subquestion format="html"><text></text><answer><text>Pinus sylvestris</text></answer></subquestion>
  </question>
  <question type="multichoice"><name><text>Избор</text></name></question>
  <question type="matching">
    <name><text>Столици</text></name>
    <questiontext format="plain_text"><text>Свържете държавата със столицата ѝ.</text></questiontext>
    <subquestion format="plain_text"><text>България</text><answer><text>София</text></answer></subquestion>
    <subquestion format="plain_text"><text>Гърция</text><answer><text>Атина</text></answer></subquestion>
    <subquestion format="plain_text"><text>Румъния</text><answer><text>Букурещ</text></answer></subquestion>
  </question>
  <question type="matching">
    <name><text>Столици</text></name>
    <questiontext format="html"><text>&lt;p&gt;Pair them.&lt;/p&gt;</text></questiontext>
    <generalfeedback format="html"><text><![CDATA[<dl><dt>Sofia</dt><dd>On the Iskar.</dd></dl>]]></text></generalfeedback>
    <subquestion format="html"><text>Sofia</text><answer><text>Bulgaria</text></answer></subquestion>
    <subquestion format="html"><text>Athens</text><answer><text>Greece</text></answer></subquestion>
    <subquestion format="html"><text>Bucharest</text><answer><text>Romania</text></answer></subquestion>
  </question>
</quiz>
)";
}

TEST_F(Exchange, ThreeMatchingQuestionsImportAsThreeSoundTestsThatExportBackEqual) {
    const fs::path file = scratch_ / "bank.xml";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // import reads it.
    std::ofstream(file, std::ios::binary) << threeQuestions();
    ::testing::internal::CaptureStdout();
    // runImport writes its report to standard output, which is captured around the call; status 0
    // is success.
    const int status = exchange::runImport(file.string(), (scratch_ / "tests").string());
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << output;
    // The question of another type is named with its place, not dropped in silence.
    EXPECT_NE(output.find(":22:"), std::string::npos) << output;
    EXPECT_NE(output.find("\"multichoice\""), std::string::npos) << output;

    // Folder names come from the question names: " & " becomes one hyphen, and the second question
    // of the same name gets "-2".
    const fs::path trees = scratch_ / "tests" / "Дървета-храсти";
    const fs::path capitals = scratch_ / "tests" / "Столици";
    const fs::path second = scratch_ / "tests" / "Столици-2";
    // Each imported test must export and import again to the same content and the same pictures.
    for (const fs::path& folder : {trees, capitals, second}) {
        const auto opened = content_set::openTest(folder);
        ASSERT_TRUE(opened.test) << folder << ": "
                                 << (opened.problems.empty() ? "" : opened.problems[0].message);
        std::vector<std::string> warnings;
        const std::string exported = exchange::moodleXml(
            opened.test->set, content_writer::picturesOf(*opened.test), warnings);
        const auto again = importOne(exported, true, folder.filename().string() + "-again");
        ASSERT_TRUE(again.test);
        EXPECT_TRUE(content_writer::sameContent(opened.test->set, again.test->set));
        EXPECT_EQ(content_writer::picturesOf(*again.test),
                  content_writer::picturesOf(*opened.test));
    }

    const auto test = content_set::openTest(trees);
    ASSERT_TRUE(test.test);
    const ContentSet& set = test.test->set;
    EXPECT_EQ(set.title, "Дървета & храсти");
    // The HTML question text becomes one instruction line per paragraph, with its markup dropped
    // and &nbsp; kept as U+00A0.
    EXPECT_EQ(set.instruction, (std::vector<std::string>{"Свържете имената.", "Втори ред\u00A0"}));
    EXPECT_EQ(set.left, (std::vector<std::string>{"Бук", "Ела", "Смърч"}));
    // The fourth subquestion has empty text, so its answer becomes a distractor: four right texts
    // for three left.
    EXPECT_EQ(set.right, (std::vector<std::string>{"Fagus sylvatica", "Abies alba", "Picea abies",
                                                   "Pinus sylvestris"}));
    // The JPEG and its 2x picture that the reader takes are kept byte for byte; the large PNG
    // becomes a JPEG that fits the picture window, with its 2x picture.
    ASSERT_EQ(set.itemSlots.size(), 3u);
    EXPECT_EQ(content_set::readPicture(*test.test, 1, 1).bytes,
              readFile(fs::path(MIV_SOURCE_DIR) / "content/plants/pictures/1.jpg"));
    EXPECT_EQ(content_set::readPicture(*test.test, 1, 2).bytes,
              readFile(fs::path(MIV_SOURCE_DIR) / "content/plants/pictures/1@2x.jpg"));
    const auto converted = content_set::readPicture(*test.test, 2, 1).bytes;
    ASSERT_TRUE(converted);
    const QImage picture =
        QImage::fromData(QByteArray(converted->data(), static_cast<qsizetype>(converted->size())));
    // The PNG is scaled to the window's width of 113 in its 4:3 proportion; 113 x 3 / 4 = 84.75
    // comes out as 84.
    EXPECT_EQ(picture.size(), QSize(113, 84));
    EXPECT_TRUE(content_set::readPicture(*test.test, 2, 2).bytes);
    // The third item, Смърч, has no picture.
    EXPECT_TRUE(set.itemSlots[2].picture.empty());

    const auto explained = content_set::openTest(second);
    ASSERT_TRUE(explained.test);
    // The general feedback's definition list gives the explanation "On the Iskar." to the item its
    // term names, Sofia, and marks that item explained.
    EXPECT_EQ(explained.test->set.itemSlots[0].explanation,
              std::vector<std::string>{"On the Iskar."});
    EXPECT_TRUE(explained.test->set.itemSlots[0].explained);
}

// GIFT: each case's matching question as left, right and unpaired texts, or what is reported.
struct GiftCase {
    const char* name;
    const char* gift;
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::string title;
    std::string problem;  // the first problem's text, when it has one
};

class GiftCases : public ::testing::TestWithParam<GiftCase> {};

TEST_P(GiftCases, ReadAsTheTeacherWroteThem) {
    const GiftCase& c = GetParam();
    const exchange::ReadQuestions read = exchange::readGift(c.gift);
    // With an expected problem, the first problem reported must contain that text; without one,
    // any problem fails the case.
    if (!c.problem.empty()) {
        ASSERT_FALSE(read.problems.empty());
        EXPECT_NE(read.problems[0].message.find(c.problem), std::string::npos)
            << read.problems[0].message;
    } else {
        for (const auto& problem : read.problems) {
            ADD_FAILURE() << problem.message;
        }
    }
    // An empty left list means the case expects no question at all.
    if (c.left.empty()) {
        EXPECT_TRUE(read.questions.empty());
        return;
    }
    ASSERT_EQ(read.questions.size(), 1u);
    const exchange::ImportedTest test = exchange::toTest(read.questions[0]);
    EXPECT_EQ(test.set.title, c.title);
    EXPECT_EQ(test.set.left, c.left);
    EXPECT_EQ(test.set.right, c.right);
}

// "= -> 3" with no left text gives a right-only distractor. Backslashes escape :, =, {, }, ~, #
// and the backslash itself. [html] drops tags and turns &#32; into a space. With no title the text
// "Q" becomes the title, and with neither the title is "question-1". A byte order mark is skipped.
// Text that is not UTF-8, another question type, a question without braces, or an open brace or
// title each give a problem and no question.
INSTANTIATE_TEST_SUITE_P(
    Table, GiftCases,
    ::testing::Values(
        GiftCase{"plain",
                 "::Trees:: Pair them. { =Beech -> Fagus =Fir -> Abies }",
                 {"Beech", "Fir"},
                 {"Fagus", "Abies"},
                 "Trees",
                 ""},
        GiftCase{"distractor",
                 "::T::Q{\n=a -> 1\n=b -> 2\n= -> 3\n}",
                 {"a", "b"},
                 {"1", "2", "3"},
                 "T",
                 ""},
        GiftCase{"escapes",
                 "::a\\:b:: Q { =x\\=y -> 1\\{2\\} =p\\~q\\#r -> s\\\\t }",
                 {"x=y", "p~q#r"},
                 {"1{2}", "s\\t"},
                 "a:b",
                 ""},
        GiftCase{"comments and category",
                 "// a comment\n$CATEGORY: $course$/x\n\n::T:: Q {\n// inside\n=a -> b\n=c -> d\n}",
                 {"a", "c"},
                 {"b", "d"},
                 "T",
                 ""},
        GiftCase{"html format",
                 "::T::[html]<p>Q</p>{ =<b>a</b>&#32; -> b =c -> d }",
                 {"a ", "c"},
                 {"b", "d"},
                 "T",
                 ""},
        GiftCase{"no title", "Q { =a -> b =c -> d }", {"a", "c"}, {"b", "d"}, "Q", ""},
        GiftCase{
            "no title nor text", "{ =a -> b =c -> d }", {"a", "c"}, {"b", "d"}, "question-1", ""},
        GiftCase{"byte order mark",
                 "\xEF\xBB\xBF::T:: Q { =a -> b =c -> d }",
                 {"a", "c"},
                 {"b", "d"},
                 "T",
                 ""},
        GiftCase{"not UTF-8", "::T:: Q { =\xE0 -> b =c -> d }", {}, {}, "", "is not UTF-8 text"},
        GiftCase{"multiple choice skipped",
                 "::M:: Q { =right ~wrong }",
                 {},
                 {},
                 "",
                 "is not a matching question"},
        GiftCase{"true-false skipped",
                 "::TF:: Grass is green. {T}",
                 {},
                 {},
                 "",
                 "is not a matching question"},
        GiftCase{"description skipped", "::D:: Only text.", {}, {}, "", "has no answers in braces"},
        GiftCase{"brace left open", "::O:: Q { =a -> b", {}, {}, "", "has no closing"},
        GiftCase{"title left open", "::O Q { =a -> b }", {}, {}, "", "no closing \"::\""}),
    [](const ::testing::TestParamInfo<GiftCase>& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_'.
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(GiftPlaces, EveryProblemSaysItsLineAndColumn) {
    const exchange::ReadQuestions read =
        exchange::readGift("::A:: Q { =a -> b =c -> d }\n\n// note\n  ::B:: Q { =a ~b }\n");
    // Columns count from 1: "  ::B:: Q { " is 12 characters, so the second question's answers
    // start at column 13. In the first question, the second pair's "=" is at column 19.
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].where.line, 4);
    EXPECT_EQ(read.problems[0].where.column, 13);  // the answers
    ASSERT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(read.questions[0].pairs[1].where.column, 19);
}

}  // namespace

namespace {

// What a test cannot hold of a Moodle XML question: each case's first problem, a warning (the
// test is written without it) or not (the question is not written), at the subquestion's line.
struct LossCase {
    const char* name;
    std::string subquestions;  // after one sound subquestion on line 3
    std::string message;
    bool warning;
    int line;
};

class Losses : public ::testing::TestWithParam<LossCase> {};

TEST_P(Losses, AreReportedWithTheirPlace) {
    const LossCase& c = GetParam();
    const std::string xml =
        "<quiz><question type=\"matching\"><name><text>Q</text></name>\n"
        "<questiontext format=\"html\"><text>&lt;p&gt;Pair.&lt;/p&gt;</text></questiontext>\n"
        "<subquestion><text>a</text><answer><text>1</text></answer></subquestion>\n" +
        c.subquestions + "\n</question></quiz>";
    const exchange::ReadQuestions read = exchange::readMoodleXml(xml);
    ASSERT_EQ(read.questions.size(), 1u);
    const exchange::ImportedTest test = exchange::toTest(read.questions[0]);
    ASSERT_FALSE(test.problems.empty());
    // Only the first problem is checked: its text, whether it is a warning, and its line.
    EXPECT_NE(test.problems[0].message.find(c.message), std::string::npos)
        << test.problems[0].message;
    EXPECT_EQ(test.problems[0].warning, c.warning);
    EXPECT_EQ(test.problems[0].where.line, c.line);
}

// A small PNG in base64, used as a file element's content where a case needs a picture Qt can
// read.
const std::string kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC";

// Two pictures in one subquestion, a picture given by a web address, a file whose content is no
// picture, and general feedback that is not a list each give a warning. A subquestion that is only
// a picture is not a warning, so its question is not written.
INSTANTIATE_TEST_SUITE_P(
    Table, Losses,
    ::testing::Values(
        LossCase{"two_pictures",
                 "<subquestion><text>&lt;p&gt;b&lt;img src=\"@@PLUGINFILE@@/p.png\"&gt;&lt;img "
                 "src=\"@@PLUGINFILE@@/p.png\"&gt;&lt;/p&gt;</text><file name=\"p.png\" "
                 "encoding=\"base64\">" +
                     kPng + "</file><answer><text>2</text></answer></subquestion>",
                 "has 2 pictures", true, 4},
        LossCase{"picture_from_the_web",
                 "<subquestion><text>&lt;p&gt;b&lt;img src=\"https://example.org/p.png\"&gt;&lt;/"
                 "p&gt;</text><answer><text>2</text></answer></subquestion>",
                 "a picture from the web is not fetched", true, 4},
        LossCase{"picture_that_is_none",
                 "<subquestion><text>&lt;img src=\"@@PLUGINFILE@@/p.jpg\"&gt;b</text><file "
                 "name=\"p.jpg\" encoding=\"base64\">AAAA</file><answer><text>2</text></answer>"
                 "</subquestion>",
                 "is left out: it is no picture Qt can read", true, 4},
        LossCase{"only_a_picture",
                 "<subquestion><text>&lt;img src=\"@@PLUGINFILE@@/p.png\"&gt;</text><file "
                 "name=\"p.png\" encoding=\"base64\">" +
                     kPng + "</file><answer><text>2</text></answer></subquestion>",
                 "is only a picture", false, 4},
        LossCase{"feedback_that_is_no_list",
                 "<generalfeedback format=\"html\"><text>Well done.</text></generalfeedback>",
                 "the general feedback is left out", true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Losses, AQuestionTextPictureIsNamed) {
    const exchange::ReadQuestions read = exchange::readMoodleXml(
        "<quiz><question type=\"matching\"><name><text>Q</text></name>\n<questiontext><text>"
        "&lt;img src=\"@@PLUGINFILE@@/q.png\"&gt;</text></questiontext>\n<subquestion><text>a"
        "</text><answer><text>1</text></answer></subquestion></question></quiz>");
    ASSERT_EQ(read.questions.size(), 1u);
    const exchange::ImportedTest test = exchange::toTest(read.questions[0]);
    ASSERT_EQ(test.problems.size(), 1u);
    EXPECT_NE(test.problems[0].message.find("the question text's pictures are left out"),
              std::string::npos);
    EXPECT_EQ(test.problems[0].where.line, 2);
}

}  // namespace
