// The random learner through the real widgets: mouse clicks, key presses and an assistive tool's
// selections and presses on the main window, checking after each one that every widget shows
// what its model holds and that the action reached the form's own handlers exactly once (or not
// at all, where the form must not react).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <random>
#include <sstream>

#include "form_driver.h"
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "qt_printers.h"
#include "shown_main_window.h"
#include "views/colour_window_view.h"
#include "views/main_window_view.h"
#include "views/picture_window_view.h"
#include "widgets/picture_view.h"
#include "widgets/text_view.h"
#include "widgets/units.h"
#include "wrapped_handlers.h"

namespace miv::qt {
namespace {

using miv::testing::Miswiring;

// Drives one shown main window with random widget input and, after each action, compares every
// widget with its model and the counted handler calls with the number the action should cause.
class WidgetLearner {
  public:
    // Over the shown main window, whose handlers (after `miswiring`) are counted, the colour
    // window's as it opens.
    explicit WidgetLearner(const Miswiring& miswiring = {})
        : host_(counter(), view_, miswiring.colourWindow) {
        // The planted miswiring is applied before the wrapping, so the counters wrap the handlers
        // the form is left with.
        if (miswiring.mainWindow) {
            miswiring.mainWindow(form_);
        }
        miv::testing::wrapHandlers(form_, counter());
        // The host is set last, after the main window's handlers are wrapped, so each colour
        // window opened later is counted through host_.
        form_.setHost(&host_);
    }

    // Runs one random action; returns what is wrong afterwards, or the empty text.
    std::string act(std::mt19937& rng, std::string& done) {
        // Reset per action, so check() compares only the calls this action caused.
        handlerCalls_ = 0;
        int expectedCalls = 0;
        // Ten equal cases: 0–3 pick a list row, 4 presses an arrow key, 5–7 press a button, 8 acts
        // on the thumbnail or the picture window, 9 goes to the colour window.
        const int choice = static_cast<int>(rng() % 10);
        if (choice < 4) {  // click a row, or an assistive tool selects it
            const int list = static_cast<int>(rng() % 3);
            QListWidget* widget = view_->list(list);
            if (widget->count() == 0) {
                done = "click in empty list";
                return check(0);
            }
            const int row = static_cast<int>(rng() % widget->count());
            // Worked out before the input: picking the row the model already holds must not reach
            // the form, so it expects 0; any other row expects 1.
            expectedCalls = row != form_.Slowo[list].listIndex() ? 1 : 0;
            // Two times in three by mouse, otherwise through the accessibility table interface.
            if (rng() % 3 != 0) {
                // Scrolled first so the row's visual rectangle lies inside the viewport and the
                // click lands on that row.
                widget->scrollToItem(widget->item(row));
                QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                                  widget->visualItemRect(widget->item(row)).center());
                done = "click row ";
            } else {
                QAccessible::queryAccessibleInterface(widget)->tableInterface()->selectRow(row);
                done = "tool selects row ";
            }
            done += std::to_string(row) + " of list " + std::to_string(list);
        } else if (choice < 5) {  // arrow key in a list
            const int list = static_cast<int>(rng() % 3);
            QListWidget* widget = view_->list(list);
            const bool down = rng() % 2 == 0;
            const int current = form_.Slowo[list].listIndex();
            // With no current row (-1), either key goes to row 0; otherwise one step up or down.
            // For example, current 0 and Up gives -1, which is out of range, so 0 calls are
            // expected.
            const int target = current == -1 ? 0 : current + (down ? 1 : -1);
            // One call only when the list has rows, the target is inside them and it differs from
            // the current row.
            expectedCalls =
                widget->count() > 0 && target >= 0 && target < widget->count() && target != current
                    ? 1
                    : 0;
            // Focus first, so the key event is handled by the list.
            widget->setFocus();
            QTest::keyClick(widget, down ? Qt::Key_Down : Qt::Key_Up);
            done = std::string(down ? "Down" : "Up") + " in list " + std::to_string(list);
        } else if (choice < 8) {  // a button, by mouse or by Space
            const int button = static_cast<int>(rng() % 4);
            QPushButton* widget = view_->button(button);
            // The expectation follows the model's enabled state, not the widget's, so a button the
            // view left enabled against its model shows up as a wrong call count.
            expectedCalls = form_.Uprawl[button].enabled() ? 1 : 0;
            if (rng() % 2 == 0) {
                QTest::mouseClick(widget, Qt::LeftButton);
                done = "click button " + std::to_string(button);
            } else if (widget->isEnabled()) {
                widget->setFocus();
                QTest::keyClick(widget, Qt::Key_Space);
                done = "Space on button " + std::to_string(button);
            } else {
                done = "nothing (disabled button has no focus)";
            }
        } else if (choice < 9) {
            const int way = static_cast<int>(rng() % 3);
            if (way == 0) {
                expectedCalls = 1;
                QTest::mouseClick(view_->thumbnail(), Qt::LeftButton);
                done = "click thumbnail";
            } else if (way == 1) {
                expectedCalls = 1;
                QAccessible::queryAccessibleInterface(view_->thumbnail())
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
                done = "tool presses thumbnail";
            } else {
                // Closing the picture window keeps expectedCalls at 0, so the form must not react
                // to it.
                view_->pictureWindow()->close();
                done = "close picture window";
            }
        } else {
            expectedCalls = actInColourWindow(rng, done);
        }
        QCoreApplication::processEvents();  // a closed colour window's view goes here
        return check(expectedCalls);
    }

