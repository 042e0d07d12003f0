// A long run of the random learner, for soaking outside the test suite:
//   random_learner_soak [actions per seed] [first seed] [number of seeds]
#include <cstdlib>
#include <iostream>
#include <string>

#include "random_learner.h"

int main(int argc, char** argv) {
    const std::size_t actions = argc > 1 ? std::stoul(argv[1]) : 1000000;
    const std::uint32_t firstSeed = argc > 2 ? static_cast<std::uint32_t>(std::stoul(argv[2])) : 1;
    const std::uint32_t seeds = argc > 3 ? static_cast<std::uint32_t>(std::stoul(argv[3])) : 1;
    std::size_t total = 0;
    int failures = 0;
    for (const std::string& name : miv::testing::learnerContentNames()) {
        const miv::MIV_danni content = miv::testing::learnerContent(name);
        for (std::uint32_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            const auto report = miv::testing::runRandomLearner(content, seed, actions);
            total += report.actionsRun;
            if (report.failure) {
                ++failures;
                std::cout << name << ", " << report.describe(seed) << "\n";
            }
        }
    }
    std::cout << total << " actions, " << failures << " failures\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
