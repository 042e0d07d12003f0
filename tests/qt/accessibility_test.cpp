// The program as assistive tools meet it, through Qt's accessibility interfaces (which the AT-SPI
// bridge hands on): window roles, the thumbnail as a button that opens the picture, list entries
// selected by a tool reaching the form once, the text box read as text, the colour window's
// numbers readable.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <functional>

#include "forms/main/miv.h"
#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/main_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "wrapped_handlers.h"

namespace miv::qt {
namespace {

// Qt's accessibility factories pick the interface class from the object's type. Callers check for
// nullptr where a test depends on one existing.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Takes view (the widgets) and form (the program's state) from ShownMainWindow. The tests compare
// what a tool reads from the widgets with what the form holds.
class AccessibilityTest : public ::testing::Test, protected ShownMainWindow {
  protected:
    // Selects the row as an assistive tool does: through the list's table interface (AT-SPI's
    // Table and Selection) or the entry's own toggle action.
    static void toolSelects(QListWidget* list, int row, bool byToggle) {
        // tableInterface is null for an interface that is not a table; the ASSERT stops the helper
        // there.
        QAccessibleTableInterface* table = accessible(list)->tableInterface();
        ASSERT_NE(table, nullptr);
        if (byToggle) {
            // A list shows as a table of one column, so column 0 is the entry itself.
            QAccessibleInterface* cell = table->cellAt(row, 0);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->actionInterface(), nullptr);
            // ASSERT rather than EXPECT, so doAction is never called on a cell that lacks the
            // toggle action. It returns only from this helper, not from the calling test.
            ASSERT_TRUE(cell->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            table->selectRow(row);
        }
    }
    // Collects rows in selectedItems' order. Tests compare with a one-row vector, which also
    // proves that exactly one entry is selected.
    static std::vector<int> selectedRows(QListWidget* list) {
        std::vector<int> rows;
        for (QListWidgetItem* item : list->selectedItems()) {
            rows.push_back(list->row(item));
        }
        return rows;
    }
    // Scrolls first because visualItemRect of an entry outside the viewport lies off it, and the
    // click would miss.
    void clickRow(QListWidget* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    ColourWindowView* openColourWindow() {
        // Triggers the menu bar's second action, which these tests use to open the colour window.
        // The caller checks the returned pointer for nullptr.
        view->menuBar()->actions()[1]->trigger();
        return view->colourWindow();
    }
};

TEST_F(AccessibilityTest, TheThreeWindowsAreWindowsNamedByTheirTitles) {
    // Choosing row 3 first gives the thumbnail a plant's picture, so clicking it opens the picture
    // window.
    clickRow(view->list(kLeft), 3);
    view->thumbnail()->click();
    ASSERT_NE(view->pictureWindow(), nullptr);
    ColourWindowView* colour = openColourWindow();
    ASSERT_NE(colour, nullptr);

    // The main, picture and colour windows must each be a Window whose name is its non-empty
    // title.
    for (QWidget* window :
         std::initializer_list<QWidget*>{view.get(), view->pictureWindow(), colour}) {
        SCOPED_TRACE(window->metaObject()->className());
        QAccessibleInterface* access = accessible(window);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Window);
        EXPECT_FALSE(window->windowTitle().isEmpty());
        EXPECT_EQ(access->text(QAccessible::Name), window->windowTitle());
        // The application lists it among its windows, as the bridge shows them.
        QAccessibleInterface* application = access->parent();
        ASSERT_NE(application, nullptr);
        EXPECT_EQ(application->role(), QAccessible::Application);
        // indexOfChild returns -1 for an interface it does not hold.
        EXPECT_GE(application->indexOfChild(access), 0);
    }
    // The windows' inner areas stay plain parts of them.
    EXPECT_EQ(accessible(view->clientArea())->role(), QAccessible::Client);
}

TEST_F(AccessibilityTest, TheThumbnailIsANamedDescribedButtonWhosePressOpensThePictureOnce) {
    int clicks = 0;
    // clicks goes up by one for each run of the form's thumbnail handler, as countRuns wires it.
    testing::countRuns(form.Grafika[kThumbnail], clicks);
    clickRow(view->list(kLeft), 3);

    QAccessibleInterface* thumbnail = accessible(view->thumbnail());
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->role(), QAccessible::Button);
    // Named with the plant it shows.
    const QString plant = view->list(kLeft)->item(3)->text().trimmed();
    // The expected name is built from row 3's text with its surrounding spaces trimmed.
    EXPECT_EQ(thumbnail->text(QAccessible::Name), QStringLiteral("Картина: ") + plant);
    EXPECT_EQ(thumbnail->text(QAccessible::Description),
              QStringLiteral("Щракване отваря картината на растението в отделен прозорец"));
    EXPECT_TRUE(thumbnail->state().focusable);
    QAccessibleActionInterface* actions = thumbnail->actionInterface();
    ASSERT_NE(actions, nullptr);
    // value(0) gives an empty string on an empty list, so a missing press action fails the
    // comparison instead of crashing.
    EXPECT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(actions->localizedActionDescription(QAccessibleActionInterface::pressAction()),
              thumbnail->text(QAccessible::Description));
    ASSERT_NE(thumbnail->imageInterface(), nullptr);
    // The image size must be the thumbnail's contents rectangle, which leaves out its frame.
    EXPECT_EQ(thumbnail->imageInterface()->imageSize(), view->thumbnail()->contentsRect().size());