    int totalCalls() const { return totalCalls_; }
    int colourWindowsOpened() const { return colourWindowsOpened_; }

  private:
    // Opens the colour window from the menu, or works one of its controls; returns the number of
    // handler calls the action must make.
    int actInColourWindow(std::mt19937& rng, std::string& done) {
        ColourWindowView* window = view_->colourWindow();
        const int choice = static_cast<int>(rng() % 8);
        // With no colour window open, the menu is the only route; otherwise one choice in eight
        // clicks the menu again.
        if (window == nullptr || choice == 0) {
            QMenuBar* menu = view_->menuBar();
            // Read before the click, because the click changes it; only a click that finds no
            // colour window is counted as an opening.
            const bool opening = form_.colourWindow() == nullptr;
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions()[1]).center());
            if (opening) {
                ++colourWindowsOpened_;
            }
            done = "menu Color";
            return 1;
        }
        Cwiat& model = window->model();
        // Choices 1 and 2 press a key on one of the three sliders.
        if (choice <= 2) {
            const int k = static_cast<int>(rng() % 3);
            QSlider* slider = window->slider(k);
            const int before = model.Slider1[k].value();
            const Qt::Key keys[] = {Qt::Key_Right,    Qt::Key_Left, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = keys[rng() % 6];
            slider->setFocus();
            QTest::keyClick(slider, key);
            done = "key " + std::to_string(key) + " on slider " + std::to_string(k);
            // A key that leaves the model value unchanged, for example Right at the maximum or
            // Home at the minimum, must cause no call.
            return model.Slider1[k].value() != before ? 1 : 0;
        }
        if (choice == 3) {
            const int t = static_cast<int>(rng() % 3);
            // An option click always expects one call, even on an option that is already checked;
            // only options 0–2 are clicked, though check compares all four.
            QTest::mouseClick(window->option(t), Qt::LeftButton, {},
                              window->option(t)->rect().center());
            done = "click option " + std::to_string(t);
            return 1;
        }
        if (choice == 4) {
            QListWidget* sizes = window->sizeList();
            const int row = static_cast<int>(rng() % sizes->count());
            sizes->scrollToItem(sizes->item(row));
            // Computed before the click, which moves the model's index.
            const int expected = row != model.List_font[kFontSizes].listIndex() ? 1 : 0;
            QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                              sizes->visualItemRect(sizes->item(row)).center());
            done = "click size row " + std::to_string(row);
            return expected;
        }
        // Closing by the frame expects one call, the form's close handler; the second test clears
        // that handler.
        if (choice == 7) {
            window->close();
            done = "close the colour window";
            return 1;
        }
        // Choices 5 and 6 trigger the colour window's first or second menu action.
        const bool save = choice == 5;
        window->menuBar()->actions()[save ? 0 : 1]->trigger();
        done = save ? "menu Запис" : "menu Отказ";
        return 1;
    }

    // The handler, counted when it comes straight from a widget (nested calls excluded).
    std::function<void()> counted(std::function<void()> handler) {
        // depth_ tracks nesting: the outermost wrapped handler raises it from 0 and is counted,
        // and any wrapped handler it calls sees depth 1 and is not. For example, a click handler
        // that calls another counted handler adds 1, not 2.
        return [this, handler] {
            if (depth_++ == 0) {
                ++handlerCalls_;
            }
            handler();
            --depth_;
        };
    }

    // Wraps each of the forms' own handlers in counted().
    miv::testing::HandlerWrapper counter() {
        // The name is ignored: every wrapped handler is counted the same way.
        return [this](const std::string& /*name*/, std::function<void()> original) {
            return counted(std::move(original));
        };
    }

    std::string checkColourWindow() const {
        std::ostringstream wrong;
        // The const_cast lets this const method call colourWindow() on form_.
        const Cwiat* model = const_cast<MIV&>(form_).colourWindow();
        const ColourWindowView* window = view_->colourWindow();
        // View and form must agree on whether a colour window exists; when they don't, nothing
        // else is compared.
        if ((model == nullptr) != (window == nullptr)) {
            wrong << "colour window view and form differ in existence; ";
            return wrong.str();
        }
        // With neither present there is nothing to compare, so the empty text is returned.
        if (model == nullptr) {
            return wrong.str();
        }
        if (window->isVisible() != model->form.shown()) {
            wrong << "colour window visibility differs; ";
        }
        for (int k = 0; k < 3; ++k) {
            if (window->slider(k)->value() != model->Slider1[k].value() ||
                window->valueLabel(k)->text() != toQString(model->Label_ST[k].caption())) {
                wrong << "slider " << k << " differs; ";
            }
        }
        for (int t = 0; t < 4; ++t) {
            if (window->option(t)->isChecked() != model->Option1[t].selected()) {
                wrong << "option " << t << " differs; ";
            }
        }
        if (window->label(kCodeLabel)->text() != toQString(model->Label_Cv[kCodeLabel].caption())) {
            wrong << "code label differs; ";
        }
        if (window->sizeList()->currentRow() != model->List_font[kFontSizes].listIndex()) {
            wrong << "size list differs; ";
        }
        const QPalette sample = window->sample()->palette();
        if (sample.color(QPalette::Base) != toQColor(*model->Text_Cv[kSample].backColour()) ||
            sample.color(QPalette::Text) != toQColor(*model->Text_Cv[kSample].foreColour()) ||
            window->sample()->font().pointSizeF() != model->Text_Cv[kSample].font().points) {
            wrong << "sample differs; ";
        }
        // The background is compared only when the model sets one.
        if (model->form.backColour() && window->clientArea()->palette().color(QPalette::Window) !=
                                            toQColor(*model->form.backColour())) {
            wrong << "colour window background differs; ";
        }
        return wrong.str();
    }

    std::string check(int expectedCalls) {
        // Added before the comparison, so the total also includes a failing action.
        totalCalls_ += handlerCalls_;
        std::ostringstream wrong;
        if (handlerCalls_ != expectedCalls) {
            wrong << handlerCalls_ << " handler calls, expected " << expectedCalls << "; ";
        }
        // The lists are also checked against each other through the form's own rule in
        // listsInStep.
        if (const auto inStep = miv::testing::listsInStep(form_); !inStep) {
            wrong << inStep.message() << "; ";
        }
        for (int i = 0; i < 3; ++i) {
            const QListWidget* widget = view_->list(i);
            const ItemList& model = form_.Slowo[i];
            // A list matches its model when the row count, the current row, every row's text and
            // the selection all agree.
            bool same =
                widget->count() == model.count() && widget->currentRow() == model.listIndex();
            // Stops at the first row whose text differs.
            for (int row = 0; same && row < model.count(); ++row) {
                same = widget->item(row)->text() == toQString(model.item(row));
            }
            const auto selected = widget->selectedItems();
            // A model index of -1 must mean no selection at all; otherwise exactly one item is
            // selected, the one at that index.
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
        const QPalette labelColours = view_->countLabel()->palette();
        if (view_->countLabel()->text() != toQString(form_.Ndapis.caption()) ||
            labelColours.color(QPalette::Window) != toQColor(*form_.Ndapis.backColour())) {
            wrong << "label differs; ";
        }
        const QPalette listColours = view_->list(kLeft)->palette();
        // The left list's background is compared only when the model sets one; its font size and
        // the client area's background are always compared.
        if ((form_.Slowo[kLeft].backColour() &&
             listColours.color(QPalette::Base) != toQColor(*form_.Slowo[kLeft].backColour())) ||
            view_->list(kLeft)->font().pointSizeF() != form_.Slowo[kLeft].font().points ||
            view_->clientArea()->palette().color(QPalette::Window) !=
                toQColor(*form_.form.backColour())) {
            wrong << "main window colours or font differ; ";
        }
        wrong << checkColourWindow();
        if (view_->textBox()->toPlainText() != toDisplayText(form_.Prowerka[kTextBox].text())) {
            wrong << "text box differs; ";
        }
        const QLineEdit* verdict = view_->verdictBox();
        if (verdict->isVisible() != form_.Prowerka[kVerdictBox].visible() ||
            verdict->text() != toQString(form_.Prowerka[kVerdictBox].text()) ||
            verdict->palette().color(QPalette::Base) !=
                toQColor(*form_.Prowerka[kVerdictBox].backColour())) {
            wrong << "verdict box differs; ";
        }
        if (view_->thumbnail()->picture() != form_.Grafika[kThumbnail].picture()) {
            wrong << "thumbnail differs; ";
        }
        MIV_Graphika* pictures = form_.pictureWindow();
        if (view_->pictureWindow()->isVisible() != pictures->window.shown() ||
            view_->pictureWindow()->displayBox()->picture() !=
                pictures->Graphika[kDisplayBox].picture()) {
            wrong << "picture window differs; ";
        }
        return wrong.str();
    }

    // Declared first: members are initialised in declaration order, so form_ and view_ refer to a
    // constructed shown_, and host_ receives a set view_.
    ShownMainWindow shown_;
    MIV& form_ = shown_.form;
    MainWindowView* view_ = shown_.view.get();
    miv::testing::WrappingHost host_;  // counts each colour window's handlers as it opens
    // Outermost handler calls during the current action only.
    int handlerCalls_ = 0;
    // Nesting depth of the counted wrappers currently running.
    int depth_ = 0;
    // Handler calls summed over every action.
    int totalCalls_ = 0;
    int colourWindowsOpened_ = 0;
};

