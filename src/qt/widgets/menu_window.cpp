/*
 * Keeps the menu bar across the top of the window and the client area just below it on every
 * resize. The client area is only moved there, never sized here. menuHeight is zero when the menu
 * bar is native.
 */
#include "widgets/menu_window.h"

#include <QMenuBar>

#include "widgets/fixed_window.h"

namespace miv::qt {

MenuWindow::MenuWindow(QWidget* parent)
    : QWidget(parent, kFormWindowFlags), menuBar_(new QMenuBar(this)), client_(new QWidget(this)) {}

int MenuWindow::menuHeight() const {
    return menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
}

void MenuWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int height = menuHeight();
    menuBar_->setGeometry(0, 0, width(), height);
    client_->move(0, height);
}

}  // namespace miv::qt
