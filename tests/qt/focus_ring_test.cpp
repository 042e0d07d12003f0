// The focus ring while a window, or a part of it, goes away with one of its controls holding the
// focus: the control's destructor may tell the ring that the focus left while its parent is
// deleting its children, whose list then holds empty places.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace miv::qt {
namespace {

struct Departure {
    const char* name;
    bool byKeyboard;  // the focus came by Tab, so the window has a ring
    int depth;        // how many containers lie between the window and the focused control
    bool focusFirst;  // the focused control comes before its sibling in the window's children
    bool window;      // the window is deleted, or else the outermost container
};

// A window of two controls, the focused one DEPTH containers deep, focused and then deleted.
void departWith(const Departure& departure) {
    auto window = std::make_unique<QWidget>();
    QWidget* holder = window.get();
    QWidget* outermost = nullptr;
    for (int i = 0; i < departure.depth; ++i) {
        auto* container = new QWidget(holder);
        (new QVBoxLayout(holder))->addWidget(container);
        outermost = outermost != nullptr ? outermost : container;
        holder = container;
    }
    auto* layout = new QVBoxLayout(holder);
    QLineEdit* field = departure.focusFirst ? new QLineEdit(holder) : nullptr;
    auto* sibling = new QPushButton(QStringLiteral("sibling"), holder);
    field = field != nullptr ? field : new QLineEdit(holder);
    layout->addWidget(sibling);
    layout->addWidget(field);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    if (departure.byKeyboard) {
        sibling->setFocus(Qt::TabFocusReason);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        EXPECT_NE(window->findChild<QFocusFrame*>(), nullptr) << "no ring to follow the focus";
    } else {
        field->setFocus(Qt::MouseFocusReason);
    }
    ASSERT_EQ(QApplication::focusWidget(), field);
    if (departure.window) {
        window.reset();
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
    } else {
        delete outermost;
        EXPECT_NE(QApplication::focusWidget(), field);
    }
}

TEST(FocusRing, AWindowOrAPartOfItDeletedWhileItsControlHasTheFocusGoesQuietly) {
    const Departure departures[] = {
        {"clicked, in the window", false, 0, false, true},
        {"clicked, first of the window's children", false, 0, true, true},
        {"clicked, two containers deep", false, 2, false, true},
        {"tabbed, in the window", true, 0, false, true},
        {"tabbed, two containers deep", true, 2, true, true},
        {"clicked, its container deleted", false, 1, false, false},
        {"clicked, first in its container, the container deleted", false, 2, true, false},
        {"tabbed, its container deleted", true, 2, false, false},
    };
    // Again and again: the one that failed went away once in many.
    for (int round = 0; round < 5; ++round) {
        for (const Departure& departure : departures) {
            SCOPED_TRACE(departure.name);
            departWith(departure);
        }
    }
}

}  // namespace
}  // namespace miv::qt
