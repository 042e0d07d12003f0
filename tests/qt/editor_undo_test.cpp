// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of every kind of edit the editor window offers, made through its widgets: Ctrl+Z
// takes the edit back whole in one step, Ctrl+Shift+Z makes it again, and after each the widgets
// show the document's state.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>

#include "editor_driving.h"
#include "framed_picture.h"
#include "layout_limits.h"
#include "picture_source.h"

namespace {

using editor_driving::DialogAnswerer;
using editor_driving::ShownEditor;
using editor_driving::typeIntoCell;
using miv::qt::EditorWindow;

QImage photo(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Builds an item picture through picture_chooser::framedPicture, using the frame that
// frameToStartWith gives for the image's own width and height.
editor::ItemPicture pictureOf(const QImage& image) {
    return picture_chooser::framedPicture(
        image, nullptr, picture_chooser::frameToStartWith({}, {image.width(), image.height()}));
}

// Three items, the first explained and with a picture, one text without a pair.
editor::TestState startState() {
    editor::TestState state;
    state.siteAddress = "https://example.org/herbs";
    state.title = "Herbs";
    state.instruction = {"Pair each plant with its Latin name."};
    for (const auto& [left, right] : {std::pair<const char*, const char*>{"Mint", "Mentha"},
                                      {"Camomile", "Matricaria"},
                                      {"Sage", "Salvia"}}) {
        editor::EditedItem item;
        item.left = left;
        item.right = right;
        state.items.push_back(item);
    }
    // Only the first item has an explanation and a picture, so cases that start on row 1 add these
    // rather than change them: "first explanation line" and "picture set".
    state.items[0].explanation = {"Cools the mouth."};
    state.items[0].explained = true;
    state.items[0].picture = pictureOf(photo(800, 600, Qt::darkGreen));
    // One text without a pair, so the "unpaired texts" case adds a second line after it and does
    // not replace it.
    state.unpaired = {"Thymus"};
    return state;
}

// Joins the lines with newlines, which is how a plain-text field shows a list of lines; an empty
// vector gives an empty string.
QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list.push_back(QString::fromStdString(line));
    }
    return list.join(QLatin1Char('\n'));
}

// Every widget shows the document's state: the fields, the table, the current item's details,
// the texts without a pair and the Edit menu.
void expectShowsState(const EditorWindow& window) {
    const editor::TestState& state = window.document().state();
    EXPECT_EQ(window.titleEdit()->text().toStdString(), state.title);
    EXPECT_EQ(window.siteEdit()->text().toStdString(), state.siteAddress);
    EXPECT_EQ(window.instructionEdit()->toPlainText(), joined(state.instruction));
    const content_set::Layout& l = state.layout;
    // The five layout values in the order of the window's layout boxes. Box 2 is the left list's
    // width, which the "layout number typed" case changes.
    const int twips[] = {l.width, l.leftListLeft, l.leftListWidth, l.rightListLeft,
                         l.rightListWidth};
    // Half a pixel's worth of twips is added before the integer division, so the value rounds to
    // the nearest pixel, halves up, instead of being cut down.
    for (std::size_t i = 0; i < 5; ++i) {
        // Shown in whole pixels, rounded.
        EXPECT_EQ(window.layoutBox(i)->value(),
                  (twips[i] + miv::layout::kTwipsPerPixel / 2) / miv::layout::kTwipsPerPixel)
            << "layout " << i;
    }
    const QTableWidget* table = window.itemTable();
    // This is an ASSERT because rows are indexed below, and table->item on a row that does not
    // exist would give nothing to read.
    ASSERT_EQ(table->rowCount(), static_cast<int>(state.items.size()));
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(table->item(row, 0)->text().toStdString(), state.items[i].left) << row;
        EXPECT_EQ(table->item(row, 1)->text().toStdString(), state.items[i].right) << row;
    }
    // The detail widgets show the current row's item, so an edit that leaves no current row fails
    // here before state.items is indexed out of range.
    const int row = table->currentRow();
    ASSERT_GE(row, 0);
    ASSERT_LT(row, table->rowCount());
    const editor::EditedItem& item = state.items[static_cast<std::size_t>(row)];
    EXPECT_EQ(window.explanationEdit()->toPlainText(), joined(item.explanation));
    EXPECT_EQ(window.explainedBox()->isChecked(), item.explained);
    // The remove button is enabled, and the thumbnail holds a pixmap, only when the current item
    // has a picture.
    EXPECT_EQ(window.removePictureButton()->isEnabled(), !item.picture.empty());
    EXPECT_EQ(window.thumbnailLabel()->pixmap().isNull(), item.picture.empty());
    EXPECT_EQ(window.unpairedEdit()->toPlainText(), joined(state.unpaired));
    // Combo index 1 stands for texts on the left and index 0 for the other side.
    EXPECT_EQ(window.unpairedSideBox()->currentIndex(), state.unpairedOnLeft ? 1 : 0);
    EXPECT_EQ(window.action("undo")->isEnabled(), window.document().canUndo());
    EXPECT_EQ(window.action("redo")->isEnabled(), window.document().canRedo());
}

