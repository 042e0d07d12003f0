// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window driven through its widgets as a teacher drives it: typing makes one undo step
// and so does each item key, a message shows beside the field it is about and goes when the field
// is mended, activating a message moves to its field, errors block saving, Try comes back to the
// editor, Save writes the test back where it came from, a test that does not read shows as text,
// and closing with changes asks first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "content_text_page.h"
#include "editor_driving.h"
#include "editor_window.h"
#include "test_files.h"
#include "views/main_window_view.h"

namespace {

using editor_driving::opened;
using editor_driving::ShownEditor;
using miv::qt::EditorWindow;

// A sound test of two items: every required field written.
editor::TestState soundState() {
    editor::TestState state;
    state.siteAddress = "https://example.org/herbs";
    state.title = "Билки";
    state.instruction = {"Свържете всяко растение с латинското му име."};
    for (const auto& [left, right] :
         {std::pair<const char*, const char*>{"Мента", "Mentha"}, {"Лайка", "Matricaria"}}) {
        editor::EditedItem item;
        item.left = left;
        item.right = right;
        state.items.push_back(item);
    }
    return state;
}

// Commits TEXT (QTest types Latin-1 only) into the items table's cell at ROW, COLUMN through the
// cell's own editor.
void typeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    auto* line = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    // The delegate commits the cell from the event loop.
    QCoreApplication::processEvents();
}

QString cellMessage(QTableWidget* table, int row, int column) {
    return table->item(row, column)->data(Qt::AccessibleDescriptionRole).toString();
}

TEST(EditorWindow, TypingATitleIsOneUndoStep) {
    ShownEditor shown(soundState());
    QLineEdit* title = shown.window.titleEdit();
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, "Trees");
    EXPECT_EQ(shown.window.document().state().title, "Trees");
    QAction* undo = shown.window.action("undo");
    ASSERT_TRUE(undo->isEnabled());
    // Ctrl+Z in the field is the Edit menu's Undo, not the field's own.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown.window.document().state().title, "Билки");
    EXPECT_EQ(title->text(), QString::fromUtf8("Билки"));
    EXPECT_FALSE(shown.window.document().canUndo());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(shown.window.isWindowModified());
}

TEST(EditorWindow, AnEmptyLeftTextHasItsMessageBesideItUntilFilled) {
    editor::TestState state = soundState();
    state.items[1].left.clear();
    ShownEditor shown(state);
    shown.window.checkNow();
    QTableWidget* table = shown.window.itemTable();
    EXPECT_FALSE(cellMessage(table, 1, 0).isEmpty());
    EXPECT_TRUE(cellMessage(table, 0, 0).isEmpty());
    EXPECT_TRUE(cellMessage(table, 1, 1).isEmpty());
    table->setCurrentCell(1, 0);
    EXPECT_FALSE(shown.window.itemMessageLabel()->isHidden());
    EXPECT_GT(shown.window.messageList()->count(), 0);

    typeIntoCell(table, 1, 0, QStringLiteral("Chamomile"));
    EXPECT_EQ(shown.window.document().state().items[1].left, "Chamomile");
    shown.window.checkNow();
    EXPECT_TRUE(cellMessage(table, 1, 0).isEmpty());
    EXPECT_TRUE(shown.window.itemMessageLabel()->isHidden());
    EXPECT_FALSE(shown.window.checks().hasErrors());
}

