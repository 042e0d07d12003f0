#pragma once

#include <array>
#include <cstdint>

#include "controls/item_list.h"
#include "controls/option_group.h"
#include "controls/simple_controls.h"
#include "controls/slider.h"
#include "controls/window.h"
#include "forms/colour/appearance_store.h"
#include "forms/colour/colour_window_host.h"
#include "shared/colour.h"

namespace miv {

// Positions in the colour window's control arrays.
inline constexpr int kRed = 0;  // Slider1, Label_ST and Label_Cv(0..2): one a colour component
inline constexpr int kGreen = 1;
inline constexpr int kBlue = 2;
inline constexpr int kCodeLabel = 3;           // Label_Cv(3): the composed colour's code
inline constexpr int kSizeCaption = 4;         // Label_Cv(4): "Размер  шрифт"
inline constexpr int kFirstTargetCaption = 5;  // Label_Cv(5..8): the colour targets' captions
inline constexpr int kFontNames = 0;           // List_font(0): the installed fonts (hidden)
inline constexpr int kFontSizes = 1;           // List_font(1): the font sizes
inline constexpr int kSample = 0;              // Text_Cv(0): the sample text

// The colour and font window: it edits the appearance store Cweta(0) of the window that opened it,
// its host. The learner picks a colour target with Option1, composes its colour with the three
// sliders and picks a font size; every change goes into the store at once. "Запис" has the host
// apply the store, then closes; "Отказ" (and the frame's close box) only closes. The window exists
// only while it is open: the host creates it on "Color", built anew, fields included, every time.
//
// Colour target t keeps its colour value in store item 4t+3 and its red, green and blue in items
// 4t+4..4t+6: 0 the main window's background, 1 the background and 2 the text colour of its
// lists, text box and count label, 3 the buttons' background (its option is hidden and nothing
// applies it).
class Cwiat {
  public:
    Cwiat(AppearanceStore& store, ColourWindowHost& host);
    Cwiat(const Cwiat&) = delete;
    Cwiat& operator=(const Cwiat&) = delete;

    Window form;
    PictureBox picColor;            // the swatch of the composed colour
    std::array<Label, 9> Label_Cv;  // 0..2 "Ч З С", 3 the code label, 4..8 captions (8 hidden)
    std::array<Slider, 3> Slider1;  // red, green, blue
    std::array<Label, 3> Label_ST;  // the sliders' values
    OptionGroup<4> Option1;         // the colour targets; 3 hidden
    std::array<ItemList, 2> List_font;  // 0 the font names (hidden), 1 the sizes
    std::array<TextBox, 1> Text_Cv;     // the sample
    MenuCommand mnu_zapis{"Запис"};
    MenuCommand mnu_Otkaz{"Отказ"};

    ColourValue Poluchen_cwqt = 0;   // the composed colour
    std::uint8_t Tekusht_obekt = 0;  // the colour target being edited
    int Systawka_R = 0;              // the results of cwetowe_RGB
    int Systawka_G = 0;
    int Systawka_B = 0;

    // Runs at every opening, before the window is shown.
    void Form_Load();
    void cwetowe_RGB(ColourValue colour);
    void Opredeli_cwqt();
    void Otdelni_Update();

    // Handlers.
    void Option1_Click(int Index);
    void Slider1_Scroll(int Index);
    void List_font_Click(int Index);
    void mnu_zapis_Click();
    void mnu_Otkaz_Click();

  private:
    void designControls();
    void bindHandlers();
    void Zaredi_shriftowe();
    AppearanceStore& store() { return store_; }
    ColourValue slidersColour() const;

    AppearanceStore& store_;
    ColourWindowHost& host_;
};

}  // namespace miv
