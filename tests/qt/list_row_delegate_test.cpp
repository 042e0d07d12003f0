/*
 * Checks that a list painted through ListRowDelegate looks pixel for pixel like one painted by the
 * style's own delegate. The fixture puts two lists in one window that match in geometry, items,
 * current row and font, and only fast gets the delegate. Each test changes both lists the same way
 * and then compares their viewport grabs: unfocused, focused, after a font change, and disabled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "widgets/list_row_delegate.h"
#include "widgets/units.h"

namespace miv::qt {
namespace {

// Two lists alike but for the delegate; each is grabbed in the same state.
class ListRowDelegateTest : public ::testing::Test {
  protected:
    ListRowDelegateTest() {
        window.setFont(toQFont(FontSpec{}));
        window.resize(260, 300);
        standard = new QListWidget(&window);
        fast = new QListWidget(&window);
        fast->setItemDelegate(new ListRowDelegate(fast));
        int top = 0;
        for (QListWidget* list : {standard, fast}) {
            list->setGeometry(0, top, 240, 137);
            list->setUniformItemSizes(true);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The rows mix Cyrillic, Latin and both, one row too long for the 240-pixel width so
            // its elision is compared too, and an empty string.
            list->addItems({QStringLiteral("Алое, сабур"), QStringLiteral("Ocimum basilicum"),
                            QStringLiteral("Божур Paeonia"),
                            QStringLiteral("Дълъг ред, който не се побира в ширината на списъка "
                                           "и завършва с многоточие"),
                            QString()});
            // Row 1 is current in both, so the selection highlight is part of every comparison.
            list->setCurrentRow(1);
            top += 150;
        }
        window.show();
        QApplication::processEvents();
        // Without this the standard list alone would paint focus, and the first comparison could
        // not match.
        standard->clearFocus();  // the window gave it the focus on showing
        QApplication::processEvents();
    }
    // Only the viewport is grabbed, so the rows are compared and the frame around them is not.
    QImage shown(QListWidget* list) { return list->viewport()->grab().toImage(); }

    QWidget window;
    QListWidget* standard = nullptr;
    QListWidget* fast = nullptr;
};

TEST_F(ListRowDelegateTest, PaintsRowsPixelForPixelAsTheStyle) {
    // QImage equality needs the same size, format and every pixel.
    EXPECT_TRUE(shown(standard) == shown(fast));
}

TEST_F(ListRowDelegateTest, PaintsTheFocusedCurrentRowAsTheStyle) {
    // Focus is given to one list at a time because only one widget holds it, so the standard grab
    // is taken before fast takes the focus.
    window.activateWindow();
    standard->setFocus();
    const QImage focusedStandard = shown(standard);
    fast->setFocus();
    EXPECT_TRUE(focusedStandard == shown(fast));
}

TEST_F(ListRowDelegateTest, FollowsAFontChange) {
    for (QListWidget* list : {standard, fast}) {
        // The new font changes the row height, and row 2 moves the highlight, so the delegate's
        // size hint and painting must both follow.
        list->setFont(toQFont(FontSpec{"Times New Roman", 16.0}));
        list->setCurrentRow(2);
    }
    // Lets both lists lay their rows out again before the grab.
    QApplication::processEvents();
    EXPECT_TRUE(shown(standard) == shown(fast));
}

TEST_F(ListRowDelegateTest, PaintsDisabledRowsAsTheStyle) {
    standard->setEnabled(false);
    fast->setEnabled(false);
    EXPECT_TRUE(shown(standard) == shown(fast));
}

}  // namespace
}  // namespace miv::qt
