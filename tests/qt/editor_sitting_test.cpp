// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's sitting in the editor window, through its widgets from a new test to a test file:
// ten pairs with explanations, six pictures cut from large photos in the picture chooser, two
// texts without a pair, saved as a test file that the launcher's --check finds sound and that
// opens for editing again as it was made.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <sstream>

#include "content_reader/archive_module.h"
#include "editor_driving.h"

namespace {

using editor_driving::commitCellEditor;
using editor_driving::DialogAnswerer;
using editor_driving::ShownEditor;
using editor_driving::typeIntoCell;

// The three texts of one item: the table's column 0, its column 1 and the explanation field; they
// stay in Latin-1 because QTest types Latin-1 only.
struct Pair {
    const char* left;
    const char* right;
    const char* explanation;
};
// Ten pairs, the count the --check output below must report.
const Pair kPairs[] = {
    {"Oak", "Quercus robur", "A tall tree of the plains."},
    {"Beech", "Fagus sylvatica", "Forms forests in the mountains."},
    {"Lime", "Tilia tomentosa", "Its flowers make a tea."},
    {"Hornbeam", "Carpinus betulus", "Hard wood, grey bark."},
    {"Maple", "Acer campestre", "Leaves with five lobes."},
    {"Ash", "Fraxinus excelsior", "Winged seeds in bunches."},
    {"Walnut", "Juglans regia", "Grown for its nuts."},
    {"Elm", "Ulmus minor", "Once common along roads."},
    {"Poplar", "Populus nigra", "Grows fast near rivers."},
    {"Willow", "Salix alba", "Its bark gave aspirin."},
};
// The first six items get pictures, the count --check must report.
constexpr int kPictures = 6;

// A photo as a phone takes it: 4000 x 3000, colours that differ from photo to photo.
QString writePhoto(const QTemporaryDir& dir, int index) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient colours(0, 0, image.width(), image.height());
    // Hues step by 50 per photo and the far colour is 120 degrees on: photo 5 runs from 250 to 10,
    // so no two photos look alike.
    colours.setColorAt(0, QColor::fromHsv(index * 50, 200, 240));
    colours.setColorAt(1, QColor::fromHsv((index * 50 + 120) % 360, 180, 90));
    painter.fillRect(image.rect(), colours);
    // The black band starts at x = 400 × index, at most 2000 for index 5, and its 600-pixel width
    // ends within the 4000-pixel photo.
    painter.fillRect(400 * index, 500, 600, 2000, Qt::black);
    painter.end();
    const QString path = dir.filePath(QStringLiteral("photo-%1.jpg").arg(index));
    EXPECT_TRUE(image.save(path, "JPEG", 90));
    return path;
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClicks(field, text);
}

// What the learner gets of a test: every field, and each picture by its bytes.
std::string described(const editor::TestState& state) {
    std::ostringstream out;
    // Pictures are described by their size and std::hash, so that two states compare as text; both
    // hashes are taken in the same run.
    const auto bytes = [](const std::shared_ptr<const std::string>& picture) {
        return picture ? std::to_string(picture->size()) + "#" +
                             std::to_string(std::hash<std::string>()(*picture))
                       : std::string("none");
    };
    out << "title " << state.title << "\nsite " << state.siteAddress << "\n";
    for (const std::string& line : state.instruction) {
        out << "instruction " << line << "\n";
    }
    const content_set::Layout& l = state.layout;
    out << "layout " << l.width << " " << l.leftListLeft << " " << l.leftListWidth << " "
        << l.rightListLeft << " " << l.rightListWidth << "\n";
    for (const editor::EditedItem& item : state.items) {
        out << "item " << item.left << " | " << item.right << " | explained " << item.explained
            << " | picture " << bytes(item.picture.normal) << " " << bytes(item.picture.doubled)
            << "\n";
        for (const std::string& line : item.explanation) {
            out << "  " << line << "\n";
        }
    }
    // Only the side is written, so a state that moves the unpaired texts to the other side
    // describes differently.
    out << "unpaired on the " << (state.unpairedOnLeft ? "left" : "right") << "\n";
    for (const std::string& text : state.unpaired) {
        out << "unpaired " << text << "\n";
    }
    return out.str();
}

