#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/miv_danni.h"
#include "controls/item_list.h"
#include "controls/simple_controls.h"
#include "controls/window.h"
#include "forms/colour/appearance_store.h"
#include "forms/colour/colour_window_host.h"
#include "forms/main/main_form_host.h"
#include "forms/picture/miv_graphika.h"
#include "shared/numbers.h"

namespace miv {

class Cwiat;

// Positions in the main window's control arrays. Slowo and dum_N(0..1) are indexed by side, kLeft
// and kRight, as the content set's Danni is.
inline constexpr int kPairs = 2;             // Slowo(2): the chosen pairs, "left right" lines
inline constexpr int kIzbrah = 0;            // Uprawl(0) "Избрах": form the selected pair
inline constexpr int kWyrni = 1;             // Uprawl(1) "Върни": take the selected pair back
inline constexpr int kOceni = 2;             // Uprawl(2) "Оцени": grade the test
inline constexpr int kObqsni = 3;            // Uprawl(3) "Обясни": explain
inline constexpr int kPairLeftNumbers = 2;   // dum_N(2): left item number of each chosen pair
inline constexpr int kPairRightNumbers = 3;  // dum_N(3): right item number of each chosen pair
inline constexpr int kLeftNumbering = 4;     // dum_N(4): numbering table of the left side
inline constexpr int kRightNumbering = 5;    // dum_N(5): numbering table of the right side
inline constexpr int kTextBox = 0;           // Prowerka(0): the instruction and explanation box
inline constexpr int kVerdictBox = 1;        // Prowerka(1): the "ДА"/"НЕ" verdict box
inline constexpr int kThumbnail = 0;         // Grafika(0): the thumbnail of the current item
inline constexpr int kBlankBox = 1;          // Grafika(1): a hidden, never used box
inline constexpr int kCorrectCount = 0;      // Nastroiki's one entry: the correct combinations

// The main window: it owns the whole state of a test. Controls are public, as on a designer form;
// the handlers act on them directly. Hidden lists dum_N(0..6) hold item numbers as decimal text
// position for position beside the visible lists (see working_lists.cpp).
class MIV : public ColourWindowHost {
  public:
    // Over a test's content set and its picture set, which the form keeps (the program maps both
    // from the test it opened, the built-in one or a file: src/test_content).
    MIV(MIV_danni content, PictureSet pictures);
    ~MIV();
    MIV(const MIV&) = delete;
    MIV& operator=(const MIV&) = delete;

    // Start-up; runs once, before the window is first shown.
    void Form_Load();

    Window form;
    std::array<ItemList, 3> Slowo{ItemList(true), ItemList(true), ItemList(false)};
    std::array<ItemList, 7> dum_N;
    ItemList Nastroiki;
    std::array<CommandButton, 4> Uprawl;
    Label Ndapis;
    std::array<TextBox, 2> Prowerka;
    std::array<PictureBox, 2> Grafika;
    MenuCommand Izhod{"Exit"};
    MenuCommand Cwqt{"Color"};
    AppearanceStore Cweta;

    int Werni = 0;            // the score counter
    int16 Tekusht_nomer = 0;  // the item number of the item selected last

    const MIV_danni& content() const { return content_; }

    // The program around the form: set once by the view (or a test), cleared when it goes.
    void setHost(MainFormHost* host) { host_ = host != nullptr ? host : &noHost_; }

    // The picture window; created hidden by the first thumbnail update, lives until the end.
    MIV_Graphika* pictureWindow() { return graphika_.get(); }
    // The colour and font window; exists only while it is open.
    Cwiat* colourWindow() { return cwiat_.get(); }
    // The colour window closes from inside its own handler: it leaves colourWindow() at once, but
    // the object lives on until releaseClosedColourWindow(), which runs at a point where none of
    // its code is running: the next "Color", the host's next turn of the event loop, or the end.
    void closeColourWindow(Cwiat& window) override;
    void releaseClosedColourWindow();

    // For the colour window: the host's fonts, and "Запис" onto this window's controls.
    std::vector<std::string> screenFonts() override;
    void applyAppearance() override;

    // Handlers.
    void Slowo_Click(int Index);
    void dum_N_Click(int Index);
    void Uprawl_Click(int Index);
    void Grafika_Click(int Index);
    void Izhod_Click();
    void Cwqt_Click();

    // Working lists.
    void Zaredi_nomera();
    void Zaredi_spisyci();
    void Nomerirai();
    void Ostawashti();
    void Razreshi_ocenka();
    // The count label's description for a screen reader: what "Оцени" waits for while it is off.
    void describeGradingWait();

    // Pairing, grading, explanations, pictures.
    void Dobawi_dwoika();
    void Wyrni_dwoika();
    void Oceni_test();
    void Obqsni_dwoika(int16 n);
    bool Obqsni_izbor();  // false when nothing was explained
    void Obqsni_otgowor();
    void Smeni_kartinka(int16 n);

  private:
    void designControls();
    void bindHandlers();
    MIV_Graphika& ensurePictureWindow();
    void reviewSelectedPair();

    const MIV_danni content_;
    const PictureSet pictures_;
    MainFormHost noHost_;
    MainFormHost* host_ = &noHost_;
    std::unique_ptr<MIV_Graphika> graphika_;
    std::unique_ptr<Cwiat> cwiat_;
    std::unique_ptr<Cwiat> closedCwiat_;
};

}  // namespace miv
