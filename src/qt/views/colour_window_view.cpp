/*
 * Builds the on-screen colour and font window for a Cwiat form. The constructor sets the form's
 * font, adds the two menu commands, creates every control in the client area and binds each to its
 * model counterpart, fixes the tab order, and binds the window itself last. Each widget is
 * parented to the client area, so Qt deletes it with the window; the view keeps raw pointers only.
 * Closing through the frame and a bare Escape both go to the form: the frame's close is ignored
 * and handed to the form, and Escape clicks "Отказ".
 */
#include "views/colour_window_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>

#include "bindings/bindings.h"
#include "bindings/window_binding.h"
#include "forms/colour/appearance_store.h"
#include "widgets/picture_view.h"
#include "widgets/units.h"

namespace miv::qt {

ColourWindowView::ColourWindowView(Cwiat& model, PictureStore& pictures)
    : MenuWindow(nullptr), model_(model), pictures_(pictures) {
    setFont(toQFont(model_.form.font()));
    buildMenu();
    buildControls();
    setTabOrder();
    // Runs last, once every control exists and the menu bar is filled, so the menu height it is
    // given is the final one.
    bindWindow(model_.form, this, clientArea(), menuHeight());
}

void ColourWindowView::buildMenu() {
    for (MenuCommand* command : {&model_.mnu_zapis, &model_.mnu_Otkaz}) {
        // The action is added without text; what it shows is left to bindMenu.
        bindMenu(*command, menuBar()->addAction(QString()));
    }
}

void ColourWindowView::buildControls() {
    QWidget* client = clientArea();
    swatch_ = new PictureView(pictures_, client);
    swatch_->setAccessibleName(QStringLiteral("Получен цвят"));
    bindPicture(model_.picColor, swatch_);

    // One label for each of the nine entries of labels_, bound to Label_Cv at the same index.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(client);
        bindLabel(model_.Label_Cv[i], labels_[i]);
    }
    const std::array<const char*, 3> sliderNames{"Червена съставка", "Зелена съставка",
                                                 "Синя съставка"};
    // Names, sliders and value labels are matched to Slider1[k] and Label_ST[k] by the same index
    // k.
    for (std::size_t k = 0; k < sliders_.size(); ++k) {
        sliders_[k] = new QSlider(client);
        sliders_[k]->setAccessibleName(QString::fromUtf8(sliderNames[k]));
        bindSlider(model_.Slider1[k], sliders_[k]);
        // Named by its value, as the code label is by its text; the tooltip says what it counts.
        valueLabels_[k] = new QLabel(client);
        bindLabel(model_.Label_ST[k], valueLabels_[k]);
    }
    const std::array<const char*, 4> targets{"Цвят на формата", "Фон на текста", "Цвят на текста",
                                             "Цвят на бутоните"};
    // The four target names follow Option1 by index.
    for (std::size_t t = 0; t < options_.size(); ++t) {
        options_[t] = new QRadioButton(client);
        options_[t]->setAccessibleName(QString::fromUtf8(targets[t]));
        bindOption(model_.Option1[t], options_[t]);
    }

    sizeList_ = new QListWidget(client);
    sizeList_->setAccessibleName(QStringLiteral("Размер на шрифта"));
    bindList(model_.List_font[kFontSizes], sizeList_);

    sample_ = new QLineEdit(client);
    sample_->setAccessibleName(QStringLiteral("Образец на шрифта и цветовете"));
    bindTextBox(model_.Text_Cv[kSample], sample_);
    sample_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ColourWindowView::setTabOrder() {
    const std::array<QWidget*, 9> order{swatch_,
                                        sliders_[kRed],
                                        sliders_[kGreen],
                                        sliders_[kBlue],
                                        sizeList_,
                                        sample_,
                                        options_[AppearanceStore::kFormBack],
                                        options_[AppearanceStore::kTextBack],
                                        options_[AppearanceStore::kTextInk]};
    // Links neighbours pairwise: nine widgets give eight calls, from the swatch through the three
    // sliders, the size list and the sample to the third option.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

void ColourWindowView::closeEvent(QCloseEvent* event) {
    // Ignored so Qt does not close the window itself; the form decides through closeFromFrame, and
    // the view goes when the form does.
    event->ignore();
    model_.form.closeFromFrame();
}

void ColourWindowView::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape; with any modifier the key goes on to MenuWindow.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        model_.mnu_Otkaz.click();
        return;
    }
    MenuWindow::keyPressEvent(event);
}

}  // namespace miv::qt
