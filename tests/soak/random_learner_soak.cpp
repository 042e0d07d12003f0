// A long run of the random learner, for soaking outside the test suite:
//   random_learner_soak [actions per seed] [first seed] [number of seeds]
// A bad argument gives the usage line and status 2; --help gives it and status 0.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "random_learner.h"

namespace {

constexpr const char* kUsage =
    "usage: random_learner_soak [actions per seed (1000000)] [first seed (1)] [number of seeds "
    "(1)]\n"
    "       each a whole number; actions and seeds at least 1\n";

constexpr int kBadArguments = 2;

// The whole text as a decimal number within min..max, or nothing.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t min,
                                         std::uint64_t max) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

struct SoakRun {
    std::size_t actions = 1000000;
    std::uint32_t firstSeed = 1;
    std::uint32_t seeds = 1;
};

// The run the arguments ask for, or nothing when one of them is bad.
std::optional<SoakRun> parseArguments(int argc, char** argv) {
    constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();
    SoakRun run;
    if (argc > 4) {
        return std::nullopt;
    }
    if (argc > 1) {
        const auto actions = wholeNumber(argv[1], 1, std::numeric_limits<std::size_t>::max());
        if (!actions) {
            return std::nullopt;
        }
        run.actions = static_cast<std::size_t>(*actions);
    }
    if (argc > 2) {
        const auto firstSeed = wholeNumber(argv[2], 0, kMaxSeed);
        if (!firstSeed) {
            return std::nullopt;
        }
        run.firstSeed = static_cast<std::uint32_t>(*firstSeed);
    }
    if (argc > 3) {
        // The last seed must be a 32-bit seed too.
        const auto seeds = wholeNumber(argv[3], 1, kMaxSeed - run.firstSeed + 1);
        if (!seeds) {
            return std::nullopt;
        }
        run.seeds = static_cast<std::uint32_t>(*seeds);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
    }
    const std::optional<SoakRun> run = parseArguments(argc, argv);
    if (!run) {
        std::cerr << kUsage;
        return kBadArguments;
    }
    std::size_t total = 0;
    int failures = 0;
    for (const std::string& name : miv::testing::learnerContentNames()) {
        const miv::MIV_danni content = miv::testing::learnerContent(name);
        for (std::uint64_t seed = run->firstSeed; seed < std::uint64_t{run->firstSeed} + run->seeds;
             ++seed) {
            const auto report = miv::testing::runRandomLearner(
                content, static_cast<std::uint32_t>(seed), run->actions);
            total += report.actionsRun;
            if (report.failure) {
                ++failures;
                std::cout << name << ", " << report.describe(static_cast<std::uint32_t>(seed))
                          << "\n";
            }
        }
    }
    std::cout << total << " actions, " << failures << " failures\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
