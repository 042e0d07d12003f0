#pragma once

#include <string>
#include <utility>

#include "controls/control.h"

namespace miv {

// A command button: caption and a click that reaches the handler only while it is enabled.
class CommandButton : public Control {
  public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { update(caption_, std::move(caption)); }
    void click() {
        if (enabled() && visible()) {
            runClickHandler();
        }
    }

  private:
    std::string caption_;
};

class Label : public Control {
  public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { update(caption_, std::move(caption)); }
    // What assistive tools are told of the label beside its tooltip; never drawn.
    const std::string& description() const { return description_; }
    void setDescription(std::string description) { update(description_, std::move(description)); }

  private:
    std::string caption_;
    std::string description_;
};

class TextBox : public Control {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { update(text_, std::move(text)); }
    bool verticalScrollBar = false;
    bool readOnly = false;

  private:
    std::string text_;
};

// Identifies a built-in picture; 0 is no picture.
using PictureId = int;

// Shows its picture unscaled from its top-left corner, cut off at its edges; never resizes to it.
class PictureBox : public Control {
  public:
    PictureId picture() const { return picture_; }
    void setPicture(PictureId picture) { update(picture_, picture); }
    void click() {
        if (enabled() && visible()) {
            runClickHandler();
        }
    }

  private:
    PictureId picture_ = 0;
};

// A plain command of a menu bar.
class MenuCommand : public Control {
  public:
    explicit MenuCommand(std::string caption = {}) : caption_(std::move(caption)) {}
    const std::string& caption() const { return caption_; }
    void click() {
        if (enabled()) {
            runClickHandler();
        }
    }

  private:
    std::string caption_;
};

}  // namespace miv