TEST(EditorWindow, ActivatingAMessageFocusesItsField) {
    struct Case {
        const char* name;
        void (*breakIt)(editor::TestState&);
        QWidget* (*field)(EditorWindow&);
        int row;  // of the items table; -1 for another field
        int column;
    };
    const Case cases[] = {
        {"empty title", [](editor::TestState& s) { s.title.clear(); },
         [](EditorWindow& w) -> QWidget* { return w.titleEdit(); }, -1, -1},
        {"empty right text", [](editor::TestState& s) { s.items[1].right.clear(); },
         [](EditorWindow& w) -> QWidget* { return w.itemTable(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor::TestState state = soundState();
        c.breakIt(state);
        ShownEditor shown(state);
        shown.window.checkNow();
        QListWidget* list = shown.window.messageList();
        ASSERT_GT(list->count(), 0);
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.field(shown.window));
        if (c.row >= 0) {
            EXPECT_EQ(shown.window.itemTable()->currentRow(), c.row);
            EXPECT_EQ(shown.window.itemTable()->currentColumn(), c.column);
        }
    }
}

TEST(EditorWindow, ErrorsDisableSavingAndTrying) {
    editor::TestState state = soundState();
    state.title.clear();
    ShownEditor shown(state);
    shown.window.checkNow();
    for (const char* name : {"save", "saveFolder", "saveTestFile", "try"}) {
        EXPECT_FALSE(shown.window.action(name)->isEnabled()) << name;
    }
    QTest::keyClicks(shown.window.titleEdit(), "Herbs");
    shown.window.checkNow();
    ASSERT_FALSE(shown.window.checks().hasErrors());
    for (const char* name : {"save", "saveFolder", "saveTestFile", "try"}) {
        EXPECT_TRUE(shown.window.action(name)->isEnabled()) << name;
    }
}

std::vector<std::string> lefts(const EditorWindow& window) {
    std::vector<std::string> texts;
    for (const editor::EditedItem& item : window.document().state().items) {
        texts.push_back(item.left);
    }
    return texts;
}

TEST(EditorWindow, ItemKeysInTheTableEachMakeOneUndoStep) {
    struct Case {
        const char* name;
        QKeyCombination keys;
        std::vector<std::string> after;  // the left texts, with the first row current
        int currentRow;
    };
    const Case cases[] = {
        {"add after the current", Qt::CTRL | Qt::Key_Insert, {"Мента", "", "Лайка"}, 1},
        {"remove the current", Qt::CTRL | Qt::Key_Delete, {"Лайка"}, 0},
        {"move down", Qt::ALT | Qt::Key_Down, {"Лайка", "Мента"}, 1},
        {"move up from the top", Qt::ALT | Qt::Key_Up, {"Мента", "Лайка"}, 0},
    };
    const std::vector<std::string> start{"Мента", "Лайка"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownEditor shown(soundState());
        QTableWidget* table = shown.window.itemTable();
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, c.keys.key(), c.keys.keyboardModifiers());
        // A new item's left text opens for typing: leave it as it is.
        if (QWidget* editor = QApplication::focusWidget(); editor != table) {
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        EXPECT_EQ(lefts(shown.window), c.after);
        EXPECT_EQ(table->rowCount(), static_cast<int>(c.after.size()));
        EXPECT_EQ(table->currentRow(), c.currentRow);
        // One step back to the start; a key that changed nothing made no step.
        if (c.after != start) {
            shown.window.action("undo")->trigger();
        }
        EXPECT_EQ(lefts(shown.window), start);
        EXPECT_FALSE(shown.window.document().canUndo());
    }
}

// A new item's empty cells get their messages when the checks run, a moment after Ctrl+Insert has
// opened the left cell for typing: what the teacher typed there meanwhile stays.
TEST(EditorWindow, ChecksRunningWhileACellIsTypedKeepTheTyping) {
    ShownEditor shown(soundState());
    QTableWidget* table = shown.window.itemTable();
    table->setFocus();
    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier);
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "Pinus");
    shown.window.checkNow();
    ASSERT_FALSE(table->item(2, 0)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    EXPECT_EQ(line->text(), QStringLiteral("Pinus"));
    QTest::keyClicks(line, " peuce");
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(lefts(shown.window), (std::vector<std::string>{"Мента", "Лайка", "Pinus peuce"}));
    // Undo still reaches an open cell: the text it brings back replaces the one shown there.
    table->setCurrentCell(2, 0);
    QTest::keyClick(table, Qt::Key_F2);
    line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    shown.window.action("undo")->trigger();
    EXPECT_EQ(line->text(), QString());
}

TEST(EditorWindow, SaveWritesTheTestBackWhereItCameFrom) {
    namespace fs = std::filesystem;
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const fs::path folder = fs::path(work.path().toStdString()) / "trees";
    fs::copy(fs::path(MIV_SOURCE_DIR) / "examples" / "trees", folder, fs::copy_options::recursive);
    ShownEditor shown(editor::openForEditing(folder.string()));
    ASSERT_FALSE(shown.window.showingText());
    QLineEdit* title = shown.window.titleEdit();
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, "Trees of the park");
    shown.window.checkNow();
    ASSERT_TRUE(shown.window.isWindowModified());
    QTest::keyClick(title, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(shown.window.isWindowModified());
    const editor::OpenedForEditing again = editor::openForEditing(folder.string());
    ASSERT_TRUE(again.state.has_value());
    EXPECT_EQ(again.state->title, "Trees of the park");
    EXPECT_EQ(again.state->items.size(), shown.window.document().state().items.size());
}

// The learner's windows on screen: those "Try" opened.
std::vector<miv::qt::MainWindowView*> learnerWindows() {
    std::vector<miv::qt::MainWindowView*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<miv::qt::MainWindowView*>(widget);
        if (view != nullptr && view->isVisible()) {
            shown.push_back(view);
        }
    }
    return shown;
}

