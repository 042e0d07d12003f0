// The random learner through the real widgets: mouse clicks and key presses on the main window,
// checking after each one that every widget shows what its model holds and that the action
// reached the form's handlers exactly once (or not at all, where the form must not react).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <random>
#include <sstream>

#include "../core/form_driver.h"
#include "qt_printers.h"
#include "test_run/miv.h"
#include "ui/qt/main_window_view.h"
#include "ui/qt/picture_view.h"
#include "ui/qt/picture_window_view.h"
#include "ui/qt/units.h"

namespace miv::qt {
namespace {

// Drives the main window with random clicks and keys. After each action it compares every widget
// with the form's model and the counted handler calls with the expected number.
class WidgetLearner {
  public:
    WidgetLearner() {
        form_.Form_Load();
        // The handlers are replaced with counting ones after loading and before the view is made
        // over the form.
        countHandlers();
        view_ = std::make_unique<MainWindowView>(form_);
        view_->show();
    }

    // Runs one random action; returns what is wrong afterwards, or the empty text.
    std::string act(std::mt19937& rng, std::string& done) {
        // The count starts at zero for each action; check adds it to the running total.
        handlerCalls_ = 0;
        int expectedCalls = 0;
        // The draw splits as 0–3 row click (40%), 4 arrow key (10%), 5–7 button (30%), 8 thumbnail
        // (10%) and 9 closing the picture window (10%).
        const int choice = static_cast<int>(rng() % 10);
        if (choice < 4) {  // click a row
            const int list = static_cast<int>(rng() % 3);
            QListWidget* widget = view_->list(list);
            if (widget->count() == 0) {
                // An empty list gets no click; check still runs and expects no handler call.
                done = "click in empty list";
                return check(0);
            }
            const int row = static_cast<int>(rng() % widget->count());
            widget->scrollToItem(widget->item(row));
            // A click on the row that is already the model's current one expects no handler call.
            expectedCalls = row != form_.Slowo[list].listIndex() ? 1 : 0;
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                              widget->visualItemRect(widget->item(row)).center());
            done = "click row " + std::to_string(row) + " of list " + std::to_string(list);
        } else if (choice < 5) {  // arrow key in a list
            const int list = static_cast<int>(rng() % 3);
            QListWidget* widget = view_->list(list);
            const bool down = rng() % 2 == 0;
            const int current = form_.Slowo[list].listIndex();
            // With no current row, either arrow targets row 0. Otherwise it moves one row: current
            // 3 and Down gives 4. Down on the last row targets count, which is out of range and
            // expects none.
            const int target = current == -1 ? 0 : current + (down ? 1 : -1);
            expectedCalls =
                widget->count() > 0 && target >= 0 && target < widget->count() && target != current
                    ? 1
                    : 0;
            widget->setFocus();
            QTest::keyClick(widget, down ? Qt::Key_Down : Qt::Key_Up);
            done = std::string(down ? "Down" : "Up") + " in list " + std::to_string(list);
        } else if (choice < 8) {  // a button, by mouse or by Space
            const int button = static_cast<int>(rng() % 4);
            QPushButton* widget = view_->button(button);
            // The expected count follows the model's enabled state, not the widget's.
            expectedCalls = form_.Uprawl[button].enabled() ? 1 : 0;
            if (rng() % 2 == 0) {
                QTest::mouseClick(widget, Qt::LeftButton);
                done = "click button " + std::to_string(button);
            } else if (widget->isEnabled()) {
                widget->setFocus();
                QTest::keyClick(widget, Qt::Key_Space);
                done = "Space on button " + std::to_string(button);
            } else {
                // No key is sent here, so nothing reaches the form.
                done = "nothing (disabled button has no focus)";
            }
        } else if (choice < 9) {
            // A thumbnail click always expects exactly one handler call.
            expectedCalls = 1;
            QTest::mouseClick(view_->thumbnail(), Qt::LeftButton);
            done = "click thumbnail";
        } else {
            // expectedCalls stays 0 here: closing the picture window must not reach any counted
            // handler.
            view_->pictureWindow()->close();
            done = "close picture window";
        }
        return check(expectedCalls);
    }

      int totalCalls() const { return totalCalls_; }

private:
    // Counts the handler calls that come straight from the widgets (nested ones excluded).
    void countHandlers() {
        // depth_ counts the nesting, so only the outermost call is counted. A handler that
        // triggers another runs it at depth 1, and that inner call does not count.
        const auto counted = [this](std::function<void()> handler) {
            return [this, handler] {
                if (depth_++ == 0) {
                    ++handlerCalls_;
                }
                handler();
                --depth_;
            };
        };
        // Counted handlers: 3 for Slowo, 7 for dum_N, 4 for Uprawl, and only Grafika[0].
        for (int i = 0; i < 3; ++i) {
            form_.Slowo[i].setClickHandler(counted([this, i] { form_.Slowo_Click(i); }));
        }
        for (int i = 0; i < 7; ++i) {
            form_.dum_N[i].setClickHandler(counted([this, i] { form_.dum_N_Click(i); }));
        }
        for (int i = 0; i < 4; ++i) {
            form_.Uprawl[i].setClickHandler(counted([this, i] { form_.Uprawl_Click(i); }));
        }
        form_.Grafika[0].setClickHandler(counted([this] { form_.Grafika_Click(0); }));
    }

