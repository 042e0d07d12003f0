/*
 * Checks TextView, whose inner widget is a QLabel reached through text(). Plain text reaches the
 * screen and assistive tools unchanged, markup-like tags included. Long text wraps to the box's
 * width and scrolls with Page Up, Page Down and Ctrl+Home. Selection becomes possible only on the
 * first press or on Ctrl+A, and the selection can be copied. The fixture shows a 240 by 90 view
 * and waits until it is exposed, so grabs and mouse events reach a laid-out, painted window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "widgets/text_view.h"

namespace miv::qt {
namespace {

class TextViewTest : public ::testing::Test {
  protected:
    TextViewTest() {
        view.resize(240, 90);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QLabel* text() { return qobject_cast<QLabel*>(view.widget()); }

    TextView view;
};

TEST_F(TextViewTest, ShowsTheTextAsPlainTextToTheEyeAndToAssistiveTools) {
    // The text holds tags and quotes that rich text would swallow, and a line break.
    const QString content = QStringLiteral("<b>Мента</b> е във връзка с \"Mentha\"\n<i>ред</i>");
    view.setPlainText(content);
    EXPECT_EQ(view.toPlainText(), content);

    // Markup would be dropped from what a screen reader hears; plain text keeps every character.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->textInterface(), nullptr);
    QAccessibleTextInterface* heard = box->textInterface();
    // Reads every character through the accessibility text interface, from 0 to its count.
    EXPECT_EQ(heard->text(0, heard->characterCount()), content);
}

TEST_F(TextViewTest, LongTextWrapsAndScrollsVerticallyWithTheKeyboard) {
    // With the scroll bar always on, the viewport's width does not change with the amount of text.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString content;
    for (int line = 0; line < 12; ++line) {
        // Twelve lines, each long enough to wrap in 240 pixels, overflow the 90-pixel height.
        content += QStringLiteral("Ред %1 с достатъчно думи, за да се пренесе на следващия ред\n")
                       .arg(line);
    }
    view.setPlainText(content);
    QApplication::processEvents();
    // The label is never wider than the viewport, which means it wrapped and did not scroll
    // sideways.
    EXPECT_LE(text()->width(), view.viewport()->width());  // wrapped, never wider than the box
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    // Ctrl+Home and then Page Up must bring the scroll bar back to 0.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(TextViewTest, TheFirstPressStartsASelectionThatCanBeCopied) {
    view.setPlainText(QStringLiteral("\"Алое, сабур\" е във връзка с \"Aloe\""));
    // Before any press the text cannot be selected.
    EXPECT_FALSE(view.isSelectable());

    const QPoint from(8, 10);
    const QPoint to(120, 10);
    QTest::mousePress(text(), Qt::LeftButton, Qt::NoModifier, from);
    // The press itself turns selection on, so the same drag can go on selecting.
    EXPECT_TRUE(view.isSelectable());
    // A move with the left button held drags the selection from x 8 to x 120 along one line.
    QMouseEvent drag(QEvent::MouseMove, to, text()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(text(), &drag);
    QTest::mouseRelease(text(), Qt::LeftButton, Qt::NoModifier, to);

    const QString selected = text()->selectedText();
    EXPECT_FALSE(selected.isEmpty());
    // The box keeps the focus, and the selection shows.
    EXPECT_TRUE(view.hasFocus());
    const QImage shown = text()->grab().toImage();
    // The inactive highlight is expected because the focus stays on the view, not on the label.
    // The check below makes sure this colour differs from the base, so finding it proves a
    // highlight.
    const QColor highlight = text()->palette().color(QPalette::Inactive, QPalette::Highlight);
    ASSERT_NE(highlight, view.palette().color(QPalette::Base));
    bool highlighted = false;
    for (int x = from.x(); x < to.x() && !highlighted; ++x) {
        highlighted = shown.pixelColor(x, from.y()) == highlight;
    }
    EXPECT_TRUE(highlighted);
    EXPECT_TRUE(view.toPlainText().contains(selected));
    // Ctrl+C on the view copies exactly the selected text.
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), selected);
}

TEST_F(TextViewTest, CtrlASelectsTheWholeTextForCopying) {
    const QString content = QStringLiteral("Ред едно\nРед две");
    view.setPlainText(content);
    view.setFocus();
    // Ctrl+A turns selection on as well and takes the whole text, line break included.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(view.isSelectable());
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), content);
}

}  // namespace
}  // namespace miv::qt
