/*
 * Runs the colour and font window over a shared AppearanceStore. The constructor lays out the
 * controls and binds each event to a handler. Form_Load then fills the font names from the host,
 * selects the stored font and size, paints the previews from the stored colour values and loads
 * the sliders. An option click picks the current target in Tekusht_obekt and loads its components
 * into the sliders. Each slider move writes the component and the recomposed colour into the store
 * at once, and Otdelni_Update repaints the previews. Запис asks the host to apply the store before
 * closing.
 */
#include "forms/colour/cwiat.h"

#include <cstdio>
#include <string>
#include <utility>

#include "shared/numbers.h"

namespace miv {

using Store = AppearanceStore;

namespace {

// Sets the selection to every entry equal to text in turn, the whole list through, so that the
// last equal entry ends up selected; each change of the selection runs the list's click handler.
void selectEachEqual(ItemList& list, const std::string& text) {
    // Each match at a new position runs List_font_Click through the list's click handler, and that
    // handler writes the chosen entry back into the store.
    for (int16 i = 0; i < list.count(); ++i) {
        if (list.item(i) == text) {
            list.setListIndex(i);
        }
    }
}

// "Цвят в 10/16-тичен код = 65408 /HFF80": the decimal text with one blank before it, then the
// hexadecimal digits, upper case, without leading zeros.
std::string codeCaption(ColourValue colour) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(colour));
    return "Цвят в 10/16-тичен код = " + decimalText(colour) + " /H" + hex;
}

}  // namespace

Cwiat::Cwiat(AppearanceStore& store, ColourWindowHost& host) : store_(store), host_(host) {
    // None of the design steps can reach a handler: setSelected, addItem and setValue only notify,
    // so binding afterwards loses nothing.
    designControls();
    bindHandlers();
}

void Cwiat::designControls() {
    form.setCaption("Формиране на цвят/избор на шрифт");
    form.setClientSize(5535, 4710);
    form.setBackColour(colourValue(128, 128, 128));
    const FontSpec small{"Times New Roman", 9.75, 204};

    picColor.setGeometry({240, 120, 5055, 915});
    picColor.setTooltip("Получен изходен цвят");
    Label_Cv[kCodeLabel].setGeometry({795, 1150, 4020, 255});
    Label_Cv[kCodeLabel].setCaption("Цвят");
    Label_Cv[kCodeLabel].setTooltip(
        "Показва цифровата стойност на формирания цвят в 16-ична бройна система ");

    // One row a component, kRed to kBlue: its letter, its slider and its value label.
    struct ComponentRow {
        const char* letter;
        const char* value;
        ColourValue ink;
        const char* sliderTip;
        const char* valueTip;
    };
    const std::array<ComponentRow, 3> components{{
        {"Ч", "R", colourValue(192, 0, 0), "Промяна на стойн остта на червената съставка ",
         "Цифрова стойност на червения цвят в обхвата [0 - 255] "},
        {"З", "G", colourValue(0, 192, 0), "Промяна на стойн остта на зелената съставка ",
         "Цифрова стойност на зеления цвят в обхвата [0 - 255] "},
        {"С", "B", colourValue(0, 0, 192), "Промяна на стойн остта на синята съставка ",
         "Цифрова стойност на синия цвят в обхвата [0 - 255] "},
    }};
    // Component rows and target rows share their tops, with row k at 1560 + 480k. The blue row (k
    // = 2) therefore sits at 2520, beside the target with the same index.
    for (int k = kRed; k <= kBlue; ++k) {
        const ComponentRow& row = components[k];
        const int top = 1560 + 480 * k;
        Label_Cv[k].setGeometry({120, top, 320, 315});
        Label_Cv[k].setCaption(row.letter);
        Label_Cv[k].setForeColour(row.ink);
        Slider1[k].setGeometry({440, top, 3000, 315});
        Slider1[k].setTooltip(row.sliderTip);
        Label_ST[k].setGeometry({3440, top, 315, 315});
        Label_ST[k].setCaption(row.value);
        Label_ST[k].setForeColour(row.ink);
        Label_ST[k].setTooltip(row.valueTip);
    }

    // One row a colour target, kFormBack to kButtonBack: its option button and its caption.
    struct TargetRow {
        const char* caption;
        const char* optionTip;
        const char* captionTip;
    };
    const std::array<TargetRow, 4> targets{{
        {"Цвят форма", " За настройване цвета на фона на формата ",
         "За настройване цвета на фона на формата "},
        {"Фон текст", " За настройване цвета на фона в текстовите полета ",
         "За настройване цвета на фона в текстовите полета "},
        {"Цвят текст", " За настройване цвета на текста в текстовите полета ",
         " За настройване цвета на текста в текстовите полета "},
        {"Цвят бутон", " За настройване цвета на фона на бутоните ",
         " За настройване цвета на фона на бутоните "},
    }};
    for (int t = Store::kFormBack; t <= Store::kButtonBack; ++t) {
        const int top = 1560 + 480 * t;
        Label& caption = Label_Cv[kFirstTargetCaption + t];
        Option1[t].setGeometry({3860, top, 345, 285});
        Option1[t].setTooltip(targets[t].optionTip);
        caption.setGeometry({4200, top, 1155, 285});
        caption.setCaption(targets[t].caption);
        caption.setTooltip(targets[t].captionTip);
    }
    // The main window's background starts as the chosen target. Because userSelect needs a visible
    // button, hiding the button target's option leaves the learner only the first three targets.
    Option1[Store::kFormBack].setSelected(true);
    Option1[Store::kButtonBack].setVisible(false);
    Label_Cv[kFirstTargetCaption + Store::kButtonBack].setVisible(false);

    Label_Cv[kSizeCaption].setGeometry({3860, 3450, 1490, 285});
    Label_Cv[kSizeCaption].setCaption("Размер  шрифт");
    Label_Cv[kSizeCaption].setTooltip("Показва размера на буквите във формирания текст ");
    // This runs after every caption is set, so every label, the target captions included, takes
    // the small font.
    for (Label& label : Label_Cv) {
        label.setFont(small);
    }
    for (Label& label : Label_ST) {
        label.setFont(small);
    }

    ItemList& sizes = List_font[kFontSizes];
    sizes.setGeometry({3840, 3840, 855, 735});
    sizes.setTooltip(" Определя размера на буквите ");
    sizes.setFont(small);
    // Form_Load finds the stored size in this list by exact text, so "12" matches but "12.0" would
    // not.
    for (const char* size : {"8", "9", "10", "11", "12", "13", "14"}) {
        sizes.addItem(size);
    }
    ItemList& names = List_font[kFontNames];
    names.setGeometry({600, 2900, 2655, 1200});
    names.setTooltip(" Определя избрания шрифт ");
    // The list is hidden and empty at design, and Form_Load fills it from the host at every
    // opening.
    names.setVisible(false);

    TextBox& sample = Text_Cv[kSample];
    sample.setGeometry({600, 4200, 2655, 405});
    sample.setText("Шрифт");
    sample.setTooltip("Полето илюстрира шрифт, размер на букви, цвят и фон на букви ");
    sample.readOnly = true;
}

