#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "controls/control.h"

namespace miv {

// An option button without caption; its background is the one thing it shows besides its mark.
// It belongs to a group that keeps at most one button selected.
class OptionButton : public Control {
  public:
    bool selected() const { return selected_; }
    // The program selects or clears the button: selecting clears the others of the group; no
    // handler runs.
    void setSelected(bool selected) {
        if (selected && clearOthers_) {
            clearOthers_(*this);
        }
        if (selected != selected_) {
            selected_ = selected;
            notify(Change::Kind::Selection);
        }
    }
    // The learner selects the button (also when it is selected already): the handler runs.
    void userSelect() {
        if (enabled() && visible()) {
            setSelected(true);
            runClickHandler();
        }
    }

  private:
    template <std::size_t>
    friend class OptionGroup;
    std::function<void(const OptionButton&)> clearOthers_;
    bool selected_ = false;
};

// A control array of option buttons forming one group.
template <std::size_t N>
class OptionGroup {
  public:
    OptionGroup() {
        for (OptionButton& button : buttons_) {
            button.clearOthers_ = [this](const OptionButton& chosen) {
                for (OptionButton& other : buttons_) {
                    if (&other != &chosen) {
                        other.setSelected(false);
                    }
                }
            };
        }
    }
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;

    static constexpr std::size_t size() { return N; }
    OptionButton& operator[](std::size_t index) { return buttons_[index]; }
    const OptionButton& operator[](std::size_t index) const { return buttons_[index]; }
    // -1 when no button is selected.
    int selectedIndex() const {
        for (std::size_t i = 0; i < N; ++i) {
            if (buttons_[i].selected()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

  private:
    std::array<OptionButton, N> buttons_;
};

}  // namespace miv