// A seeded run of `steps` actions: what went wrong first (with the last actions before it), or
// the empty text, and the handler calls and colour windows it made.
struct WidgetLearnerRun {
    std::string failure;
    int totalCalls = 0;
    int colourWindowsOpened = 0;
};
WidgetLearnerRun runWidgetLearner(std::uint32_t seed, int steps, const Miswiring& miswiring = {}) {
    std::mt19937 rng(seed);
    WidgetLearner learner(miswiring);
    WidgetLearnerRun run;
    std::vector<std::string> done;
    // The run stops at the first action that reports something wrong.
    for (int step = 0; step < steps && run.failure.empty(); ++step) {
        // An empty slot is added first so that act() writes its description straight into it.
        done.emplace_back();
        const std::string wrong = learner.act(rng, done.back());
        if (!wrong.empty()) {
            std::ostringstream trail;
            // Shows at most the last eight actions; with 20 done, the trail starts at index 12.
            for (std::size_t i = done.size() > 8 ? done.size() - 8 : 0; i < done.size(); ++i) {
                trail << "\n  " << done[i];
            }
            run.failure = "seed " + std::to_string(seed) + ", action " + std::to_string(step) +
                          ": " + wrong + "\nlast actions:" + trail.str();
        }
    }
    run.totalCalls = learner.totalCalls();
    run.colourWindowsOpened = learner.colourWindowsOpened();
    return run;
}