void Cwiat::bindHandlers() {
    for (int k = kRed; k <= kBlue; ++k) {
        Slider1[k].setClickHandler([this, k] { Slider1_Scroll(k); });
    }
    for (int t = Store::kFormBack; t <= Store::kButtonBack; ++t) {
        Option1[t].setClickHandler([this, t] { Option1_Click(t); });
    }
    for (int i = kFontNames; i <= kFontSizes; ++i) {
        List_font[i].setClickHandler([this, i] { List_font_Click(i); });
    }
    mnu_zapis.setClickHandler([this] { mnu_zapis_Click(); });
    mnu_Otkaz.setClickHandler([this] { mnu_Otkaz_Click(); });
    form.setFrameCloseHandler([this] { mnu_Otkaz_Click(); });
}

void Cwiat::Form_Load() {
    AppearanceStore& cweta = store();
    // These are copies, not references, because the selection calls below run List_font_Click,
    // which replaces these same store items.
    const std::string fontName = cweta.item(Store::kFontName);
    const std::string fontSize = cweta.item(Store::kFontSize);
    form.setFontName(fontName);  // only recorded: the controls keep their own fonts
    List_font[kFontNames].clear();
    Zaredi_shriftowe();
    // Zaredi_shriftowe has already selected form.font().name, set just above, so with a single
    // matching name this pass finds it selected and runs no handler.
    selectEachEqual(List_font[kFontNames], fontName);
    // The sample takes the stored size even when no entry of the size list equals it, for example
    // "16". When an entry does equal it, the selection below sets the size again and rewrites the
    // store item.
    Text_Cv[kSample].setFontSize(leadingNumber(fontSize));
    selectEachEqual(List_font[kFontSizes], fontSize);
    // Opredeli_cwqt rewrites each target's components from its colour value, so the sliders below
    // must read them after this call.
    Opredeli_cwqt();
    // The main window's background is the current target: the sliders show its components.
    for (int k = kRed; k <= kBlue; ++k) {
        Slider1[k].setValue(cweta.number(Store::componentPosition(Store::kFormBack, k)));
    }
}

void Cwiat::Zaredi_shriftowe() {
    ItemList& names = List_font[kFontNames];
    names.clear();
    for (std::string& name : host_.screenFonts()) {
        names.addItem(std::move(name));
    }
    selectEachEqual(names, std::string(form.font().name));
}

void Cwiat::cwetowe_RGB(ColourValue colour) {
    const Rgb rgb = components(colour);
    Systawka_R = rgb.red;
    Systawka_G = rgb.green;
    Systawka_B = rgb.blue;
}

