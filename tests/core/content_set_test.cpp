// The built-in set's folder (content/plants) gives, through the content set tool, exactly the
// content set the program carried as C++ literals before its sets became data: list by list and
// entry by entry. The reference below is that literal set, kept as it was.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/content_set_data.h"
#include "content/miv_danni.h"
#include "forms/picture/miv_graphika.h"
#include "shared/numbers.h"

namespace miv {
namespace {

std::vector<std::string> referenceLeft() {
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

std::vector<std::string> referenceRight() {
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

const char* const kReferenceSiteAddress = "miv-uchebni.example";

std::vector<std::string> referenceTitleAndLayout() {
    return {std::string(kReferenceSiteAddress) + " MIV по Биология - билки в България",
            "11250",
            "120",
            "3535",
            "3760",
            "5575"};
}

std::vector<std::string> referenceFlags() {
    std::vector<std::string> flags{"Ima li obqsneniq"};
    flags.resize(42, "0");
    return flags;
}

std::vector<std::string> referenceLines(int n) {
    std::vector<std::string> lines{"Otgowor " + decimalText(n)};
    lines.resize(20, decimalText(n));
    if (n == 6) {
        lines[19] = "5";
    }
    return lines;
}

const char* const kReferenceInstruction =
    "Това е релационен тест.\r\n"
    "Трябва да се подберат всички правилни комбинация от двойки изрази от лявото и \r\n"
    "дясното списъчно поле.\r\n"
    "Не е задължително броят фрази в лявата част да е непременно равен на тези в \r\n"
    "дясната част.\r\n"
    "При оценяване се отчита броя въведени верни комбинации съотнесени към общия \r\n"
    "брой верни комбинации. Липсата на комбинация се отчита като грешен отговор\r\n";

// One list of the content set: its name, the reference entries, the generated data and the list
// MIV_danni::builtIn() gives.
struct ListCase {
    std::string name;
    std::vector<std::string> reference;
    content_set::Texts generated;
    const ContentList* builtIn;
};

// Test names and failure messages name the list, not the bytes of the case.
void PrintTo(const ListCase& list, std::ostream* out) {
    *out << list.name;
}

std::vector<ListCase> listCases() {
    const MIV_danni& content = MIV_danni::builtIn();
    std::vector<ListCase> cases{
        {"Danni0", referenceLeft(), content_set::kLeftItems, &content.Danni[kLeft]},
        {"Danni1", referenceRight(), content_set::kRightItems, &content.Danni[kRight]},
        {"Danni2", {}, {nullptr, 0}, &content.Danni[2]},
        {"Danni3", referenceTitleAndLayout(), content_set::kTitleAndLayout,
         &content.Danni[kTitleAndLayout]},
        {"Otgowor0", referenceFlags(), content_set::kExplanationFlags,
         &content.Otgowor[kExplanationFlags]},
    };
    for (int n = 1; n <= 30; ++n) {
        cases.push_back({"Otgowor" + decimalText(n), referenceLines(n),
                         content_set::kExplanationLines[n], &content.Otgowor[n]});
    }
    return cases;
}

class BuiltInSetList : public ::testing::TestWithParam<ListCase> {};

TEST_P(BuiltInSetList, GeneratedEqualsTheLiteralSetEntryByEntry) {
    const ListCase& list = GetParam();
    ASSERT_EQ(list.generated.count, static_cast<int>(list.reference.size()));
    ASSERT_EQ(list.builtIn->count(), static_cast<int>(list.reference.size()));
    for (std::size_t i = 0; i < list.reference.size(); ++i) {
        EXPECT_EQ(std::string(list.generated.entries[i]), list.reference[i]) << "entry " << i;
        EXPECT_EQ(list.builtIn->entry(static_cast<int>(i)), list.reference[i]) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, BuiltInSetList, ::testing::ValuesIn(listCases()),
                         [](const auto& info) { return info.param.name; });

TEST(BuiltInSet, InstructionAndSiteAddressEqualTheLiteralSet) {
    EXPECT_EQ(std::string(content_set::kInstruction), kReferenceInstruction);
    EXPECT_EQ(MIV_danni::builtIn().Ukazanie, kReferenceInstruction);
    EXPECT_EQ(std::string(kSiteAddress), kReferenceSiteAddress);
}

// Pictures 1 to 28 are carried, 29 and 30 are not.
TEST(BuiltInSet, PictureFlagsAndBoxesEqualTheLiteralSet) {
    const MIV_Graphika pictures;
    ASSERT_EQ(pictures.Spis_graf[0].count(), 31);
    EXPECT_EQ(pictures.Spis_graf[0].item(0), "Utochnenie dali ima grafika - 30 br");
    for (int k = 1; k <= 30; ++k) {
        const bool carried = k <= 28;
        EXPECT_EQ(content_set::kHasPicture[k], carried) << "picture " << k;
        EXPECT_EQ(pictures.Spis_graf[0].item(k), carried ? "1" : "0") << "picture " << k;
        EXPECT_EQ(pictures.Graphika[k].picture(), carried ? k : 0) << "picture " << k;
    }
}

}  // namespace
}  // namespace miv