TEST(WidgetLearner, EveryActionReachesTheFormOnceAndEveryWidgetMirrorsItsModel) {
    // Four seeds of 750 actions each; the lower bounds show that actions really reached the
    // handlers and opened the colour window more than three times.
    for (std::uint32_t seed : {11u, 12u, 13u, 14u}) {
        const WidgetLearnerRun run = runWidgetLearner(seed, 750);
        // ASSERT stops at the first failing seed, whose text carries the trail.
        ASSERT_EQ(run.failure, "");
        EXPECT_GT(run.totalCalls, 400) << "seed " << seed;
        EXPECT_GT(run.colourWindowsOpened, 3) << "seed " << seed;
    }
}

// The learner counts the calls of the forms' own handlers, so a control the form left without its
// handler is noticed, in the main window and in the colour window.
TEST(WidgetLearnerChecks, AControlLeftWithoutItsHandlerIsFound) {
    // Each entry pairs a description with a miswiring of the main window, of the colour window, or
    // of neither.
    const struct {
        const char* what;
        Miswiring miswiring;
    } miswirings[] = {
        {"\"Върни\" unbound", {[](MIV& form) { form.Uprawl[kWyrni].setClickHandler({}); }, {}}},
        {"colour window's close box unbound",
         {{}, [](Cwiat& window) { window.form.setFrameCloseHandler({}); }}},
    };
    for (const auto& planted : miswirings) {
        // Seed 11 and 750 steps, as in the first seed of the test above; the failure must include
        // a step that expected one call and got none.
        const WidgetLearnerRun run = runWidgetLearner(11, 750, planted.miswiring);
        EXPECT_NE(run.failure.find("0 handler calls, expected 1"), std::string::npos)
            << planted.what << ": " << run.failure;
    }
}

}  // namespace
}  // namespace miv::qt
