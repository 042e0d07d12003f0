/*
 * Runs the random learner over every named content set with fixed seeds, expecting no failure and
 * at least five graded tests per seed. Two further tests plant either faults or miswired handlers.
 * Each must be caught with its expected message and shrunk to at most ten actions.
 */
#include <gtest/gtest.h>

#include "forms/colour/appearance_store.h"
#include "forms/colour/cwiat.h"
#include "forms/main/miv.h"
#include "random_learner.h"

namespace miv::testing {
namespace {

// A fixed set of seeds over every content set: 6 contents x 6 seeds x 6000 actions = 216,000
// actions per run, each followed by the full set of checks.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 42, 2024, 65537};
// Each seed runs this many actions on a single learner, with restarts inside the run.
constexpr std::size_t kActionsPerSeed = 6000;

class RandomLearner : public ::testing::TestWithParam<std::string> {};

TEST_P(RandomLearner, NoSequenceOfActionsBreaksTheForm) {
    const MIV_danni content = learnerContent(GetParam());
    for (std::uint32_t seed : kSeeds) {
        const LearnerReport report = runRandomLearner(content, seed, kActionsPerSeed);
        EXPECT_FALSE(report.failure.has_value()) << GetParam() << ", " << report.describe(seed);
        // Ensures the runs reach grading, so the grading checks actually run.
        EXPECT_GE(report.testsGraded, 5u) << GetParam() << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, RandomLearner, ::testing::ValuesIn(learnerContentNames()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param) {
                                 // Test parameter names may hold only letters, digits and
                                 // underscores: "23/25" becomes "23_25".
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// The checks notice a broken form, and the reproducer shrinks to the few actions that matter.
TEST(RandomLearnerChecks, APlantedFaultIsFoundAndShrunk) {
    const MIV_danni content = learnerContent("built-in");
    // Each fault runs after every action but acts only when its condition holds, such as exactly
    // three pairs.
    const struct {
        const char* what;
        PlantedFault fault;
        const char* expectedMessage;
    } faults[] = {
        {"pair line edited",
         [](MIV& form) {
             if (form.Slowo[kPairs].count() >= 2) {
                 form.Slowo[kPairs].setItem(1, "?");
             }
         },
         "pair line 1"},
        {"left number lost",
         [](MIV& form) {
             if (form.Slowo[kPairs].count() == 3) {
                 form.dum_N[kPairLeftNumbers].setItem(2, "0");
             }
         },
         "side 0"},
        {"grading enabled too early",
         [](MIV& form) {
             if (form.Slowo[kPairs].count() == 1) {
                 form.Uprawl[kOceni].setEnabled(true);
             }
         },
         "Uprawl(2)"},
        {"store component out of step",
         [](MIV& form) {
             if (form.colourWindow() != nullptr) {
                 form.Cweta.replaceItem(
                     AppearanceStore::componentPosition(AppearanceStore::kTextBack, kGreen), "7");
             }
         },
         "target 1 components"},
        {"main window recoloured without saving",
         [](MIV& form) {
             if (form.colourWindow() != nullptr) {
                 form.form.setBackColour(1);
             }
         },
         "look changed"},
    };
    for (const auto& planted : faults) {
        // One fixed seed and 5000 actions for every fault.
        const LearnerReport report = runRandomLearner(content, 7, 5000, planted.fault);
        ASSERT_TRUE(report.failure.has_value()) << planted.what;
        EXPECT_NE(report.failure->message.find(planted.expectedMessage), std::string::npos)
            << planted.what << ": " << report.describe(7);
        EXPECT_LE(report.reproducer.size(), 10u) << planted.what << ": " << report.describe(7);
        // After the one-action shrinking pass, any failure before the last action would have let
        // the trailing actions be dropped, so the failure falls on the last action.
        EXPECT_EQ(report.failure->actionIndex + 1, report.reproducer.size());
    }
}

// The learner runs the forms' own handlers, wrapped: a control bound to the wrong handler, or to
// none, in either window, is found, as it would be in the forms' wiring itself.
TEST(RandomLearnerChecks, AMiswiredHandlerIsFoundAndShrunk) {
    const MIV_danni content = learnerContent("built-in");
    const struct {
        const char* what;
        Miswiring miswiring;
        const char* expectedMessage;
    } miswirings[] = {
        {"\"Върни\" grades",
         {[](MIV& form) {
              // The "Върни" button runs the grading handler, so grading happens where it must not.
              form.Uprawl[kWyrni].setClickHandler(form.Uprawl[kOceni].clickHandler());
          },
          {}},
         "verdict box visible before grading"},
        {"\"Върни\" unbound",
         {[](MIV& form) { form.Uprawl[kWyrni].setClickHandler({}); }, {}},
         "\"Върни\" left"},
        {"the pair list runs the left list's handler",
         {[](MIV& form) { form.Slowo[kPairs].setClickHandler(form.Slowo[kLeft].clickHandler()); },
          {}},
         "handler chain"},
        {"\"Запис\" cancels",
         {{},
          [](Cwiat& window) { window.mnu_zapis.setClickHandler(window.mnu_Otkaz.clickHandler()); }},
         "did not apply the store"},
        {"the close box unbound",
         {{}, [](Cwiat& window) { window.form.setFrameCloseHandler({}); }},
         "still open after closing"},
        {"the green slider runs the red one's handler",
         {{},
          [](Cwiat& window) {
              window.Slider1[kGreen].setClickHandler(window.Slider1[kRed].clickHandler());
          }},
         "slider 1 differs from the store"},
    };
    for (const auto& planted : miswirings) {
        // No fault is planted here; only the wiring changes.
        const LearnerReport report = runRandomLearner(content, 7, 5000, {}, planted.miswiring);
        ASSERT_TRUE(report.failure.has_value()) << planted.what;
        EXPECT_NE(report.failure->message.find(planted.expectedMessage), std::string::npos)
            << planted.what << ": " << report.describe(7);
        EXPECT_LE(report.reproducer.size(), 10u) << planted.what << ": " << report.describe(7);
    }
}

}  // namespace
}  // namespace miv::testing
