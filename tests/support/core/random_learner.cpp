/*
 * Checks the main form against a simulated learner who picks random actions among those the form
 * currently offers. A Learner owns one form at a time, rebuilt by restart(), and every handler on
 * it is wrapped so each action's nested handler calls are recorded as chains. Before each press it
 * works out what the press must do, and after each action check() compares the form with those
 * expectations, the appearance store and the handler chains. replay() runs a fixed action list on
 * a fresh Learner, and runRandomLearner() draws actions from a seeded generator, then shrinks a
 * failing list with shrink(), which calls replay() again and again.
 */
#include "random_learner.h"
#include "built_in_set.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "content_fixture.h"
#include "form_driver.h"
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "wrapped_handlers.h"

namespace miv::testing {

namespace {

using Kind = LearnerAction::Kind;

// The chains of handlers that setting a selection in code may start; anything deeper or
// different means a handler ran where it should not.
const std::set<std::vector<std::string>> kAllowedChains = {
    {"Slowo_Click(0)"},
    {"Slowo_Click(0)", "dum_N_Click(0)"},
    {"Slowo_Click(1)"},
    {"Slowo_Click(1)", "dum_N_Click(1)"},
    {"Slowo_Click(2)"},
    {"Slowo_Click(2)", "dum_N_Click(2)"},
    {"Uprawl_Click(0)"},
    {"Uprawl_Click(1)"},
    {"Uprawl_Click(1)", "Slowo_Click(2)"},
    {"Uprawl_Click(1)", "Slowo_Click(2)", "dum_N_Click(2)"},
    {"Uprawl_Click(2)"},
    {"Uprawl_Click(2)", "Slowo_Click(2)"},
    {"Uprawl_Click(2)", "Slowo_Click(2)", "dum_N_Click(2)"},
    {"Uprawl_Click(3)"},
    {"Uprawl_Click(3)", "dum_N_Click(2)"},
    {"Grafika_Click(0)"},
    {"Cwqt_Click"},
    {"Slider1_Scroll(0)"},
    {"Slider1_Scroll(1)"},
    {"Slider1_Scroll(2)"},
    {"Option1_Click(0)"},
    {"Option1_Click(1)"},
    {"Option1_Click(2)"},
    {"List_font_Click(1)"},
    {"mnu_zapis_Click"},
    {"mnu_Otkaz_Click"},
    {"frame close"},
};

// What "Запис" gave the main window last: the look it must keep until the next "Запис".
struct MainLook {
    // Both colours of the lists are read from the left list only, as currentLook() does; the three
    // values line up with store numbers 3, 7 and 11 in the "Запис" check.
    std::optional<ColourValue> formBack, listBack, listInk;
    FontSpec listFont, labelFont;
    // All five parts must match; an unset colour equals only another unset colour.
    bool operator==(const MainLook& other) const {
        return formBack == other.formBack && listBack == other.listBack &&
               listInk == other.listInk && listFont == other.listFont &&
               labelFont == other.labelFont;
    }
};

// Running until the grading press or an explanation press with both sides selected; Graded lasts
// until restart(), since no press moves the state back.
enum class TestState { Running, Explained, Graded };

// Each enabled button goes into the draw this many times, so when all four are enabled button 0 is
// drawn 6 times in 11 and buttons 1 and 3 once each.
constexpr int kPressWeight[4] = {6, 1, 3, 1};

// Drives one form and knows what it must show.
class Learner {
  public:
    // Members are built in declaration order, so miswiring_ already holds its value when host_
    // reads its colourWindow part; restart() then builds the first form.
    Learner(const MIV_danni& content, PlantedFault fault, Miswiring miswiring)
        : content_(content),
          fault_(std::move(fault)),
          miswiring_(std::move(miswiring)),
          host_(tracer(), nullptr, miswiring_.colourWindow) {
        restart();
    }

    // Summed over all restarts of this learner, as restart() leaves the count alone.
    std::size_t testsGraded() const { return testsGraded_; }

