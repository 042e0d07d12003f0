#pragma once

#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "built_in_set.h"
#include "forms/main/miv.h"
#include "views/main_window_view.h"
#include "widgets/picture_store.h"

class QWidget;

namespace miv::qt {

// The main window as the program shows it at start: the form over the built-in content, loaded,
// and its view shown on the test platform with the built-in pictures. A fixture derives from it
// beside ::testing::Test.
struct ShownMainWindow {
    ShownMainWindow();
    ShownMainWindow(const ShownMainWindow&) = delete;
    ShownMainWindow& operator=(const ShownMainWindow&) = delete;

    testing::SetForm form;
    PictureStore pictures;
    std::unique_ptr<MainWindowView> view;
};

// The main window's client area in device-independent pixels: the designed outer width of 11250
// twips (a window manager's frame goes around it) and the designed client height of 7005 twips.
inline constexpr int kDesignedClientWidth = 750;
inline constexpr int kDesignedClientHeight = 467;

// A control of the main window at its designed place and size in device-independent pixels
// (twips / 15), which it keeps at every scale factor.
struct DesignedPlace {
    std::string name;  // the control in the form, as "Uprawl(kIzbrah)"
    QWidget* widget;
    QRect geometry;
};
std::vector<DesignedPlace> designedGeometry(const MainWindowView& view);

}  // namespace miv::qt