    // The picture window must be hidden beforehand, so its visibility afterwards comes from the
    // press.
    ASSERT_TRUE(form.pictureWindow() == nullptr || !form.pictureWindow()->window.shown());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(view->pictureWindow(), nullptr);
    EXPECT_TRUE(view->pictureWindow()->isVisible());
    // The window shows the thumbnail's own picture, under the same accessible name.
    EXPECT_EQ(view->pictureWindow()->displayBox()->picture(), view->thumbnail()->picture());
    EXPECT_EQ(accessible(view->pictureWindow()->displayBox())->text(QAccessible::Name),
              QStringLiteral("Картина: ") + plant);

    // A press on a disabled thumbnail does what a click does on it: nothing.
    form.Grafika[kThumbnail].setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Still 1: the press after disabling ran no handler.
    EXPECT_EQ(clicks, 1);
}

TEST_F(AccessibilityTest, PictureBoxesThatAClickLeavesAloneAreImagesWithoutActions) {
    ColourWindowView* colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    QAccessibleInterface* swatch = accessible(colour->swatch());
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->role(), QAccessible::Graphic);
    EXPECT_EQ(swatch->text(QAccessible::Name), QStringLiteral("Получен цвят"));
    EXPECT_EQ(swatch->text(QAccessible::Description), colour->swatch()->toolTip().trimmed());
    // Only the press action is ruled out; the swatch may still list others.
    EXPECT_FALSE(swatch->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

TEST_F(AccessibilityTest, AToolSelectingAnEntryReachesTheFormOnceAndThePictureFollows) {
    int calls = 0;
    testing::countRuns(form.Slowo[kLeft], calls);
    // Runs once per way a tool selects. Rows 4 and 5 differ and are not the starting row 0, so
    // each round changes both the selection and the picture.
    for (bool byToggle : {false, true}) {
        SCOPED_TRACE(byToggle ? "toggle action" : "table selection");
        calls = 0;
        QListWidget* list = view->list(kLeft);
        const int row = byToggle ? 5 : 4;
        // Taken per round, so a changed picture is proved to come from this round's selection.
        const PictureId before = form.Grafika[kThumbnail].picture();

        toolSelects(list, row, byToggle);
        // Exactly one handler run per tool selection, not one for selecting and another for the
        // current-row change.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(form.Slowo[kLeft].listIndex(), row);
        EXPECT_EQ(list->currentRow(), row);
        EXPECT_EQ(selectedRows(list), std::vector<int>{row});
        EXPECT_NE(form.Grafika[kThumbnail].picture(), before);
        EXPECT_EQ(view->thumbnail()->picture(), form.Grafika[kThumbnail].picture());
        QAccessibleInterface* cell = accessible(list)->tableInterface()->cellAt(row, 0);
        EXPECT_TRUE(cell->state().selected);

        // The entry already chosen: nothing more reaches the form.
        accessible(list)->tableInterface()->selectRow(row);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(selectedRows(list), std::vector<int>{row});
    }
}

// A tool's unselectRow is undone. Entry 0 stays selected and current, matching
// form.Slowo[kLeft].listIndex(), and no handler runs.
TEST_F(AccessibilityTest, AToolsDeselectionIsPutBackWithoutReachingTheForm) {
    int calls = 0;
    testing::countRuns(form.Slowo[kLeft], calls);
    QListWidget* list = view->list(kLeft);
    ASSERT_EQ(form.Slowo[kLeft].listIndex(), 0);
    accessible(list)->tableInterface()->unselectRow(0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(selectedRows(list), std::vector<int>{0});
    EXPECT_EQ(list->currentRow(), 0);
}

// Drives both lists by mouse, keys and tool, and counts one handler run for each change. Then
// kIzbrah must pair the left entry chosen by keys with the right entry chosen last by the tool.
TEST_F(AccessibilityTest, MouseKeysAndToolReachTheFormOnceEachAndIzbrahPairsWhatTheToolChose) {
    int leftCalls = 0;
    int rightCalls = 0;
    testing::countRuns(form.Slowo[kLeft], leftCalls);
    testing::countRuns(form.Slowo[kRight], rightCalls);
    QListWidget* left = view->list(kLeft);
    QListWidget* right = view->list(kRight);

    clickRow(left, 2);
    EXPECT_EQ(leftCalls, 1);
    left->setFocus();
    // Down from row 2 goes to row 3, the left list's second run.
    QTest::keyClick(left, Qt::Key_Down);
    EXPECT_EQ(leftCalls, 2);
    EXPECT_EQ(form.Slowo[kLeft].listIndex(), 3);
    EXPECT_EQ(selectedRows(left), std::vector<int>{3});
    clickRow(right, 1);
    EXPECT_EQ(rightCalls, 1);

    toolSelects(right, 6, false);
    EXPECT_EQ(rightCalls, 2);
    EXPECT_EQ(form.Slowo[kRight].listIndex(), 6);
    // The keys go on from the entry the tool chose.
    right->setFocus();
    // Up gives row 5 only if the tool's selection of row 6 also moved the current item.
    QTest::keyClick(right, Qt::Key_Up);
    EXPECT_EQ(rightCalls, 3);
    EXPECT_EQ(form.Slowo[kRight].listIndex(), 5);
    // Toggling row 6 from row 5 is a real change, so it makes the fourth run.
    toolSelects(right, 6, true);
    EXPECT_EQ(rightCalls, 4);

    const QString leftText = left->item(3)->text();
    const QString rightText = right->item(6)->text();
    // The pairs list starts empty, so the single entry afterwards is the one this click made.
    ASSERT_EQ(form.Slowo[kPairs].count(), 0);
    QTest::mouseClick(view->button(kIzbrah), Qt::LeftButton);
    ASSERT_EQ(form.Slowo[kPairs].count(), 1);
    const QString pair = view->list(kPairs)->item(0)->text();
    EXPECT_TRUE(pair.contains(leftText)) << pair.toStdString();
    EXPECT_TRUE(pair.contains(rightText)) << pair.toStdString();
}

// The text box as a tool reads it, with a text of two short paragraphs around a long one.
class TextBoxAccessibility : public AccessibilityTest {
  protected:
    // content has three paragraphs: one word, then twelve repeated sentences long enough to wrap,
    // then one word.
    TextBoxAccessibility() : box(view->textBox()), access(accessible(box)) {
        content = QStringLiteral("Мента\n");
        for (int i = 0; i < 12; ++i) {
            content += QStringLiteral("Листата на растението се берат преди цъфтежа. ");
        }
        content += QStringLiteral("\nКрай");
    }
    // May be nullptr; IsOneNamedReadOnlyMultiLineText asserts that it is not.
    QAccessibleTextInterface* text() { return access->textInterface(); }
    void showContent(const QString& shown) {
        box->setPlainText(shown);
        // Processing events lets the box lay out the new text before rectangles, offsets and the
        // scroll range are read.
        QCoreApplication::processEvents();
    }
    // The box's inner area on the screen.
    QRect shownArea() const {
        // In screen coordinates, as characterRect reports them, so the two can be compared
        // directly.
        return {box->viewport()->mapToGlobal(QPoint(0, 0)), box->viewport()->size()};
    }

    // The main window's text box, fetched once per test.
    TextView* box;
    QAccessibleInterface* access;
    QString content;
};

TEST_F(TextBoxAccessibility, IsOneNamedReadOnlyMultiLineText) {
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::EditableText);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Указание и обяснения"));
    EXPECT_TRUE(access->state().readOnly);
    EXPECT_TRUE(access->state().multiLine);
    EXPECT_EQ(access->childCount(), 0);  // one text, not the scroll area's parts
    ASSERT_NE(text(), nullptr);
}

TEST_F(TextBoxAccessibility, GivesTheBoxsWholeTextAsItChanges) {
    // Before any showContent the box holds the instruction, so this compares with whatever
    // toPlainText returns.
    EXPECT_EQ(text()->text(0, text()->characterCount()), box->toPlainText());  // the instruction
    showContent(content);
    // ASSERT on the length first, so a mismatch is reported as a count rather than a long text
    // diff.
    ASSERT_EQ(text()->characterCount(), content.size());
    EXPECT_EQ(text()->text(0, text()->characterCount()), content);
}

TEST_F(TextBoxAccessibility, ReadsByWord) {
    showContent(content);
    int start = -1;
    int end = -1;
    const QString firstWord = QStringLiteral("Мента");
    // Offset 1 lies inside the first paragraph's only word, so the word spans 0 to its length.
    EXPECT_EQ(text()->textAtOffset(1, QAccessible::WordBoundary, &start, &end), firstWord);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, firstWord.size());
}

// Line by line, the text comes whole, in lines that fit the box: more lines than paragraphs, as
// the box wraps them, each one's last character inside the box.
TEST_F(TextBoxAccessibility, ReadsByTheLinesTheBoxWraps) {
    showContent(content);
    QString joined;
    int lines = 0;
    int start = -1;
    int end = -1;
    // A line count above the character count is impossible, so lines <= content.size() ends the
    // loop even if end ever failed to move past offset.
    for (int offset = 0; offset < text()->characterCount() && lines <= content.size();
         offset = end) {
        const QString line = text()->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        // The lines must tile the text: each one starts where the previous one ended.
        ASSERT_EQ(start, offset);
        ASSERT_GT(end, start);
        joined += line;
        ++lines;
        int last = end - 1;  // the line's last letter: spaces at a wrap take no room
        // Indexing content is valid because the box holds exactly content, which the joined check
        // confirms at the end.
        while (last > start && content[last].isSpace()) {
            --last;
        }
        EXPECT_LE(text()->characterRect(last).right(), shownArea().right()) << line.toStdString();
        // Hit-testing the centre of a line's first character must map back to that offset.
        EXPECT_EQ(text()->offsetAtPoint(text()->characterRect(start).center()), start);
        if (end < text()->characterCount()) {  // the line before the next one is this one
            int beforeStart = -1;
            int beforeEnd = -1;
            EXPECT_EQ(
                text()->textBeforeOffset(end, QAccessible::LineBoundary, &beforeStart, &beforeEnd),
                line);
            EXPECT_EQ(beforeStart, start);
        }
    }
    EXPECT_EQ(joined, content);
    // content has two newlines, so three paragraphs. Wrapping the long one must give more than
    // three lines.
    EXPECT_GT(lines, content.count(u'\n') + 1);
}

TEST_F(TextBoxAccessibility, AToolsSelectionIsTheOneTheMouseMakes) {
    showContent(content);
    // Selection 0 spans offsets 2 to 9, seven characters. It crosses the first paragraph's end at
    // offset 5.
    text()->setSelection(0, 2, 9);
    ASSERT_EQ(text()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text()->selection(0, &start, &end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 9);
    EXPECT_TRUE(box->isSelectable());
    QString selected = qobject_cast<QLabel*>(box->widget())->selectedText();
    // The label's selected text marks the line break with QChar::ParagraphSeparator, so it is
    // turned back into '\n' before comparing.
    EXPECT_EQ(selected.replace(QChar::ParagraphSeparator, u'\n'), content.mid(2, 7));
    text()->removeSelection(0);
    EXPECT_EQ(text()->selectionCount(), 0);
}

TEST_F(TextBoxAccessibility, AskingForTheEndOfALongTextShowsIt) {
    // Three copies make the text taller than the box, which the ASSERT on the scroll bar's maximum
    // confirms.
    showContent(content + content + content);
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
    const int last = text()->characterCount() - 1;
    // Precondition: the last character starts off screen, so being shown afterwards is the
    // scroll's doing.
    ASSERT_FALSE(shownArea().contains(text()->characterRect(last)));
    text()->scrollToSubstring(last, last + 1);
    EXPECT_GT(box->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(shownArea().contains(text()->characterRect(last)));
    // Scrolling moves the view and leaves the text untouched.
    EXPECT_EQ(text()->text(0, text()->characterCount()), content + content + content);
}

// The caret a screen reader follows: where the keys take it, and where a new text starts it.
TEST_F(TextBoxAccessibility, TheCaretIsWhereTheKeysTookTheReading) {
    showContent(QStringLiteral("\n") + content);  // an explanation starts with an empty line
    EXPECT_EQ(text()->cursorPosition(), 1);       // on "Мента", not on the empty line
    box->setFocus();
    // Down moves the caret from offset 1 to the next line, which starts at 1 + 6 = 7, after the
    // one-word paragraph and its newline.
    QTest::keyClick(box, Qt::Key_Down);
    int start = -1;
    int end = -1;
    text()->textAtOffset(text()->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 1 + QStringLiteral("Мента\n").size());  // the long paragraph's first line
    // Control+Right moves one word ahead on the long paragraph's first line. trimmed() drops any
    // space the word boundary includes.
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(text()
                  ->textAtOffset(text()->cursorPosition(), QAccessible::WordBoundary, &start, &end)
                  .trimmed(),
              QStringLiteral("на"));
    // A tool's caret move must reach the box's own caret.
    text()->setCursorPosition(3);
    EXPECT_EQ(box->caretPosition(), 3);
}

TEST_F(AccessibilityTest, TheColourWindowsNumbersAndCodeAreReadAsTheyChange) {
    ColourWindowView* colour = openColourWindow();
    ASSERT_NE(colour, nullptr);
    QSlider* red = colour->slider(kRed);
    red->setFocus();
    // End moves the slider to its maximum, and the label follows with 255.
    QTest::keyClick(red, Qt::Key_End);
    ASSERT_EQ(colour->valueLabel(kRed)->text(), QStringLiteral("255"));

    // Indexes three value labels from 0 to 2. Each one's name must follow its current text and its
    // description its tooltip.
    for (int k = 0; k < 3; ++k) {
        QAccessibleInterface* value = accessible(colour->valueLabel(k));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(QAccessible::Name), colour->valueLabel(k)->text());
        EXPECT_EQ(value->text(QAccessible::Description), colour->valueLabel(k)->toolTip());
    }
    // Read after the slider moved, so the name tracks the label's text instead of keeping the one
    // it had when created.
    EXPECT_EQ(accessible(colour->valueLabel(kRed))->text(QAccessible::Name), QStringLiteral("255"));
    QAccessibleInterface* code = accessible(colour->label(kCodeLabel));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(colour->label(kCodeLabel)->text().contains(QStringLiteral("/H")));
    // The code label's name must also follow its text after the red change.
    EXPECT_EQ(code->text(QAccessible::Name), colour->label(kCodeLabel)->text());
}

}  // namespace
}  // namespace miv::qt
