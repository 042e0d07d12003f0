#pragma once

#include <string>
#include <vector>

#include "shared/numbers.h"

namespace miv {

// One chosen pair as grading judged it: its item numbers, its texts and its verdict.
struct GradedPair {
    int16 left = 0;
    int16 right = 0;
    std::string leftText;
    std::string rightText;
    bool correct = false;
};

// What a press of "Оцени" showed the learner, told to whoever keeps a record of it.
struct Grading {
    int16 percent = 0;              // the per cent shown, "Верни: N%"
    int right = 0;                  // chosen pairs that are correct combinations
    int wrong = 0;                  // chosen pairs that are not
    int unformed = 0;               // correct combinations whose left item was never paired
    std::vector<GradedPair> pairs;  // in the order of the chosen pairs' list
};

// Told after every grading. The form writes nothing itself: a program that keeps results sets
// one, and without one the form behaves exactly as before.
class GradingObserver {
  public:
    virtual ~GradingObserver() = default;
    virtual void testGraded(const Grading& grading) = 0;
};

}  // namespace miv
