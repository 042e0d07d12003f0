#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/miv_danni.h"
#include "wrapped_handlers.h"

namespace miv {
class MIV;
}

namespace miv::testing {

// A fault planted after every action, to prove that the checks notice a broken form.
using PlantedFault = std::function<void(MIV&)>;

// One thing a learner can do. `value` picks the entry or the button; positions are taken modulo
// the list's count when the action runs, so that any shortened action list still replays.
struct LearnerAction {
    enum class Kind {
        SelectLeft,
        SelectRight,
        SelectPair,
        Press,
        ClickThumbnail,
        ClosePictureWindow,
        Restart,  // ends the program and starts it again
        OpenColourWindow,
        MoveSlider,  // slider `extra` to `value`
        PickTarget,
        PickSize,
        Save,
        Cancel,
        CloseColourWindow,
    };
    Kind kind;
    int value = 0;
    int extra = 0;
    std::string describe() const;
};

// Where a run went wrong: the action that broke an invariant and what was wrong.
struct LearnerFailure {
    std::size_t actionIndex;
    std::string message;
};

// Runs actions on a fresh main form over `content` and checks every invariant after each one.
// The learner runs the forms' own handlers, wrapped to record which ran; `miswiring` breaks that
// wiring first.
std::optional<LearnerFailure> replay(const MIV_danni& content,
                                     const std::vector<LearnerAction>& actions,
                                     const PlantedFault& fault = {},
                                     const Miswiring& miswiring = {});

// A seeded run of `count` random actions, chosen among those the form offers at each step. On a
// failure it returns the shortest action list found that still fails, and its failure.
struct LearnerReport {
    std::size_t actionsRun = 0;
    std::size_t testsGraded = 0;
    std::vector<LearnerAction> reproducer;
    std::optional<LearnerFailure> failure;
    std::string describe(std::uint32_t seed) const;
};
LearnerReport runRandomLearner(const MIV_danni& content, std::uint32_t seed, std::size_t count,
                               const PlantedFault& fault = {}, const Miswiring& miswiring = {});

// The content sets the learner runs on, by name: "built-in", "23/25", "25/23", "1/1", "30/30",
// "blanks" (texts that differ only by trailing blanks or letter case).
MIV_danni learnerContent(const std::string& name);
std::vector<std::string> learnerContentNames();

}  // namespace miv::testing
