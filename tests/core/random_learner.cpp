/*
 * Random-action tester for the main form. A Learner owns one MIV form, chooses actions a learner
 * could take, applies them, and then checks the whole form against what it must show. Each
 * control's handler is wrapped so that every click records the chain of handlers it started, and
 * check compares these chains with kAllowedChains. runRandomLearner draws actions from a seeded
 * mt19937 until one leaves something wrong. shrink then drops chunks of the recorded actions for
 * as long as replay, which starts a fresh Learner, still fails; what remains is the reproducer. An
 * optional PlantedFault runs after each action and corrupts the form, so that the checks can be
 * shown to catch it.
 */
#include "random_learner.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "content_fixture.h"
#include "form_driver.h"
#include "test_run/miv.h"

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
};

// Running until a grade; Explained after button 3 is pressed while running with both side lists
// selected; Graded after button 2 is pressed with pairs in the list.
enum class TestState { Running, Explained, Graded };

// How many copies of each enabled button go into the press pool: with all four enabled, button 0
// is picked in 6 of 11 presses.
constexpr int kPressWeight[4] = {6, 1, 3, 1};

// Drives one form and knows what it must show.
class Learner {
  public:
    // content_ is held by reference, so the content must outlive the Learner and every form it
    // builds.
    Learner(const MIV_danni& content, PlantedFault fault)
        : content_(content), fault_(std::move(fault)) {
        restart();
    }

    std::size_t testsGraded() const { return testsGraded_; }

