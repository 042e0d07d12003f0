// SPDX-License-Identifier: GPL-3.0-or-later
// A test opened at run time, as `miv TEST` opens it: the program shows that test's title, lists
// and pictures, the learner's buttons grade it, and screen readers hear names that fit any set.
// The checks that hold for any set, driven through the widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content_reader/reader.h"
#include "program/built_in_test.h"
#include "program/program.h"
#include "program/refusal_box.h"
#include "test_files.h"
#include "widgets/picture_store.h"
#include "widgets/picture_view.h"

namespace miv::qt {
namespace {

struct OpenedFile {
    std::string name;
    std::string path;
    int pairs;
    bool pictures;  // the built-in set's pictures
};

void PrintTo(const OpenedFile& file, std::ostream* out) {
    *out << file.path;
}

const std::string kTreesTitle = "miv-uchebni.example MIV по Биология - дървета в България";

class OpenedTest : public ::testing::TestWithParam<OpenedFile> {
  protected:
    void SetUp() override {
        content_set::OpenResult result = content_set::openTest(GetParam().path);
        ASSERT_TRUE(result.test.has_value()) << GetParam().path;
        test = std::make_shared<const content_set::OpenedTest>(std::move(*result.test));
        program = std::make_unique<Program>(test);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    MainWindowView& window() { return program->mainWindow(); }

    // A learner's click on the entry with this text.
    void click(int side, const std::string& text) {
        QListWidget* list = window().list(side);
        const QList<QListWidgetItem*> found =
            list->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
        ASSERT_EQ(list->currentItem(), found.front()) << text;
    }

    std::shared_ptr<const content_set::OpenedTest> test;
    std::unique_ptr<Program> program;
};

TEST_P(OpenedTest, ShowsItsTitleListsAndNamesForAnySet) {
    const content_set::ContentSet& set = test->set;
    EXPECT_EQ(window().windowTitle().toStdString(), set.siteAddress + " " + set.title);
    EXPECT_EQ(window().list(kLeft)->count(), static_cast<int>(set.left.size()));
    EXPECT_EQ(window().list(kRight)->count(), static_cast<int>(set.right.size()));
    EXPECT_EQ(window().list(kLeft)->accessibleName(), QStringLiteral("Леви елементи"));
    EXPECT_EQ(window().list(kRight)->accessibleName(), QStringLiteral("Десни елементи"));
    if (GetParam().name == "trees") {
        EXPECT_EQ(window().windowTitle().toStdString(), kTreesTitle);
    }
}

TEST_P(OpenedTest, AllPairsRightThroughTheButtonsGivesHundredPerCent) {
    const content_set::ContentSet& set = test->set;
    ASSERT_EQ(static_cast<int>(std::min(set.left.size(), set.right.size())), GetParam().pairs);
    for (int n = 0; n < GetParam().pairs; ++n) {
        click(kLeft, set.left[n]);
        click(kRight, set.right[n]);
        QTest::mouseClick(window().button(kIzbrah), Qt::LeftButton);
    }
    EXPECT_EQ(window().list(kPairs)->count(), GetParam().pairs);
    QTest::mouseClick(window().button(kOceni), Qt::LeftButton);
    EXPECT_EQ(window().countLabel()->text(), QStringLiteral("Верни: 100%"));
}

// The thumbnail decodes its picture from the test when the frame shows it, and only that one;
// it is the very picture the build embeds for the built-in set.
TEST_P(OpenedTest, ReadsOnlyThePictureTheFrameShows) {
    QApplication::processEvents();
    PictureStore& pictures = program->pictures();
    const PictureId shown = window().thumbnail()->picture();
    if (!GetParam().pictures) {
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(pictures.kept(), 0);
        return;
    }
    ASSERT_GT(shown, 0);
    EXPECT_TRUE(pictures.keeps(shown, 1));
    EXPECT_EQ(pictures.kept(), 1);
    const QImage fromTest = pictures.image(shown).convertToFormat(QImage::Format_RGB32);
    const QImage built = QImage(QStringLiteral(":/pictures/%1.jpg").arg(shown), "jpg")
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(fromTest.isNull());
    EXPECT_EQ(fromTest, built);
}

// On a screen of twice the density the 2x picture beside it comes from the test too (the 1x one,
// scaled, where the test has none).
TEST_P(OpenedTest, GivesTheTwiceSizedPictureForADenseScreen) {
    PictureStore& pictures = program->pictures();
    if (!GetParam().pictures) {
        EXPECT_TRUE(pictures.image(1, 2.0).isNull());
        return;
    }
    const QImage& fromTest = pictures.image(22, 2.0);
    EXPECT_EQ(fromTest.devicePixelRatio(), 2.0);
    EXPECT_TRUE(pictures.keeps(22, 2));
    // The built-in 2x pictures are registered when first asked for, as a dense screen asks.
    const QImage built = QImage(pictures.builtInResource(22, 2.0), "jpg");
    EXPECT_EQ(fromTest.convertToFormat(QImage::Format_RGB32),
              built.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenedTest,
    ::testing::Values(OpenedFile{"trees", MIV_TEST_FILES_DIR "/trees.miv", 12, false},
                      OpenedFile{"treesFolder", MIV_SOURCE_DIR "/examples/trees", 12, false},
                      OpenedFile{"treesContentToml", MIV_SOURCE_DIR "/examples/trees/content.toml",
                                 12, false},
                      OpenedFile{"plants", MIV_TEST_FILES_DIR "/plants.miv", 23, true}),
    [](const auto& info) { return info.param.name; });

// The player opens a test checking its pictures' headers only. A picture whose header is sound
// but whose data is cut short opens, and refuses the test when a frame first shows it: the same
// box and the same line as the full opening gives, on standard error too, and the application
// ends with status 1.
TEST(CutShortPicture, RefusesTheTestWhenFirstShown) {
    using namespace test_files;
    std::string picture = jpegHeader(0xC0, 100, 80);
    picture.resize(picture.size() - 2);  // no end-of-image marker
    picture += std::string(2 * content_set::kPictureHeaderBytes, '\x55');
    std::string content = kHeader;
    std::vector<Member> members{{"mimetype", "application/x-miv-test", true}};
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "pictures/" + std::to_string(n) + ".jpg";
        content += item("Left " + std::to_string(n), "Right " + std::to_string(n)) +
                   "picture = \"" + name + "\"\n";
        members.push_back({name, picture});
    }
    members.push_back({"content.toml", content});
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path packed =
        std::filesystem::path(folder.path().toStdString()) / "cut_short_picture.miv";
    writeZip(packed, members);
    const content_set::OpenResult full = content_set::openTest(packed.string());
    ASSERT_FALSE(full.test);
    ASSERT_EQ(full.problems.size(), 3u);

    content_set::OpenOptions options;
    options.picturesInFull = false;
    content_set::OpenResult opened = content_set::openTest(packed.string(), options);
    ASSERT_TRUE(opened.test);
    Program program(std::make_shared<const content_set::OpenedTest>(std::move(*opened.test)));
    int refusals = 0;
    program.onRefusedPicture([&](const content_set::Diagnostic& problem) {
        ++refusals;
        refuseStartedTest(packed.string(), {problem});
    });
    QString heading;
    QString lines;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            heading = box->text();
            lines = box->informativeText();
            box->accept();
        }
    });
    poll.start(10);
    testing::internal::CaptureStderr();
    program.mainWindow().show();
    const int status = QApplication::exec();
    const std::string errors = testing::internal::GetCapturedStderr();