    // The actions the form offers now: selections in non-empty lists, enabled buttons, the
    // thumbnail and the picture window's close box.
    LearnerAction choose(std::mt19937& rng) const {
        // These three are always offered, even when nothing else is.
        std::vector<Kind> offered{Kind::ClickThumbnail, Kind::ClosePictureWindow,
                                  Kind::OpenColourWindow};
        // Checked first, so after grading about one draw in twenty starts a new program run,
        // whatever else is open.
        if (state_ == TestState::Graded && rng() % 20 == 0) {
            return {Kind::Restart, 0, 0};
        }
        // MoveSlider appears twice, doubling its share while the colour window is open.
        if (form_->colourWindow() != nullptr) {
            offered.insert(offered.end(),
                           {Kind::MoveSlider, Kind::MoveSlider, Kind::PickTarget, Kind::PickSize,
                            Kind::Save, Kind::Cancel, Kind::CloseColourWindow});
        }
        for (int list = 0; list < 3; ++list) {
            if (form_->Slowo[list].count() > 0) {
                // Relies on SelectLeft, SelectRight and SelectPair following each other in that
                // order, matching lists 0, 1 and 2.
                offered.push_back(static_cast<Kind>(static_cast<int>(Kind::SelectLeft) + list));
                offered.push_back(offered.back());  // selections are what learners do most
            }
        }
        std::vector<int> enabled;
        for (int button = 0; button < 4; ++button) {
            if (form_->Uprawl[button].enabled()) {
                // Forming pairs outweighs taking them back, so that tests reach grading.
                enabled.insert(enabled.end(), kPressWeight[button], button);
            }
        }
        // Press is offered only when some button is enabled, so the draw from `enabled` below
        // never meets an empty pool.
        if (!enabled.empty()) {
            offered.insert(offered.end(), 3, Kind::Press);
        }
        // For example, with the colour window closed, all three lists filled and a button enabled,
        // there are 3 + 6 + 3 = 12 entries, so a press comes up 3 times in 12.
        const Kind kind = offered[rng() % offered.size()];
        // A wide value that apply() reduces modulo the count of the list it hits.
        int value = static_cast<int>(rng() % 1000);
        if (kind == Kind::Press) {
            value = enabled[rng() % enabled.size()];
        } else if (kind == Kind::MoveSlider) {
            value = static_cast<int>(rng() % 256);
        }
        // `extra` picks one of the three sliders and is unused by other kinds.
        return {kind, value, static_cast<int>(rng() % 3)};
    }

    // Applies the action and returns what is wrong afterwards, or the empty text.
    std::string apply(const LearnerAction& action) {
        // Only the chains of this action are judged by check().
        chains_.clear();
        switch (action.kind) {
            case Kind::SelectLeft:
            case Kind::SelectRight:
            case Kind::SelectPair: {
                // The kind's number is the list index, which holds for the first three kinds only.
                ItemList& list = form_->Slowo[static_cast<int>(action.kind)];
                // On an empty list nothing is selected, but the action still goes through check().
                if (list.count() > 0) {
                    list.setListIndex(action.value % list.count());
                }
                break;
            }
            case Kind::Press:
                // The modulo keeps values from shortened or hand-written action lists within the
                // four buttons.
                press(action.value % 4);
                break;
            case Kind::ClickThumbnail:
                form_->Grafika[kThumbnail].click();
                break;
            case Kind::ClosePictureWindow:
                form_->pictureWindow()->window.closeFromFrame();
                break;
            case Kind::Restart:
                restart();
                break;
            case Kind::OpenColourWindow:
                form_->Cwqt.click();  // the host traces a new window's handlers
                // Stays set until restart(), so from now on checkStore() also tests the colour
                // components.
                colourWindowOpened_ = true;
                break;
            default:
                actInColourWindow(action);
                break;
        }
        // Planted after the action and before check(), so a working check must report it on this
        // very action.
        if (fault_) {
            fault_(*form_);
        }
        return check();
    }

