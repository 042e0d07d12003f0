#include "content/miv_danni.h"

namespace miv {

const std::string& ContentList::entry(int position) const {
    static const std::string empty;
    if (position < 0 || position >= count()) {
        return empty;
    }
    return entries_[position];
}

namespace {

// Texts are kept exactly, trailing and doubled blanks included.
std::vector<std::string> leftItems() {
    return {"Черен глог",
            "Червена детелина",
            "Обикновен глог",
            "Великденче",
            "Волският език",
            "Върбинка",
            "Вратига",
            "Самакитка, вълче биле",
            "Глухарче, Радика",
            "Гръмотрън ",
            "Лечебна ружа",
            "Обикновен,  бял пелин",
            "Невен ",
            "Бучиниш",
            "Черен бъз, свирчовина",
            "Бъзак, тревист бъз",
            "Бръшлян",
            "Кориандър",
            "Дилянкови, Валерианови",
            "Босилек",
            "Черна боровинка",
            "Алое, сабур",
            "Божур"};
}

std::vector<std::string> rightItems() {
    return {"Crataegus pentagyna",
            "Trifolium pratense ",
            "Crataegus monogyna",
            "Veronica",
            "Asplenium scolopendrium",
            "Verbena officinalis",
            "Tanacetum vulgare ",
            "Aconitum",
            "Taraxacum",
            "Ononis",
            "Althaea officinalis",
            "Artemisia absinthium",
            "Calendula",
            "Conium maculatum",
            "Sambucus nigra",
            "Sambucus ebulus",
            "Hedera helix",
            "Coriandrum sativum",
            "Valerianaceae",
            "Ocimum basilicum",
            "Vaccinium myrtillus ",
            "Aloe",
            "Paeonia"};
}

std::vector<std::string> titleAndLayout() {
    return {std::string(kSiteAddress) + " MIV по Биология - билки в България",
            "11250",
            "120",
            "3535",
            "3760",
            "5575"};
}

// Entry 0 is a caption no code reads; entries 1 to 41 are the flags, all "0" in this build.
std::vector<std::string> explanationFlags() {
    std::vector<std::string> flags{"Ima li obqsneniq"};
    flags.resize(42, "0");
    return flags;
}

// 20 lines: the heading "Otgowor n", then the number n nineteen times (list 6 ends in "5").
std::vector<std::string> explanationLines(int n) {
    std::vector<std::string> lines{"Otgowor " + decimalText(n)};
    lines.resize(20, decimalText(n));
    if (n == 6) {
        lines[19] = "5";
    }
    return lines;
}

const char* const kInstruction =
    "Това е релационен тест.\r\n"
    "Трябва да се подберат всички правилни комбинация от двойки изрази от лявото и \r\n"
    "дясното списъчно поле.\r\n"
    "Не е задължително броят фрази в лявата част да е непременно равен на тези в \r\n"
    "дясната част.\r\n"
    "При оценяване се отчита броя въведени верни комбинации съотнесени към общия \r\n"
    "брой верни комбинации. Липсата на комбинация се отчита като грешен отговор\r\n";

MIV_danni makeBuiltIn() {
    MIV_danni content;
    content.Danni[kLeft] = leftItems();
    content.Danni[kRight] = rightItems();
    content.Danni[kTitleAndLayout] = titleAndLayout();
    content.Otgowor[kExplanationFlags] = explanationFlags();
    for (int n = 1; n <= 30; ++n) {
        content.Otgowor[n] = explanationLines(n);
    }
    content.Ukazanie = kInstruction;
    return content;
}

}  // namespace

const MIV_danni& MIV_danni::builtIn() {
    static const MIV_danni content = makeBuiltIn();
    return content;
}

}  // namespace miv