    const PictureId shown = program.mainWindow().thumbnail()->picture();
    ASSERT_GT(shown, 0);
    const std::string line =
        content_set::format(full.problems[static_cast<std::size_t>(shown - 1)]);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(heading.toStdString(), refusalHeading(packed.string()));
    EXPECT_EQ(lines.toStdString(), line + "\n");
    // Then the offscreen platform's own notes, if any.
    EXPECT_EQ(errors.substr(0, errors.find(line) + line.size() + 1),
              refusalHeading(packed.string()) + "\n" + line + "\n");
    EXPECT_NE(line.find("is cut short"), std::string::npos) << line;
}

// Started without a test, the program plays its built-in test, read from its resources by the
// same reader and mapped by the same code as plants.miv, the same set packed: both draw the same
// frame, pixel for pixel, the title, the lists, the instruction and the thumbnail's picture.
TEST(BuiltInStart, DrawsTheFrameThatPlantsMivDraws) {
    const auto frame = [](Program& program) {
        program.mainWindow().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow()));
        QApplication::processEvents();
        return program.mainWindow().grab().toImage();
    };
    Program builtIn;
    const QImage started = frame(builtIn);
    builtIn.mainWindow().close();

    content_set::OpenOptions options;
    options.picturesInFull = false;
    content_set::OpenResult opened =
        content_set::openTest(MIV_TEST_FILES_DIR "/plants.miv", options);
    ASSERT_TRUE(opened.test);
    Program packed(std::make_shared<const content_set::OpenedTest>(std::move(*opened.test)));
    const QImage played = frame(packed);

    ASSERT_FALSE(started.isNull());
    EXPECT_EQ(started.size(), played.size());
    EXPECT_TRUE(started == played);
    EXPECT_EQ(builtIn.mainWindow().windowTitle(), packed.mainWindow().windowTitle());
}

// The built-in test as the program reads it from its resources is content/plants as the reader
// reads the folder: the same set, the same pictures, the same warnings (pictures larger than the
// picture window shows) and no error.
TEST(BuiltInStart, ReadsTheSetOfContentPlants) {
    const std::shared_ptr<const content_set::OpenedTest> builtIn = builtInTest();
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->contentFile, ":/content.toml");
    const content_set::OpenResult folder = content_set::openTest(MIV_SOURCE_DIR "/content/plants");
    ASSERT_TRUE(folder.test);
    ASSERT_EQ(builtIn->warnings.size(), folder.test->warnings.size());
    for (std::size_t i = 0; i < builtIn->warnings.size(); ++i) {
        EXPECT_EQ(builtIn->warnings[i].message, folder.test->warnings[i].message);
        EXPECT_EQ(builtIn->warnings[i].line, folder.test->warnings[i].line);
    }
    const content_set::ContentSet& a = builtIn->set;
    const content_set::ContentSet& b = folder.test->set;
    EXPECT_EQ(a.siteAddress + a.title, b.siteAddress + b.title);
    EXPECT_EQ(a.instruction, b.instruction);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    ASSERT_EQ(a.itemSlots.size(), b.itemSlots.size());
    for (std::size_t n = 1; n <= a.itemSlots.size(); ++n) {
        EXPECT_EQ(a.itemSlots[n - 1].explanation, b.itemSlots[n - 1].explanation) << n;
        EXPECT_EQ(a.itemSlots[n - 1].picture, b.itemSlots[n - 1].picture) << n;
        EXPECT_EQ(content_set::readPicture(*builtIn, static_cast<int>(n), 1).bytes,
                  content_set::readPicture(*folder.test, static_cast<int>(n), 1).bytes)
            << "picture " << n;
    }
}

}  // namespace
}  // namespace miv::qt

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
