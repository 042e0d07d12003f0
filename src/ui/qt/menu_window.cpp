/*
 * Places a menu bar above a client widget; on each resize, the bar spans the width and the client
 * moves below it, or to the top when the bar is native.
 */
#include "ui/qt/menu_window.h"

#include <QMenuBar>

namespace miv::qt {

MenuWindow::MenuWindow(QWidget* parent)
    : QWidget(parent), menuBar_(new QMenuBar(this)), client_(new QWidget(this)) {}

int MenuWindow::menuHeight() const {
    return menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
}

void MenuWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    menuBar_->setGeometry(0, 0, width(), menuHeight());
    client_->move(0, menuHeight());
}

}  // namespace miv::qt
