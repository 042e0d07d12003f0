#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "shared/colour.h"
#include "shared/geometry.h"

namespace miv {

// What changed in a control model, for the one observer that mirrors it (the Qt layer).
struct Change {
    enum class Kind {
        Appearance,  // geometry, colours, font, caption, text, tooltip, visible, enabled, picture
        Inserted,    // list entry added at position
        Removed,     // list entry removed at position
        Replaced,    // list entry text replaced at position
        Cleared,     // list emptied
        Selection,   // list selection or slider value or option changed
        Shown,       // window shown or brought forward
        Hidden,      // window hidden
    };
    Kind kind = Kind::Appearance;
    int position = -1;
};

// The design data every control has, and the single observer it notifies. Controls are owned by
// their form and never copied: handlers and the observer hold references into the form.
class Control {
  public:
    using Observer = std::function<void(const Change&)>;

    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& rect) { update(geometry_, rect); }
    void setLeft(int left) { update(geometry_.left, left); }
    void setWidth(int width) { update(geometry_.width, width); }
    void setHeight(int height) { update(geometry_.height, height); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { update(visible_, visible); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { update(enabled_, enabled); }

    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string tooltip) { update(tooltip_, std::move(tooltip)); }

    // Unset colours are the platform's defaults.
    const std::optional<ColourValue>& backColour() const { return backColour_; }
    void setBackColour(ColourValue colour) { update(backColour_, std::optional(colour)); }
    const std::optional<ColourValue>& foreColour() const { return foreColour_; }
    void setForeColour(ColourValue colour) { update(foreColour_, std::optional(colour)); }

    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font) { update(font_, font); }
    void setFontName(std::string name) { update(font_.name, std::move(name)); }
    void setFontSize(double points) { update(font_.points, points); }

    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    // The handler a click (or the learner's selection or move) runs; empty when none is bound.
    const std::function<void()>& clickHandler() const { return clickHandler_; }

  protected:
    void notify(Change::Kind kind, int position = -1) {
        if (observer_) {
            observer_(Change{kind, position});
        }
    }
    void runClickHandler() {
        if (clickHandler_) {
            clickHandler_();
        }
    }
    template <typename T, typename V>
    void update(T& field, V&& value) {
        if (!(field == value)) {
            field = std::forward<V>(value);
            notify(Change::Kind::Appearance);
        }
    }

  private:
    Observer observer_;
    std::function<void()> clickHandler_;
    Rect geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tooltip_;
    std::optional<ColourValue> backColour_;
    std::optional<ColourValue> foreColour_;
    FontSpec font_;
};

}  // namespace miv
