#pragma once

#include <algorithm>

#include "controls/control.h"

namespace miv {

// A horizontal slider with a whole value from 0 to 255. The learner's moves run the handler
// (its Scroll event) once per move; a value set by the program runs nothing.
class Slider : public Control {
  public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 255;

    int value() const { return value_; }
    // Values outside the range are taken to the nearest end.
    void setValue(int value) {
        value = std::clamp(value, kMinimum, kMaximum);
        if (value != value_) {
            value_ = value;
            notify(Change::Kind::Selection);
        }
    }
    void userMoved(int value) {
        setValue(value);
        runClickHandler();
    }

  private:
    int value_ = kMinimum;
};

}  // namespace miv