void Cwiat::Opredeli_cwqt() {
    AppearanceStore& cweta = store();
    // Colour values are read whole from items 3, 7, 11 and 15 (4t + 3).
    const auto colour = [&cweta](int target) {
        return cweta.number(Store::colourPosition(target));
    };
    picColor.setBackColour(colour(Store::kFormBack));
    Option1[Store::kFormBack].setBackColour(colour(Store::kFormBack));
    Text_Cv[kSample].setBackColour(colour(Store::kTextBack));
    Option1[Store::kTextBack].setBackColour(colour(Store::kTextBack));
    Text_Cv[kSample].setForeColour(colour(Store::kTextInk));
    Option1[Store::kTextInk].setBackColour(colour(Store::kTextInk));
    Option1[Store::kButtonBack].setBackColour(colour(Store::kButtonBack));
    // Splits each target's colour value into red, green and blue and writes them to items
    // 4t+4..4t+6. After an opening, every stored component therefore matches its colour value.
    for (int t = Store::kFormBack; t <= Store::kButtonBack; ++t) {
        cwetowe_RGB(colour(t));
        cweta.replaceItem(Store::componentPosition(t, kRed), decimalText(Systawka_R));
        cweta.replaceItem(Store::componentPosition(t, kGreen), decimalText(Systawka_G));
        cweta.replaceItem(Store::componentPosition(t, kBlue), decimalText(Systawka_B));
    }
}

ColourValue Cwiat::slidersColour() const {
    return colourValue(Slider1[kRed].value(), Slider1[kGreen].value(), Slider1[kBlue].value());
}

void Cwiat::Otdelni_Update() {
    for (int k = kRed; k <= kBlue; ++k) {
        Label_ST[k].setCaption(decimalText(Slider1[k].value()));
    }
    switch (Tekusht_obekt) {
        case Store::kFormBack:
            form.setBackColour(Poluchen_cwqt);
            break;
        case Store::kTextBack:
            Text_Cv[kSample].setBackColour(Poluchen_cwqt);
            break;
        case Store::kTextInk:
            Text_Cv[kSample].setForeColour(Poluchen_cwqt);
            break;
        // The button target has no preview here besides the background of its option.
        default:
            break;
    }
    // Tekusht_obekt is an unsigned byte, so this one check keeps the index within the four
    // options.
    if (Tekusht_obekt < Option1.size()) {
        Option1[Tekusht_obekt].setBackColour(Poluchen_cwqt);
    }
    picColor.setBackColour(Poluchen_cwqt);
    Label_Cv[kCodeLabel].setCaption(codeCaption(Poluchen_cwqt));
}

void Cwiat::Option1_Click(int Index) {
    // The components come from the store, and the colour is recomposed from the sliders. setValue
    // runs no handler, so loading the sliders writes nothing back.
    Tekusht_obekt = static_cast<std::uint8_t>(Index);
    for (int k = kRed; k <= kBlue; ++k) {
        Slider1[k].setValue(store().number(Store::componentPosition(Index, k)));
    }
    Poluchen_cwqt = slidersColour();
    Otdelni_Update();
}

void Cwiat::Slider1_Scroll(int Index) {
    // The slider already holds the value that userMoved clamped. The component is written first,
    // then the colour composed from all three sliders, so the two items agree.
    store().replaceItem(Store::componentPosition(Tekusht_obekt, Index),
                        decimalText(Slider1[Index].value()));
    Poluchen_cwqt = slidersColour();
    store().replaceItem(Store::colourPosition(Tekusht_obekt), decimalText(Poluchen_cwqt));
    Otdelni_Update();
}

void Cwiat::List_font_Click(int Index) {
    const ItemList& list = List_font[Index];
    // A selection cleared to -1 reads as the empty text through ItemList::item.
    const std::string chosen = list.item(list.listIndex());
    TextBox& sample = Text_Cv[kSample];
    if (Index == kFontNames) {
        sample.setFontName(chosen);
        store().replaceItem(Store::kFontName, chosen);
    } else {
        // The size the sample really took, as the platform reports it, in whole points.
        sample.setFontSize(leadingNumber(chosen));
        const double taken = roundHalfToEven(sample.font().points);
        store().replaceItem(Store::kFontSize, decimalText(static_cast<long>(taken)));
    }
}

// "Запис": the host applies the store to its controls, then the window closes.
void Cwiat::mnu_zapis_Click() {
    // Applying comes before closing, and nothing of the window is used after the close call,
    // because the host decides when the window is destroyed.
    host_.applyAppearance();
    host_.closeColourWindow(*this);
}

void Cwiat::mnu_Otkaz_Click() {
    // The store keeps whatever the sliders and lists have already written into it, and no item is
    // restored.
    host_.closeColourWindow(*this);
}

}  // namespace miv