  private:
    // The learner's actions in the colour window; none while it is closed.
    void actInColourWindow(const LearnerAction& action) {
        Cwiat* window = form_->colourWindow();
        // choose() offers these kinds only while the window is open, but a shortened list can
        // replay one after the window has closed.
        if (window == nullptr) {
            return;
        }
        switch (action.kind) {
            case Kind::MoveSlider:
                window->Slider1[action.extra % 3].userMoved(action.value % 256);
                break;
            case Kind::PickTarget:
                window->Option1[action.value % 3].userSelect();
                break;
            case Kind::PickSize:
                window->List_font[kFontSizes].setListIndex(action.value %
                                                           window->List_font[kFontSizes].count());
                break;
            case Kind::Save: {
                window->mnu_zapis.click();
                // The new look becomes the baseline that checkStore() holds the main window to
                // until the next "Запис".
                look_ = currentLook();
                const AppearanceStore& store = form_->Cweta;
                // The expected look from the store: colour values of targets 0, 1 and 2, the list
                // font from items 1 and 2 with charset 204, and the label font left at its
                // default.
                const MainLook stored{store.number(3), store.number(7), store.number(11),
                                      FontSpec{store.item(1), leadingNumber(store.item(2)), 204},
                                      FontSpec{}};
                if (!(look_ == stored)) {
                    problem_ = "\"Запис\" did not apply the store; ";
                }
                break;
            }
            case Kind::Cancel:
                window->mnu_Otkaz.click();
                break;
            case Kind::CloseColourWindow:
                window->form.closeFromFrame();
                break;
            default:
                break;
        }
        // Each of these three ways must close the window.
        if (action.kind == Kind::Save || action.kind == Kind::Cancel ||
            action.kind == Kind::CloseColourWindow) {
            if (form_->colourWindow() != nullptr) {
                problem_ += "the colour window is still open after closing; ";
            }
        }
    }

    MainLook currentLook() const {
        return {form_->form.backColour(), form_->Slowo[kLeft].backColour(),
                form_->Slowo[kLeft].foreColour(), form_->Slowo[kLeft].font(), form_->Ndapis.font()};
    }

    // The store: 19 items; once the colour window has opened, every colour target's components
    // are the split of its colour value.
    std::string checkStore() const {
        std::ostringstream wrong;
        const AppearanceStore& store = form_->Cweta;
        if (store.count() != AppearanceStore::kItemCount) {
            wrong << "store has " << store.count() << " items; ";
        }
        if (colourWindowOpened_) {
            for (int t = 0; t < 4; ++t) {
                const Rgb rgb = components(store.number(4 * t + 3));
                if (store.number(4 * t + 4) != rgb.red || store.number(4 * t + 5) != rgb.green ||
                    store.number(4 * t + 6) != rgb.blue) {
                    wrong << "target " << t << " components differ from its colour; ";
                }
            }
        }
        if (!(currentLook() == look_)) {
            wrong << "main window look changed without \"Запис\"; ";
        }
        // While the window is open, the option shown and the three sliders must follow the current
        // target's store entries.
        if (const Cwiat* window = form_->colourWindow()) {
            const int t = window->Tekusht_obekt;
            if (window->Option1.selectedIndex() != t) {
                wrong << "option " << window->Option1.selectedIndex() << " selected, target " << t
                      << "; ";
            }
            for (int k = 0; k < 3; ++k) {
                if (window->Slider1[k].value() != store.number(4 * t + 4 + k)) {
                    wrong << "slider " << k << " differs from the store; ";
                }
            }
        }
        return wrong.str();
    }

    void restart() {
        colourWindowOpened_ = false;
        // Each run gets its own copy of the content, so changes a run makes are gone after
        // restart().
        form_ = std::make_unique<SetForm>(content_);
        form_->setHost(&host_);
        // The miswiring is applied before wrapping, so the handlers that get traced are the
        // miswired ones.
        if (miswiring_.mainWindow) {
            miswiring_.mainWindow(*form_);
        }
        wrapHandlers(*form_, tracer());
        // Handlers are wrapped before loading, so anything the load sets off is recorded too.
        form_->Form_Load();
        // Snapshot of the left and right numbering tables and Nastroiki, in that order, which
        // check() requires to stay unchanged for the whole run.
        tables_ = {form_->dum_N[kLeftNumbering].items(), form_->dum_N[kRightNumbering].items(),
                   form_->Nastroiki.items()};
        state_ = TestState::Running;
        // Whether grading is allowed at the start is taken from the form itself.
        expectGrading_ = form_->Uprawl[kOceni].enabled();
        expectedResult_.clear();
        look_ = currentLook();
    }