// Ctrl+End puts the cursor after the whole text, so the typing is appended. With an empty text, as
// in the "unpaired texts" case, it only moves the cursor.
void typeAtEnd(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Selecting everything first means the typing replaces the old text, so the field ends up holding
// exactly TEXT.
void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The table takes the focus so the key goes through its item shortcuts. Escape closes any cell
// editor opened for a new item, which leaves that item's left text empty, so the step checked is
// the key's edit alone.
void keyInTable(EditorWindow& window, QKeyCombination keys) {
    QTableWidget* table = window.itemTable();
    table->setFocus();
    QTest::keyClick(table, keys.key(), keys.keyboardModifiers());
    // A new item's left text opens for typing: leave it as it is.
    if (QWidget* editor = QApplication::focusWidget(); editor != table) {
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Keys go to the focused widget, so they travel the same shortcut path as a real key press. When
// nothing has the focus, for example after a row is removed or a dialog closed, the window takes
// the key.
QWidget* keyTarget(EditorWindow& window) {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &window;
}

TEST(EditorUndo, EveryKindOfEditIsUndoneAndRedoneInOneStepThroughTheKeys) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString photoFile = work.filePath(QStringLiteral("photo.jpg"));
    // The file dialog is answered with this file. Its size and colour differ from the 800 by 600
    // starting picture, so choosing it always changes the item.
    ASSERT_TRUE(photo(1600, 1200, Qt::darkRed).save(photoFile, "JPEG"));

    struct Case {
        const char* name;
        int row;  // the item current before the edit
        std::function<void(EditorWindow&)> edit;
    };
    const Case cases[] = {
        {"title", 0, [](EditorWindow& w) { retype(w.titleEdit(), QStringLiteral("Trees")); }},
        {"site address", 0,
         [](EditorWindow& w) { retype(w.siteEdit(), QStringLiteral("https://example.org/t")); }},
        {"instruction", 0,
         [](EditorWindow& w) { typeAtEnd(w.instructionEdit(), QStringLiteral(" Then grade.")); }},
        {"layout number by a key", 0,
         [](EditorWindow& w) {
             w.layoutBox(0)->setFocus();
             QTest::keyClick(w.layoutBox(0), Qt::Key_Up);
         }},
        {"layout number typed", 0,
         [](EditorWindow& w) {
             QSpinBox* box = w.layoutBox(2);
             box->setFocus();
             box->selectAll();
             // The old value is replaced with three typed digits. The document must still record
             // one undo step for them, not one step per key.
             QTest::keyClicks(box, QStringLiteral("300"));
         }},
        {"add item", 1, [](EditorWindow& w) { keyInTable(w, Qt::CTRL | Qt::Key_Insert); }},
        {"remove item", 1, [](EditorWindow& w) { keyInTable(w, Qt::CTRL | Qt::Key_Delete); }},
        {"remove the last item", 2,
         [](EditorWindow& w) { keyInTable(w, Qt::CTRL | Qt::Key_Delete); }},
        {"move item down", 0, [](EditorWindow& w) { keyInTable(w, Qt::ALT | Qt::Key_Down); }},
        {"move item up", 2, [](EditorWindow& w) { keyInTable(w, Qt::ALT | Qt::Key_Up); }},
        {"left text", 0,
         [](EditorWindow& w) { typeIntoCell(w.itemTable(), 0, 0, QStringLiteral("Peppermint")); }},
        {"right text", 1,
         [](EditorWindow& w) { typeIntoCell(w.itemTable(), 1, 1, QStringLiteral("Chamomilla")); }},
        {"explanation", 0,
         [](EditorWindow& w) { typeAtEnd(w.explanationEdit(), QStringLiteral(" And the nose.")); }},
        {"first explanation line", 1,
         [](EditorWindow& w) { typeAtEnd(w.explanationEdit(), QStringLiteral("Yellow heart.")); }},
        {"explained flag", 0,
         [](EditorWindow& w) {
             w.explainedBox()->setFocus();
             QTest::keyClick(w.explainedBox(), Qt::Key_Space);
         }},
        {"picture set", 1,
         [](EditorWindow& w) { QTest::mouseClick(w.choosePictureButton(), Qt::LeftButton); }},
        {"picture chosen again", 0,
         [](EditorWindow& w) { QTest::mouseClick(w.choosePictureButton(), Qt::LeftButton); }},
        {"picture removed", 0,
         [](EditorWindow& w) { QTest::mouseClick(w.removePictureButton(), Qt::LeftButton); }},
        {"unpaired texts", 0,
         [](EditorWindow& w) {
             QPlainTextEdit* texts = w.unpairedEdit();
             typeAtEnd(texts, QString());
             QTest::keyClick(texts, Qt::Key_Return);
             QTest::keyClicks(texts, QStringLiteral("Rosmarinus"));
         }},
        {"unpaired side", 0,
         [](EditorWindow& w) {
             w.unpairedSideBox()->setFocus();
             QTest::keyClick(w.unpairedSideBox(), Qt::Key_Down);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh window from startState, so the undo history starts empty. The
        // canUndo check after one Ctrl+Z relies on this.
        ShownEditor shown(startState());
        EditorWindow& window = shown.window;
        DialogAnswerer answerer;
        answerer.file = [&photoFile] { return photoFile; };
        // The frame moved, so that a picture chosen again differs from the one before.
        answerer.onDialog = [](QDialog& dialog) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Minus);
        };
        // The row is made current before `before` is taken, so the difference between the two
        // states comes from the edit alone.
        window.itemTable()->setCurrentCell(c.row, 0);
        const editor::TestState before = window.document().state();
        c.edit(window);
        // A dialog's close gives the activation back to the window on a desktop; the offscreen
        // platform leaves no window active.
        if (!window.isActiveWindow()) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        // Any message box shown during the edit is recorded by the answerer; its texts are printed
        // if the check fails.
        EXPECT_TRUE(answerer.messageBoxes.isEmpty())
            << answerer.messageBoxes.join('\n').toStdString();
        const editor::TestState after = window.document().state();
        // An edit that changed nothing would make every undo and redo check below pass for
        // nothing, so the case stops here.
        ASSERT_NE(after, before) << "the edit changed nothing";
        expectShowsState(window);

        QTest::keyClick(keyTarget(window), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(window.document().state() == before) << "Ctrl+Z did not restore the state";
        // The document had no steps before the edit, so if one Ctrl+Z empties the history the edit
        // was exactly one step.
        EXPECT_FALSE(window.document().canUndo()) << "the edit left more than one step";
        // Undoing back to the opened state clears the unsaved-changes mark in the title bar.
        EXPECT_FALSE(window.isWindowModified());
        expectShowsState(window);

        QTest::keyClick(keyTarget(window), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(window.document().state() == after) << "Ctrl+Shift+Z did not redo the edit";
        EXPECT_FALSE(window.document().canRedo());
        // Redoing puts the change back, so the window counts as modified again.
        EXPECT_TRUE(window.isWindowModified());
        expectShowsState(window);
    }
}

// Keys in a cell being edited belong to the cell until it is committed: Ctrl+Z takes back the
// typing there, not the step before, which may be in a field out of sight.
TEST(EditorUndo, CtrlZInACellBeingEditedTakesBackItsTypingOnly) {
    ShownEditor shown(startState());
    EditorWindow& window = shown.window;
    QTableWidget* table = window.itemTable();
    // This gives the document an undo step that a wrongly routed Ctrl+Z would take back.
    retype(window.titleEdit(), QStringLiteral("Trees"));
    const editor::TestState typedTitle = window.document().state();
    table->setFocus();
    table->setCurrentCell(1, 0);
    // F2 opens the cell's own editor, and the ASSERT below confirms that the focus moved into it.
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, table);
    QTest::keyClick(cell, Qt::Key_End);
    QTest::keyClicks(cell, QStringLiteral("xx"));
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
    // The title step is still there, so the Edit menu's Undo did not catch the key.
    EXPECT_TRUE(window.document().state() == typedTitle);
    QTest::keyClick(cell, Qt::Key_Return);
    // The delegate commits the cell from the event loop, so the state is read only after the
    // events have run.
    QCoreApplication::processEvents();
    // The cell's own undo took the typing back: the cell commits what it held before.
    EXPECT_TRUE(window.document().state() == typedTitle);
    // The table must still show the committed cell, and Undo must stay enabled for the title step.
    expectShowsState(window);
}

}  // namespace