TEST(TeachersSitting, ATestMadeInTheWindowIsSavedSoundAndOpensAgainTheSame) {
    // The archive module is looked for in the build tree.
    content_set::setArchiveModuleFolder(MIV_BUILD_TOP);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QStringList photos;
    for (int i = 0; i < kPictures; ++i) {
        photos.push_back(writePhoto(work, i));
    }

    // An empty path opens a new test.
    ShownEditor shown(editor::openForEditing(std::string()));
    miv::qt::EditorWindow& window = shown.window;
    DialogAnswerer answerer;
    typeInto(window.titleEdit(), QStringLiteral("Trees of the park"));
    typeInto(window.siteEdit(), QStringLiteral("https://example.org/park"));
    typeInto(window.instructionEdit(), QStringLiteral("Pair each tree with its Latin name."));

    QTableWidget* table = window.itemTable();
    for (int i = 0; i < static_cast<int>(std::size(kPairs)); ++i) {
        SCOPED_TRACE(kPairs[i].left);
        if (i == 0) {
            // A new test starts with one empty item.
            ASSERT_EQ(table->rowCount(), 1);
            typeIntoCell(table, 0, 0, QString::fromLatin1(kPairs[i].left));
        } else {
            // A new item opens its left text for typing.
            table->setFocus();
            // Ctrl+Insert from the previous row inserts row i and opens its left cell for typing;
            // the ASSERT checks that row i became current.
            table->setCurrentCell(i - 1, 1);
            QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier);
            ASSERT_EQ(table->currentRow(), i);
            commitCellEditor(table, QString::fromLatin1(kPairs[i].left));
        }
        typeIntoCell(table, i, 1, QString::fromLatin1(kPairs[i].right));
        typeInto(window.explanationEdit(), QString::fromLatin1(kPairs[i].explanation));
    }
    // The last explanation stays in the test but "Обясни" does not offer it.
    window.explainedBox()->setFocus();
    QTest::keyClick(window.explainedBox(), Qt::Key_Space);

    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE(i);
        // The picture goes to the current item, so row i is chosen first.
        table->setCurrentCell(i, 0);
        answerer.file = [&photos, i] { return photos[i]; };
        // The frame moved a step right of where the chooser puts it.
        answerer.onDialog = [](QDialog& dialog) {
            // Right, pressed in the chooser's focus widget, moves the frame a step before the
            // answerer accepts.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Right);
        };
        // Each click opens one file dialog and then one chooser dialog, so both counters rise by
        // one per picture.
        QTest::mouseClick(window.choosePictureButton(), Qt::LeftButton);
        EXPECT_EQ(answerer.fileDialogs, i + 1);
        EXPECT_EQ(answerer.dialogs, i + 1);
        const editor::ItemPicture& picture =
            window.document().state().items[static_cast<std::size_t>(i)].picture;
        ASSERT_FALSE(picture.empty());
        EXPECT_NE(picture.doubled, nullptr);
        EXPECT_FALSE(window.thumbnailLabel()->pixmap().isNull());
    }

    window.unpairedEdit()->setFocus();
    QTest::keyClicks(window.unpairedEdit(), QStringLiteral("Pinus nigra"));
    // Return ends the first unpaired text, so two texts are kept, as the final assertions expect.
    QTest::keyClick(window.unpairedEdit(), Qt::Key_Return);
    QTest::keyClicks(window.unpairedEdit(), QStringLiteral("Abies alba"));

    // Any message of the window's own check fails the test, with that message shown.
    window.checkNow();
    for (const editor::FieldMessage& message : window.checks().messages) {
        ADD_FAILURE() << message.message;
    }
    const QString file = work.filePath(QStringLiteral("park.miv"));
    answerer.file = [&file] { return file; };
    window.action("saveTestFile")->trigger();
    // A message box during saving is an answer the sitting did not expect; their texts are shown
    // if any came.
    EXPECT_TRUE(answerer.messageBoxes.isEmpty()) << answerer.messageBoxes.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(window.isWindowModified());

    QProcess check;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Locale variables are removed so the program's output can be compared with the exact
    // untranslated line, and DISPLAY so that --check runs without a display.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY"}) {
        environment.remove(QLatin1String(name));
    }
    check.setProcessEnvironment(environment);
    check.start(QStringLiteral(MIV_PROGRAM), {QStringLiteral("--check"), file});
    // -1 waits without a time limit.
    ASSERT_TRUE(check.waitForFinished(-1));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_EQ(check.readAllStandardOutput().toStdString(),
              file.toStdString() + ": the test is sound (pairs: 10, pictures: 6)\n");

    const editor::OpenedForEditing again = editor::openForEditing(file.toStdString());
    ASSERT_TRUE(again.state.has_value());
    const editor::TestState& made = window.document().state();
    // Reopening the saved file must give the same description as the state made in the window,
    // including the picture bytes.
    EXPECT_EQ(described(*again.state), described(made));
    EXPECT_EQ(made.items.size(), std::size(kPairs));
    EXPECT_EQ(made.unpaired, (std::vector<std::string>{"Pinus nigra", "Abies alba"}));
    EXPECT_FALSE(made.items.back().explained);
    EXPECT_TRUE(made.items.front().explained);
}

}  // namespace