    // The handler, recording the chain of handlers it runs in.
    std::function<void()> traced(std::string name, std::function<void()> handler) {
        // stack_ holds the handlers now running, and each entry saves the whole stack, so a press
        // that selects a pair yields {"Uprawl_Click(1)"} and then {"Uprawl_Click(1)",
        // "Slowo_Click(2)"}.
        return [this, name, handler] {
            stack_.push_back(name);
            chains_.push_back(stack_);
            handler();
            stack_.pop_back();
        };
    }

    // Wraps each of the forms' own handlers in traced().
    HandlerWrapper tracer() {
        // The closures capture this learner, so the form and host_ call back into it.
        return [this](const std::string& name, std::function<void()> original) {
            return traced(name, std::move(original));
        };
    }

    // What a press must do to the state, worked out before the form acts.
    void press(int button) {
        // A disabled button leaves every expectation as it was.
        if (!form_->Uprawl[button].enabled()) {
            return;
        }
        // Worked out from the counts before the click: with 7 pairs and 2 right items left, 7 ≥ 6
        // and grading is expected to be enabled afterwards.
        const bool ruleBefore = form_->Slowo[kPairs].count() >= 3 * form_->Slowo[kRight].count();
        expectGrading_ = ruleBefore;
        const bool bothSelected =
            form_->Slowo[kLeft].listIndex() >= 0 && form_->Slowo[kRight].listIndex() >= 0;
        // The caption is worked out from the pairs as they stand before the grading click; a
        // grading press with no pairs leaves the state Running.
        if (button == kOceni && form_->Slowo[kPairs].count() > 0) {
            expectedResult_ = expectedCaption();
            state_ = TestState::Graded;
            ++testsGraded_;
            expectGrading_ = false;
        } else if (button == 3 && state_ == TestState::Running && bothSelected) {
            state_ = TestState::Explained;
        } else if (button == 3 && state_ == TestState::Graded) {
            expectGrading_ = false;
        }
        // "Избрах" forms the selected pair, "Върни" takes the selected pair back.
        const bool pairing = button == kIzbrah || button == kWyrni;
        // "Избрах" adds a pair only when both sides are selected and "Върни" removes one only when
        // a pair is selected; otherwise the count must stay the same.
        int pairsAfter = form_->Slowo[kPairs].count();
        if (button == kIzbrah && bothSelected) {
            ++pairsAfter;
        } else if (button == kWyrni && form_->Slowo[kPairs].listIndex() >= 0) {
            --pairsAfter;
        }
        form_->Uprawl[button].click();
        if (pairing && form_->Slowo[kPairs].count() != pairsAfter) {
            problem_ += "\"" + form_->Uprawl[button].caption() + "\" left " +
                        std::to_string(form_->Slowo[kPairs].count()) + " pairs, not " +
                        std::to_string(pairsAfter) + "; ";
        }
    }

    // The per cent: correct pairs formed (one fewer after an explanation during the test)
    // against the correct combinations, a half to even, never below 0. The explained pair is
    // formed by the press itself, so it is counted here when it is already in the list.
    std::string expectedCaption() const {
        // Only pairs whose left number is at most the smaller side's count can be correct, so with
        // 23/25 content k is 23.
        const int k =
            std::min(form_->content().Danni[kLeft].count(), form_->content().Danni[kRight].count());
        // For example, with k = 8, one correct pair gives 12.5, which rounds to 12; the same pair
        // in an explained test counts 0 and gives 0%.
        int correct = state_ == TestState::Explained ? -1 : 0;
        for (int i = 0; i < form_->Slowo[kPairs].count(); ++i) {
            const int left = leadingInt16(form_->dum_N[kPairLeftNumbers].item(i));
            if (left == leadingInt16(form_->dum_N[kPairRightNumbers].item(i)) && left <= k) {
                ++correct;
            }
        }
        const double percent = roundHalfToEven(std::max(0, correct) * 100.0 / k);
        return "Верни: " + decimalText(static_cast<long>(percent)) + "%";
    }