    // The actions the form offers now: selections in non-empty lists, enabled buttons, the
    // thumbnail and the picture window's close box.
    LearnerAction choose(std::mt19937& rng) const {
        std::vector<Kind> offered{Kind::ClickThumbnail, Kind::ClosePictureWindow};
        // After a grade, 1 choice in 20 restarts the program, so one run goes through many tests.
        if (state_ == TestState::Graded && rng() % 20 == 0) {
            return {Kind::Restart, 0, 0};
        }
        for (int list = 0; list < 3; ++list) {
            if (form_->Slowo[list].count() > 0) {
                // The three select kinds follow SelectLeft in list order; each non-empty list adds
                // its kind twice.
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
        if (!enabled.empty()) {
            // Press gets three entries when any button is enabled: with all three lists filled
            // that is 2 + 6 + 3 = 11 entries, so Press has a 3-in-11 chance.
            offered.insert(offered.end(), 3, Kind::Press);
        }
        const Kind kind = offered[rng() % offered.size()];
        // A raw 0..999 value, reduced modulo the list size in apply; a press replaces it with a
        // button drawn from the weighted pool.
        int value = static_cast<int>(rng() % 1000);
        if (kind == Kind::Press) {
            value = enabled[rng() % enabled.size()];
        }
        return {kind, value, 0};
    }

    // Applies the action and returns what is wrong afterwards, or the empty text.
    std::string apply(const LearnerAction& action) {
        // Only the chains started by this action are checked.
        chains_.clear();
        switch (action.kind) {
            case Kind::SelectLeft:
            case Kind::SelectRight:
            case Kind::SelectPair: {
                // The kind is used directly as the Slowo index, which needs SelectLeft,
                // SelectRight and SelectPair to be 0, 1 and 2.
                ItemList& list = form_->Slowo[static_cast<int>(action.kind)];
                if (list.count() > 0) {
                    // Example: value 537 in a 23-item list selects index 8 (537 - 23 * 23 = 8).
                    list.setListIndex(action.value % list.count());
                }
                break;
            }
            case Kind::Press:
                press(action.value % 4);
                break;
            case Kind::ClickThumbnail:
                form_->Grafika[0].click();
                break;
            case Kind::ClosePictureWindow:
                form_->pictureWindow()->window.closeFromFrame();
                break;
            case Kind::Restart:
                restart();
                break;
        }
        if (fault_) {
            // The fault runs after the action and before the check, so the check sees the
            // corruption it makes.
            fault_(*form_);
        }
        return check();
    }

  private:
    void restart() {
        form_ = std::make_unique<MIV>(content_);
        // Wrapping before Form_Load means the clicks it triggers are traced too; after a Restart
        // action they are checked with the rest.
        traceHandlers();
        form_->Form_Load();
        // Snapshot of the numbering tables and Nastroiki; check requires them unchanged until the
        // next restart.
        tables_ = {form_->dum_N[4].items(), form_->dum_N[5].items(), form_->Nastroiki.items()};
        state_ = TestState::Running;
        // Whether grading is expected starts from what the freshly loaded form shows.
        expectGrading_ = form_->Uprawl[2].enabled();
        expectedResult_.clear();
    }

    void traceHandlers() {
        // Pushes the name, records a copy of the open stack as one chain, runs the handler and
        // pops. A click inside a handler therefore yields a chain such as {"Uprawl_Click(1)",
        // "Slowo_Click(2)"}.
        const auto traced = [this](std::string name, std::function<void()> handler) {
            return [this, name, handler] {
                stack_.push_back(name);
                chains_.push_back(stack_);
                handler();
                stack_.pop_back();
            };
        };
        for (int i = 0; i < 3; ++i) {
            form_->Slowo[i].setClickHandler(traced("Slowo_Click(" + std::to_string(i) + ")",
                                                   [this, i] { form_->Slowo_Click(i); }));
        }
        for (int i = 0; i < 7; ++i) {
            form_->dum_N[i].setClickHandler(traced("dum_N_Click(" + std::to_string(i) + ")",
                                                   [this, i] { form_->dum_N_Click(i); }));
        }
        for (int i = 0; i < 4; ++i) {
            form_->Uprawl[i].setClickHandler(traced("Uprawl_Click(" + std::to_string(i) + ")",
                                                    [this, i] { form_->Uprawl_Click(i); }));
        }
        form_->Grafika[0].setClickHandler(
            traced("Grafika_Click(0)", [this] { form_->Grafika_Click(0); }));
    }

    // What a press must do to the state, worked out before the form acts.
    void press(int button) {
        // A disabled button is not clicked and leaves every expectation unchanged.
        if (!form_->Uprawl[button].enabled()) {
            return;
        }
        // Grading should be enabled when the pairs reach three times the right items left, counted
        // before the press. Example: 18 pairs and 5 right items give 18 >= 15, so true.
        const bool ruleBefore = form_->Slowo[2].count() >= 3 * form_->Slowo[1].count();
        expectGrading_ = ruleBefore;
        const bool bothSelected =
            form_->Slowo[0].listIndex() >= 0 && form_->Slowo[1].listIndex() >= 0;
        if (button == 2 && form_->Slowo[2].count() > 0) {
            // The caption is worked out before the click, from the pairs as they stand.
            expectedResult_ = expectedCaption();
            state_ = TestState::Graded;
            ++testsGraded_;
            expectGrading_ = false;
        } else if (button == 3 && state_ == TestState::Running && bothSelected) {
            state_ = TestState::Explained;
        } else if (button == 3 && state_ == TestState::Graded) {
            expectGrading_ = false;
        }
        // Clicked last, so that every expectation reflects the state before the form acts.
        form_->Uprawl[button].click();
    }

    // The per cent: correct pairs formed (one fewer after an explanation during the test)
    // against the correct combinations, a half to even, never below 0. The explained pair is
    // formed by the press itself, so it is counted here when it is already in the list.
    std::string expectedCaption() const {
        // The number of correct combinations, the smaller of the two content lists.
        const int k =
            std::min(form_->content().Danni[0].count(), form_->content().Danni[1].count());
        // Starting at -1 takes the explained pair back off the count.
        int correct = state_ == TestState::Explained ? -1 : 0;
        for (int i = 0; i < form_->Slowo[2].count(); ++i) {
            const int left = leadingInt16(form_->dum_N[2].item(i));
            // A pair is correct when both numbers match and lie within k. Example: k = 23 and 20
            // correct pairs give 86.96, so "Верни: 87%".
            if (left == leadingInt16(form_->dum_N[3].item(i)) && left <= k) {
                ++correct;
            }
        }
        // max keeps an explanation with no correct pairs from going below 0.
        const double percent = roundHalfToEven(std::max(0, correct) * 100.0 / k);
        return "Верни: " + decimalText(static_cast<long>(percent)) + "%";
    }

    std::string check() const {
        std::ostringstream wrong;
        // A failed lists-in-step check adds its own message.
        if (const auto inStep = listsInStep(*form_); !inStep) {
            wrong << inStep.message() << "; ";
        }
        if (form_->dum_N[4].items() != tables_[0] || form_->dum_N[5].items() != tables_[1] ||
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
        // Buttons 0 and 1 are enabled until grading; button 2 only while running with grading
        // expected; button 3 unless explained.
        const bool expected[4] = {running, running, running && expectGrading_,
                                  state_ != TestState::Explained};
        for (int b = 0; b < 4; ++b) {
            if (form_->Uprawl[b].enabled() != expected[b]) {
                wrong << "Uprawl(" << b << ") enabled " << form_->Uprawl[b].enabled() << "; ";
            }
        }
        if (state_ == TestState::Graded) {
            // After grading, the selected pair's verdict box must read "ДА" with back colour 65280
            // when its two numbers match, else "НЕ" with 255, and must be visible.
            const int p = form_->Slowo[2].listIndex();
            if (p < 0) {
                wrong << "no pair selected after grading; ";
            } else {
                const bool correct = form_->dum_N[2].item(p) == form_->dum_N[3].item(p);
                if (form_->Prowerka[1].text() != (correct ? "ДА" : "НЕ") ||
                    form_->Prowerka[1].backColour() != (correct ? 65280 : 255) ||
                    !form_->Prowerka[1].visible()) {
                    wrong << "verdict box shows \"" << form_->Prowerka[1].text() << "\"; ";
                }
            }
            if (form_->Ndapis.caption() != expectedResult_) {
                wrong << "result \"" << form_->Ndapis.caption() << "\" should be \""
                      << expectedResult_ << "\"; ";
            }
        } else if (form_->Prowerka[1].visible()) {
            wrong << "verdict box visible before grading; ";
        }
        const MIV_Graphika* pictures = form_->pictureWindow();
        // An open picture window must show the picture of the current item.
        if (pictures->window.shown() &&
            pictures->Graphika[0].picture() != pictures->Graphika[form_->Tekusht_nomer].picture()) {
            wrong << "picture window shows another item; ";
        }
        return wrong.str();
    }

    const MIV_danni& content_;
    PlantedFault fault_;
    std::unique_ptr<MIV> form_;  // the form of the current program run
    // Three snapshots in the order used by check: dum_N[4], dum_N[5], Nastroiki.
    std::vector<std::vector<std::string>> tables_;
    TestState state_ = TestState::Running;
    bool expectGrading_ = false;
    std::string expectedResult_;
    std::size_t testsGraded_ = 0;
    // The handler names open right now, and the chains recorded for the current action.
    std::vector<std::string> stack_;
    std::vector<std::vector<std::string>> chains_;
};

// Drops chunks of actions, halving the chunk size, as long as the rest still fails.
std::vector<LearnerAction> shrink(const MIV_danni& content, std::vector<LearnerAction> actions,
                                  const PlantedFault& fault) {
    // The chunk size starts at half the length, at least 1: 40 actions try chunks of 20, 10, 5, 2
    // and 1.
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<LearnerAction> shorter = actions;
            // min stops the last chunk from running past the end.
            shorter.erase(shorter.begin() + start,
                          shorter.begin() + std::min(actions.size(), start + chunk));
            // If the shorter list still fails it is kept, and start stays put so the next chunk at
            // the same place is tried; otherwise start moves past the chunk.
            if (replay(content, shorter, fault)) {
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
        {Kind::SelectLeft, "select left"},         {Kind::SelectRight, "select right"},
        {Kind::SelectPair, "select pair"},         {Kind::Press, "press button"},
        {Kind::ClickThumbnail, "click thumbnail"}, {Kind::ClosePictureWindow, "close picture"},
        {Kind::Restart, "restart program"},
    };
    // at throws for a kind missing from the table.
    return names.at(kind) + " " + std::to_string(value);
}

std::optional<LearnerFailure> replay(const MIV_danni& content,
                                     const std::vector<LearnerAction>& actions,
                                     const PlantedFault& fault) {
    // A fresh learner with the same content and fault, so the actions repeat the run from the
    // start with no random draws.
    Learner learner(content, fault);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::string wrong = learner.apply(actions[i]);
        if (!wrong.empty()) {
            // The index of the first action after which something was wrong.
            return LearnerFailure{i, std::move(wrong)};
        }
    }
    return std::nullopt;
}

LearnerReport runRandomLearner(const MIV_danni& content, std::uint32_t seed, std::size_t count,
                               const PlantedFault& fault) {
    std::mt19937 rng(seed);
    LearnerReport report;
    Learner learner(content, fault);
    std::vector<LearnerAction> done;
    for (; report.actionsRun < count; ++report.actionsRun) {
        done.push_back(learner.choose(rng));
        if (const std::string wrong = learner.apply(done.back()); !wrong.empty()) {
            // The failure is taken again from the shrunk list, so its index and message match the
            // reproducer.
            report.reproducer = shrink(content, done, fault);
            report.failure = replay(content, report.reproducer, fault);
            // break skips the loop's increment, so the failing action is counted here.
            ++report.actionsRun;
            break;
        }
    }
    // Counted by the main run's learner, not by the replays.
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
    // These names match learnerContent's branches; "built-in" reaches the default.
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
    if (name == "blanks") {
        // Texts that differ only in spaces and case, so each one must still keep its own content
        // number.
        MIV_danni content = MIV_danni::builtIn();
        content.Danni[0] =
            std::vector<std::string>{"Липа ", "Липа", "Мента  ", "Мента", "мента", " Липа"};
        content.Danni[1] =
            std::vector<std::string>{"Tilia", "Tilia ", "Mentha", "Mentha ", "mentha", "Tilia  "};
        return content;
    }
    // An unknown name gives the built-in set too.
    return MIV_danni::builtIn();
}

}  // namespace miv::testing
