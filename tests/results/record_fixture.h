// SPDX-License-Identifier: GPL-3.0-or-later
// A sound record for the tests: PAIRS pairs, every other one right (the first, the third, ...),
// texts as long as a list row shows (about 30 letters, two bytes each in Cyrillic).
#pragma once

#include <string>

#include "record.h"

namespace miv::results::testing {

inline Record sampleRecord(const std::string& learner, int percent, int pairs) {
    Record record;
    record.learner = learner;
    record.testTitle = "MIV по Биология - дървета в България";
    record.testFile = "trees.miv";
    record.testSha256 = std::string(64, 'a');
    record.started = "2026-12-14T08:05:03+02:00";
    record.ended = "2026-12-14T08:25:41+02:00";
    record.finished = true;
    record.gradings = {{"2026-12-14T08:20:00+02:00", percent}};
    for (int i = 0; i < pairs; ++i) {
        const bool right = i % 2 == 0;
        record.pairs.push_back({"Обикновен жълт кантарион " + std::to_string(i),
                                "Hypericum perforatum var. " + std::to_string(i), right});
        ++(right ? record.right : record.wrong);
    }
    return record;
}

}  // namespace miv::results::testing
