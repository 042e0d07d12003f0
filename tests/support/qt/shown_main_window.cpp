/*
 * Builds the started main window, and lists each main-window control with its designed rectangle.
 * designedGeometry pairs a name, the view's widget and a QRect in device-independent pixels (twips
 * / 15) for tests to compare.
 */
#include "shown_main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "widgets/picture_view.h"
#include "widgets/text_view.h"

namespace miv::qt {

ShownMainWindow::ShownMainWindow() {
    // Form_Load runs before the view is made, so the view is built over the loaded form.
    form.Form_Load();
    view = std::make_unique<MainWindowView>(form, pictures);
    view->show();
}

std::vector<DesignedPlace> designedGeometry(const MainWindowView& view) {
    return {
        {"Slowo(kLeft)", view.list(kLeft), QRect(8, 32, 236, 137)},
        {"Slowo(kRight)", view.list(kRight), QRect(251, 32, 372, 137)},
        {"Slowo(kPairs)", view.list(kPairs), QRect(56, 176, 625, 99)},
        {"Uprawl(kIzbrah)", view.button(kIzbrah), QRect(80, 280, 81, 25)},
        {"Uprawl(kWyrni)", view.button(kWyrni), QRect(312, 280, 81, 25)},
        {"Uprawl(kOceni)", view.button(kOceni), QRect(560, 280, 81, 25)},
        {"Uprawl(kObqsni)", view.button(kObqsni), QRect(648, 3, 81, 25)},
        {"Ndapis", view.countLabel(), QRect(296, 0, 97, 25)},
        {"Prowerka(kTextBox)", view.textBox(), QRect(120, 312, 609, 137)},
        {"Prowerka(kVerdictBox)", view.verdictBox(), QRect(696, 208, 33, 33)},
        {"Grafika(kThumbnail)", view.thumbnail(), QRect(8, 312, 105, 89)},
    };
}

}  // namespace miv::qt
