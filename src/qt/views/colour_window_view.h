#pragma once

#include <array>

#include "forms/colour/cwiat.h"
#include "widgets/menu_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;

namespace miv::qt {

class PictureStore;
class PictureView;

// The colour and font window on screen: modeless, without an owner window, every control of the
// form at its design place. It lives exactly as long as its form: the main window's view creates
// it when the form opens and destroys it just before the closed form is destroyed. The hidden
// font-name list has no widget: the program alone fills and selects it.
class ColourWindowView : public MenuWindow {
    Q_OBJECT
  public:
    ColourWindowView(Cwiat& model, PictureStore& pictures);

    Cwiat& model() { return model_; }
    PictureView* swatch() const { return swatch_; }
    QLabel* label(int index) const { return labels_[index]; }  // Label_Cv
    QLabel* valueLabel(int index) const { return valueLabels_[index]; }
    QSlider* slider(int index) const { return sliders_[index]; }
    QRadioButton* option(int index) const { return options_[index]; }
    QListWidget* sizeList() const { return sizeList_; }
    QLineEdit* sample() const { return sample_; }

  protected:
    // Closing through the frame does what "Отказ" does.
    void closeEvent(QCloseEvent* event) override;
    // Escape is "Отказ".
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    void setTabOrder();

    Cwiat& model_;
    PictureStore& pictures_;
    PictureView* swatch_ = nullptr;
    std::array<QLabel*, 9> labels_{};
    std::array<QLabel*, 3> valueLabels_{};
    std::array<QSlider*, 3> sliders_{};
    std::array<QRadioButton*, 4> options_{};
    QListWidget* sizeList_ = nullptr;
    QLineEdit* sample_ = nullptr;
};

}  // namespace miv::qt
