#include <cstdio>
#include <sstream>

#include "layout_limits.h"
#include "write_outputs.h"

namespace content_set {
namespace {

// A C++ string literal of exactly these bytes: printable ASCII as it is, every other byte as a
// three-digit octal escape (which, unlike a hex escape, cannot swallow the next character).
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        }
    }
    return out + "\"";
}

// A list of the content set: an array of texts and its Texts, or an empty Texts.
void writeList(std::ostringstream& out, const std::string& name,
               const std::vector<std::string>& entries) {
    if (entries.empty()) {
        return;
    }
    out << "constexpr std::string_view " << name << "[] = {\n";
    for (const std::string& entry : entries) {
        out << "    " << literal(entry) << "sv,\n";
    }
    out << "};\n";
}

std::string listValue(const std::string& name, std::size_t count) {
    if (count == 0) {
        return "Texts{nullptr, 0}";
    }
    return "Texts{" + name + ", " + std::to_string(count) + "}";
}

// A CMake bracket argument holding text as it is.
std::string bracket(const std::string& text) {
    std::string level;
    while (text.find("]" + level + "]") != std::string::npos) {
        level += '=';
    }
    return "[" + level + "[" + text + "]" + level + "]";
}

}  // namespace

std::string contentSource(const ContentSet& set, const std::string& tomlPath) {
    std::vector<std::string> titleAndLayout{
        set.siteAddress + " " + set.title,        std::to_string(set.layout.width),
        std::to_string(set.layout.leftListLeft),  std::to_string(set.layout.leftListWidth),
        std::to_string(set.layout.rightListLeft), std::to_string(set.layout.rightListWidth)};
    std::vector<std::string> flags{"Ima li obqsneniq"};
    for (int n = 1; n <= miv::layout::kExplanationFlagCount; ++n) {
        const bool raised =
            n <= static_cast<int>(set.itemSlots.size()) && set.itemSlots[n - 1].explained;
        flags.push_back(raised ? "1" : "0");
    }
    std::string instruction;
    for (const std::string& line : set.instruction) {
        instruction += line + "\r\n";
    }

    std::ostringstream out;
    out << "// Written by the content set tool (tools/content_set) from\n// " << literal(tomlPath)
        << ".\n// Do not edit: edit the set and build again.\n"
        << "#include \"content/content_set_data.h\"\n#include \"content/miv_danni.h\"\n\n"
        << "namespace miv {\n\n"
        << "using namespace std::string_view_literals;\n\n"
        << "const char* const kSiteAddress = " << literal(set.siteAddress) << ";\n\n"
        << "namespace content_set {\nnamespace {\n\n";
    writeList(out, "kLeft", set.left);
    writeList(out, "kRight", set.right);
    writeList(out, "kTitle", titleAndLayout);
    writeList(out, "kFlags", flags);
    for (std::size_t n = 1; n <= set.itemSlots.size(); ++n) {
        writeList(out, "kLines" + std::to_string(n), set.itemSlots[n - 1].explanation);
    }
    out << "\n}  // namespace\n\n"
        << "const Texts kLeftItems = " << listValue("kLeft", set.left.size()) << ";\n"
        << "const Texts kRightItems = " << listValue("kRight", set.right.size()) << ";\n"
        << "const Texts kTitleAndLayout = " << listValue("kTitle", titleAndLayout.size()) << ";\n"
        << "const Texts kExplanationFlags = " << listValue("kFlags", flags.size()) << ";\n"
        << "const std::array<Texts, layout::kItemSlotLists> kExplanationLines{{\n    "
           "Texts{nullptr, 0},\n";
    for (int n = 1; n <= miv::layout::kItemSlots; ++n) {
        const std::size_t count = n <= static_cast<int>(set.itemSlots.size())
                                      ? set.itemSlots[n - 1].explanation.size()
                                      : 0;
        out << "    " << listValue("kLines" + std::to_string(n), count) << ",\n";
    }
    out << "}};\n"
        << "const std::string_view kInstruction = " << literal(instruction) << "sv;\n"
        << "const std::array<bool, layout::kItemSlotLists> kHasPicture{{\n    false,";
    for (int n = 1; n <= miv::layout::kItemSlots; ++n) {
        const bool has =
            n <= static_cast<int>(set.itemSlots.size()) && !set.itemSlots[n - 1].picture.empty();
        out << (n % 10 == 1 ? "\n   " : "") << " " << (has ? "true" : "false") << ",";
    }
    out << "\n}};\n\n}  // namespace content_set\n}  // namespace miv\n";
    return out.str();
}

std::string cmakeVariables(const ContentSet& set, const std::string& pictureDir) {
    std::ostringstream out;
    out << "# Written by the content set tool (tools/content_set). Do not edit.\n"
        << "set(MIV_SET_PROGRAM " << bracket(set.program.name) << ")\n"
        << "set(MIV_SET_PACKAGE " << bracket(set.program.package) << ")\n"
        << "set(MIV_SET_DESKTOP_ID " << bracket(set.program.desktopId) << ")\n"
        << "set(MIV_SET_CAPTION " << bracket(set.program.caption) << ")\n"
        << "set(MIV_SET_CAPTION_BG " << bracket(set.program.captionBg) << ")\n"
        << "set(MIV_SET_TITLE " << bracket(set.siteAddress + " " + set.title) << ")\n"
        << "set(MIV_SET_ITEM_COUNT " << std::min(set.left.size(), set.right.size()) << ")\n"
        << "# The picture files, by number: picture n is item n's, embedded as :/pictures/n.jpg.\n"
        << "set(MIV_SET_PICTURE_NUMBERS";
    for (std::size_t n = 1; n <= set.itemSlots.size(); ++n) {
        if (!set.itemSlots[n - 1].picture.empty()) {
            out << " " << n;
        }
    }
    out << ")\n";
    for (std::size_t n = 1; n <= set.itemSlots.size(); ++n) {
        if (!set.itemSlots[n - 1].picture.empty()) {
            out << "set(MIV_SET_PICTURE_" << n << " "
                << bracket(pictureDir + "/" + std::to_string(n) + ".jpg") << ")\n";
        }
    }
    return out.str();
}

}  // namespace content_set
