#pragma once

#include <functional>
#include <string>
#include <utility>

#include "controls/control.h"

namespace miv {

// A top-level window: caption, outer and client size in twips, background, shown or hidden.
// The geometry's width and height are the outer (frame) size once the program sets them; the
// designed client size stays in clientWidth/clientHeight.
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
    // The outer size, set by the program; 0 until set, and then the client size rules.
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