TEST(EditorWindow, TryPlaysTheTestUnsavedAndItsEndComesBackToTheEditor) {
    ShownEditor shown(soundState());
    QTest::keyClicks(shown.window.titleEdit(), " 2");
    shown.window.checkNow();
    shown.window.action("try")->trigger();
    const std::vector<miv::qt::MainWindowView*> learner = learnerWindows();
    ASSERT_EQ(learner.size(), 1u);
    EXPECT_EQ(learner[0]->list(miv::kLeft)->count(), 2);
    EXPECT_TRUE(learner[0]->windowTitle().contains(QString::fromUtf8("Билки 2")))
        << learner[0]->windowTitle().toStdString();
    EXPECT_FALSE(shown.window.isEnabled());
    // The learner's close box ends the trial, not the program.
    learner[0]->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(learnerWindows().empty());
    EXPECT_TRUE(shown.window.isEnabled());
    EXPECT_TRUE(shown.window.isVisible());
    EXPECT_EQ(shown.window.document().state().title, "Билки 2");
}

TEST(EditorWindow, ATestThatDoesNotReadShowsAsTextWithItsProblemsAtTheirLines) {
    editor::OpenedForEditing broken;
    broken.contentText = "title = \"Herbs\"\n\n[[item]]\nleft = 3\n";
    broken.problems = {{"herbs/content.toml", 4, 8, "left must be a text in quotes", false}};
    ShownEditor shown(broken);
    EditorWindow& window = shown.window;
    ASSERT_TRUE(window.showingText());
    for (const char* name : {"save", "saveFolder", "saveTestFile", "try"}) {
        EXPECT_FALSE(window.action(name)->isEnabled()) << name;
    }
    QListWidget* problems = window.textPage()->problemList();
    ASSERT_EQ(problems->count(), 1);
    problems->setFocus();
    problems->setCurrentRow(0);
    QTest::keyClick(problems, Qt::Key_Return);
    QPlainTextEdit* text = window.textPage()->textEdit();
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_EQ(text->textCursor().blockNumber(), 3);  // line 4
}

// Answers the question the window asks with BUTTON once it is shown; records that it was asked.
void answerQuestion(QMessageBox::StandardButton button, bool* asked) {
    QTimer::singleShot(0, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *asked = true;
        box->button(button)->click();
    });
}

TEST(EditorWindow, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    struct Case {
        QMessageBox::StandardButton answer;
        bool closes;
    };
    for (const Case& c : {Case{QMessageBox::Cancel, false}, Case{QMessageBox::Discard, true}}) {
        ShownEditor shown(soundState());
        shown.window.titleEdit()->setFocus();
        QTest::keyClicks(shown.window.titleEdit(), "!");
        ASSERT_TRUE(shown.window.isWindowModified());
        bool asked = false;
        answerQuestion(c.answer, &asked);
        EXPECT_EQ(shown.window.close(), c.closes);
        EXPECT_TRUE(asked);
        EXPECT_EQ(shown.window.isVisible(), !c.closes);
    }
    // Without changes it closes at once.
    ShownEditor unchanged(soundState());
    EXPECT_TRUE(unchanged.window.close());
}

}  // namespace