    std::string check() {
        std::ostringstream wrong;
        // Taking problem_ empties it, so each problem found while acting is reported once.
        wrong << std::exchange(problem_, std::string()) << checkStore();
        if (const auto inStep = listsInStep(*form_); !inStep) {
            wrong << inStep.message() << "; ";
        }
        if (form_->dum_N[kLeftNumbering].items() != tables_[0] ||
            form_->dum_N[kRightNumbering].items() != tables_[1] ||
            form_->Nastroiki.items() != tables_[2]) {
            wrong << "numbering tables or Nastroiki changed; ";
        }
        for (const auto& chain : chains_) {
            if (kAllowedChains.count(chain) == 0) {
                wrong << "handler chain";
                for (const auto& name : chain) {
                    wrong << " > " << name;
                }
                wrong << "; ";
            }
        }
        const bool running = state_ != TestState::Graded;
        // Buttons 0 and 1 stay enabled until grading, button 2 also needs grading to be expected,
        // and button 3 is disabled only in an explained test.
        const bool expected[4] = {running, running, running && expectGrading_,
                                  state_ != TestState::Explained};
        for (int b = 0; b < 4; ++b) {
            if (form_->Uprawl[b].enabled() != expected[b]) {
                wrong << "Uprawl(" << b << ") enabled " << form_->Uprawl[b].enabled() << "; ";
            }
        }
        // After grading a pair must be selected and the verdict box must show ДА with background
        // 65280 when the pair's two numbers match, and НЕ with 255 when they differ.
        if (state_ == TestState::Graded) {
            const int p = form_->Slowo[kPairs].listIndex();
            if (p < 0) {
                wrong << "no pair selected after grading; ";
            } else {
                const bool correct = form_->dum_N[kPairLeftNumbers].item(p) ==
                                     form_->dum_N[kPairRightNumbers].item(p);
                if (form_->Prowerka[kVerdictBox].text() != (correct ? "ДА" : "НЕ") ||
                    form_->Prowerka[kVerdictBox].backColour() != (correct ? 65280 : 255) ||
                    !form_->Prowerka[kVerdictBox].visible()) {
                    wrong << "verdict box shows \"" << form_->Prowerka[kVerdictBox].text()
                          << "\"; ";
                }
            }
            // The caption must equal the figure worked out just before the grading press.
            if (form_->Ndapis.caption() != expectedResult_) {
                wrong << "result \"" << form_->Ndapis.caption() << "\" should be \""
                      << expectedResult_ << "\"; ";
            }
        } else if (form_->Prowerka[kVerdictBox].visible()) {
            wrong << "verdict box visible before grading; ";
        }
        const MIV_Graphika* pictures = form_->pictureWindow();
        // While the picture window is shown, its display box must hold the picture of the current
        // item.
        if (pictures->window.shown() && pictures->Graphika[kDisplayBox].picture() !=
                                            pictures->Graphika[form_->Tekusht_nomer].picture()) {
            wrong << "picture window shows another item; ";
        }
        return wrong.str();
    }

    // Referenced, not copied, so the content must outlive the learner; restart() copies from it.
    const MIV_danni& content_;
    PlantedFault fault_;
    Miswiring miswiring_;
    WrappingHost host_;          // traces each colour window's handlers as it opens
    std::unique_ptr<MIV> form_;  // the form of the current program run
    std::vector<std::vector<std::string>> tables_;
    TestState state_ = TestState::Running;
    // Whether the grading button must be enabled while the test runs.
    bool expectGrading_ = false;
    std::string expectedResult_;
    std::size_t testsGraded_ = 0;
    MainLook look_;
    std::string problem_;  // found while acting, reported by the next check
    bool colourWindowOpened_ = false;
    // The handlers running now, innermost last.
    std::vector<std::string> stack_;
    // Every chain recorded since the last action began.
    std::vector<std::vector<std::string>> chains_;
};

// Drops chunks of actions, halving the chunk size, as long as the rest still fails.
std::vector<LearnerAction> shrink(const MIV_danni& content, std::vector<LearnerAction> actions,
                                  const PlantedFault& fault, const Miswiring& miswiring) {
    // With 10 actions the chunk sizes are 5, 2 and 1; each removal is tested by a full replay from
    // a fresh learner.
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<LearnerAction> shorter = actions;
            shorter.erase(shorter.begin() + start,
                          shorter.begin() + std::min(actions.size(), start + chunk));
            // After a removal start stays put, since the next chunk has moved into that place.
            if (replay(content, shorter, fault, miswiring)) {
                actions = std::move(shorter);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) {
            break;
        }
    }
    return actions;
}

}  // namespace

