#pragma once

#include <functional>
#include <string>
#include <utility>

#include "controls/control.h"

namespace miv {

// A top-level window: caption, client and outer size in twips, background, shown or hidden.
// The geometry every control has is not used for a window. Width and height are sized each on its
// own: while the outer size of a dimension is 0, the client area has the designed client size in
// it; once the program sets it above 0, the client area with the menu bar above it has that size.
// A window manager's frame goes around the outer size.
class Window : public Control {
  public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { update(caption_, std::move(caption)); }

    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height) {
        update(clientWidth_, width);
        update(clientHeight_, height);
    }
    // The outer size (client area and menu bar), set by the program; 0 (not set) leaves the
    // client size.
    int outerWidth() const { return outerWidth_; }
    int outerHeight() const { return outerHeight_; }
    void setOuterWidth(int width) { update(outerWidth_, width); }
    void setOuterHeight(int height) { update(outerHeight_, height); }

    bool shown() const { return shown_; }
    // Shows the window modeless, or brings it forward when it is already shown.
    void show() {
        shown_ = true;
        notify(Change::Kind::Shown);
    }
    void hide() {
        if (shown_) {
            shown_ = false;
            notify(Change::Kind::Hidden);
        }
    }

    // Runs when the learner closes the window through its frame.
    void setFrameCloseHandler(std::function<void()> handler) { frameClose_ = std::move(handler); }
    // Empty when none is bound: the frame's close box then only hides the window.
    const std::function<void()>& frameCloseHandler() const { return frameClose_; }
    void closeFromFrame() {
        if (frameClose_) {
            frameClose_();
        } else {
            hide();
        }
    }

  private:
    std::string caption_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
    bool shown_ = false;
    std::function<void()> frameClose_;
};

}  // namespace miv