    std::string check(int expectedCalls) {
        totalCalls_ += handlerCalls_;
        std::ostringstream wrong;
        if (handlerCalls_ != expectedCalls) {
            wrong << handlerCalls_ << " handler calls, expected " << expectedCalls << "; ";
        }
        // The core driver's own agreement check; its message is added to the report when it fails.
        if (const auto inStep = miv::testing::listsInStep(form_); !inStep) {
            wrong << inStep.message() << "; ";
        }
        for (int i = 0; i < 3; ++i) {
            const QListWidget* widget = view_->list(i);
            const ItemList& model = form_.Slowo[i];
            // A list matches when its count, current row and every row's text agree with the
            // model.
            bool same =
                widget->count() == model.count() && widget->currentRow() == model.listIndex();
            for (int row = 0; same && row < model.count(); ++row) {
                same = widget->item(row)->text() == toQString(model.item(row));
            }
            const auto selected = widget->selectedItems();
            // Nothing may be selected when the model has no current row. Otherwise exactly the
            // current item must be the one selected.
            same = same &&
                   (model.listIndex() == -1
                        ? selected.isEmpty()
                        : selected.size() == 1 && selected[0] == widget->item(model.listIndex()));
            if (!same) {
                wrong << "list " << i << " differs from its model; ";
            }
        }
        for (int i = 0; i < 4; ++i) {
            if (view_->button(i)->isEnabled() != form_.Uprawl[i].enabled()) {
                wrong << "button " << i << " enabled state differs; ";
            }
        }
        if (view_->countLabel()->text() != toQString(form_.Ndapis.caption())) {
            wrong << "label differs; ";
        }
        if (view_->textBox()->toPlainText() != toDisplayText(form_.Prowerka[0].text())) {
            wrong << "text box differs; ";
        }
        const QLineEdit* verdict = view_->verdictBox();
        // The verdict box must agree in visibility, text and base colour.
        if (verdict->isVisible() != form_.Prowerka[1].visible() ||
            verdict->text() != toQString(form_.Prowerka[1].text()) ||
            verdict->palette().color(QPalette::Base) != toQColor(*form_.Prowerka[1].backColour())) {
            wrong << "verdict box differs; ";
        }
        if (view_->thumbnail()->picture() != form_.Grafika[0].picture()) {
            wrong << "thumbnail differs; ";
        }
        MIV_Graphika* pictures = form_.pictureWindow();
        // The picture window's visibility and shown picture must match the form's window.
        if (view_->pictureWindow()->isVisible() != pictures->window.shown() ||
            view_->pictureWindow()->displayBox()->picture() != pictures->Graphika[0].picture()) {
            wrong << "picture window differs; ";
        }
        return wrong.str();
    }

    MIV form_;
    std::unique_ptr<MainWindowView> view_;
    int handlerCalls_ = 0;
    int depth_ = 0;
    int totalCalls_ = 0;
};

TEST(WidgetLearner, EveryActionReachesTheFormOnceAndEveryWidgetMirrorsItsModel) {
    // Each seed gets a fresh learner, so runs don't affect one another.
    for (std::uint32_t seed : {11u, 12u, 13u, 14u}) {
        std::mt19937 rng(seed);
        WidgetLearner learner;
        std::vector<std::string> done;
        for (int step = 0; step < 750; ++step) {
            // The entry is appended before act, so act fills it in place.
            done.emplace_back();
            const std::string wrong = learner.act(rng, done.back());
            if (!wrong.empty()) {
                std::ostringstream trail;
                // Only the last eight actions are shown. At step 20 the trail lists entries 13 to
                // 20.
                for (std::size_t i = done.size() > 8 ? done.size() - 8 : 0; i < done.size(); ++i) {
                    trail << "\n  " << done[i];
                }
                FAIL() << "seed " << seed << ", action " << step << ": " << wrong
                       << "\nlast actions:" << trail.str();
            }
        }
        // Over 750 steps, more than 400 counted calls shows the actions mostly reached the form
        // rather than doing nothing.
        EXPECT_GT(learner.totalCalls(), 400) << "seed " << seed;
    }
}

}  // namespace
}  // namespace miv::qt