std::string LearnerAction::describe() const {
    static const std::map<Kind, std::string> names{
        {Kind::SelectLeft, "select left"},
        {Kind::SelectRight, "select right"},
        {Kind::SelectPair, "select pair"},
        {Kind::Press, "press button"},
        {Kind::ClickThumbnail, "click thumbnail"},
        {Kind::ClosePictureWindow, "close picture"},
        {Kind::Restart, "restart program"},
        {Kind::OpenColourWindow, "menu Color"},
        {Kind::MoveSlider, "move slider"},
        {Kind::PickTarget, "pick target"},
        {Kind::PickSize, "pick size"},
        {Kind::Save, "Запис"},
        {Kind::Cancel, "Отказ"},
        {Kind::CloseColourWindow, "close colour window"},
    };
    // For example, a slider move reads "move slider 200 of slider 1"; every kind has a name, so
    // at() always finds it.
    return names.at(kind) + " " + std::to_string(value) +
           (kind == Kind::MoveSlider ? " of slider " + std::to_string(extra) : "");
}

std::optional<LearnerFailure> replay(const MIV_danni& content,
                                     const std::vector<LearnerAction>& actions,
                                     const PlantedFault& fault, const Miswiring& miswiring) {
    // A fresh learner, so the result depends only on the content, the action list, the fault and
    // the miswiring.
    Learner learner(content, fault, miswiring);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::string wrong = learner.apply(actions[i]);
        if (!wrong.empty()) {
            // The index counts from 0 and marks the first action after which a check failed.
            return LearnerFailure{i, std::move(wrong)};
        }
    }
    return std::nullopt;
}

LearnerReport runRandomLearner(const MIV_danni& content, std::uint32_t seed, std::size_t count,
                               const PlantedFault& fault, const Miswiring& miswiring) {
    std::mt19937 rng(seed);
    LearnerReport report;
    Learner learner(content, fault, miswiring);
    std::vector<LearnerAction> done;
    for (; report.actionsRun < count; ++report.actionsRun) {
        done.push_back(learner.choose(rng));
        if (const std::string wrong = learner.apply(done.back()); !wrong.empty()) {
            // The failure reported is the shortened list's own, whose index and message can differ
            // from those of the first failure.
            report.reproducer = shrink(content, done, fault, miswiring);
            report.failure = replay(content, report.reproducer, fault, miswiring);
            // The break skips the loop's increment, so this counts the failing action: a failure
            // on the first action gives 1.
            ++report.actionsRun;
            break;
        }
    }
    // Counted by the original learner, over the actions it ran before any failure.
    report.testsGraded = learner.testsGraded();
    return report;
}

std::string LearnerReport::describe(std::uint32_t seed) const {
    std::ostringstream text;
    text << "seed " << seed << ", " << actionsRun << " actions";
    if (failure) {
        text << ": " << failure->message << "\nshortest reproducer (" << reproducer.size()
             << " actions):";
        for (const auto& action : reproducer) {
            text << "\n  " << action.describe();
        }
    }
    return text.str();
}

std::vector<std::string> learnerContentNames() {
    // Each name is one that learnerContent() handles.
    return {"built-in", "23/25", "25/23", "1/1", "30/30", "blanks"};
}

MIV_danni learnerContent(const std::string& name) {
    if (name == "23/25") {
        return makeContent(23, 25);
    }
    if (name == "25/23") {
        return makeContent(25, 23);
    }
    if (name == "1/1") {
        return makeContent(1, 1);
    }
    if (name == "30/30") {
        return makeContent(30, 30);
    }
    // Left item n pairs with right item n, so the correct pairs are those whose texts differ from
    // others only by blanks or case.
    if (name == "blanks") {
        MIV_danni content = testing::builtInContent();
        content.Danni[kLeft] =
            std::vector<std::string>{"Липа ", "Липа", "Мента  ", "Мента", "мента", " Липа"};
        content.Danni[kRight] =
            std::vector<std::string>{"Tilia", "Tilia ", "Mentha", "Mentha ", "mentha", "Tilia  "};
        return content;
    }
    // "built-in" and any name not listed above give the built-in content.
    return testing::builtInContent();
}

}  // namespace miv::testing
