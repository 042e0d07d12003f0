#include "views/picture_window_view.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "bindings/bindings.h"
#include "bindings/window_binding.h"
#include "layout_limits.h"
#include "widgets/fixed_window.h"
#include "widgets/picture_view.h"

namespace miv::qt {

PictureWindowView::PictureWindowView(MIV_Graphika& model, PictureStore& pictures)
    : QWidget(nullptr, kToolWindowFlags), model_(model), display_(new PictureView(pictures, this)) {
    display_->setAccessibleName(QStringLiteral("Картина на растението"));
    bindPicture(model.Graphika[kDisplayBox], display_);
    // The designed outer size is the display box plus the frame of the window it was designed on:
    // without that frame the client area is exactly the box, and the window manager's frame goes
    // around it.
    bindWindow(model.window, this, this, 0,
               {layout::kPictureFrameWidth, layout::kPictureFrameHeight});
}

void PictureWindowView::closeEvent(QCloseEvent* event) {
    event->ignore();
    model_.window.closeFromFrame();
}

void PictureWindowView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        model_.window.closeFromFrame();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace miv::qt
