// SPDX-License-Identifier: GPL-3.0-or-later
#include "moodle_writer.h"

#include <algorithm>

#include "content_reader/picture_check.h"
#include "html_text.h"
#include "i18n.h"

namespace exchange {
namespace {

using content_set::ContentSet;
using miv::i18n::tr;

std::size_t itemCount(const ContentSet& set) {
    // Items are the left and right texts at the same index; right texts past them are distractors.
    return std::min(set.left.size(), set.right.size());
}

// Only &, < and > are escaped: enough for element content.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

// Each three bytes give four digits, and a remainder of one or two bytes is padded with '=', so
// "M" gives "TQ==".
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63]};
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += {digits[v >> 18], digits[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '='};
    }
    return out;
}

// The instruction as paragraphs; an empty line as a paragraph of one line break.
std::string instructionHtml(const ContentSet& set) {
    std::string html;
    for (const std::string& line : set.instruction) {
        // An empty line becomes "<p><br></p>", which htmlText reads back as an empty line unless
        // it is first or last, which finish drops.
        html += "<p>" + (line.empty() ? std::string("<br>") : writeHtml(line)) + "</p>";
    }
    return html;
}

// The explanations the learner sees: the lines of every explained item, by its left text.
std::string explanationsHtml(const ContentSet& set) {
    std::string html;
    for (std::size_t i = 0; i < itemCount(set) && i < set.itemSlots.size(); ++i) {
        const content_set::Slot& slot = set.itemSlots[i];
        // Only explained items with lines are listed, in the dl, dt and dd form that
        // explanationsOf reads back.
        if (!slot.explained || slot.explanation.empty()) {
            continue;
        }
        html += "<dt>" + writeHtml(set.left[i]) + "</dt>";
        for (const std::string& line : slot.explanation) {
            html += "<dd>" + writeHtml(line) + "</dd>";
        }
    }
    // With nothing explained there is no list at all, so the general feedback stays empty.
    return html.empty() ? html : "<dl>" + html + "</dl>";
}

// What no learner sees and so does not travel: the lines of unexplained items, spare numbers.
void leftOut(const ContentSet& set, std::vector<std::string>& warnings) {
    const std::size_t items = itemCount(set);
    std::size_t hiddenLines = 0;
    for (std::size_t i = 0; i < items && i < set.itemSlots.size(); ++i) {
        hiddenLines += !set.itemSlots[i].explained && !set.itemSlots[i].explanation.empty() ? 1 : 0;
    }
    if (hiddenLines > 0) {
        warnings.push_back(
            tr("the explanation lines of {1} items that are not explained are left "
               "out: no learner sees them",
               {std::to_string(hiddenLines)}));
    }
    const std::size_t longer = std::max(set.left.size(), set.right.size());
    // Slots past the longer side: with 3 left texts, 5 right texts and 7 slots, the warning names
    // 6 to 7.
    if (set.itemSlots.size() > longer) {
        warnings.push_back(
            tr("the spare item numbers {1} to {2} are left out: no learner sees them",
               {std::to_string(longer + 1), std::to_string(set.itemSlots.size())}));
    }
}

std::string fileName(const std::string& path) {
    // With no '/' in the path, rfind gives npos and npos + 1 wraps to 0, so the whole path is
    // kept.
    return path.substr(path.rfind('/') + 1);
}

// GIFT's special characters written with a backslash, a line break as \n.
std::string giftEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
    }
    return out;
}

bool blankAtEnds(const std::string& text) {
    // True for a blank at either end or any doubled blank.
    return !text.empty() &&
           (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos);
}

}  // namespace

// The only refusal is more left texts than right texts; extra right texts travel as distractors.
std::vector<std::string> unexportable(const ContentSet& set) {
    std::vector<std::string> problems;
    if (set.left.size() > set.right.size()) {
        problems.push_back(
            tr("the test has {1} unpaired left texts, and a Moodle matching question "
               "has no subquestion without an answer; make them items or leave "
               "them out",
               {std::to_string(set.left.size() - set.right.size())}));
    }
    return problems;
}

std::string moodleXml(const ContentSet& set, const content_writer::PictureFiles& pictures,
                      std::vector<std::string>& warnings) {
    leftOut(set, warnings);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    xml += "  <question type=\"matching\">\n";
    xml += "    <name><text>" + xmlEscaped(set.title) + "</text></name>\n";
    // The HTML is escaped a second time as XML element content.
    xml += "    <questiontext format=\"html\"><text>" + xmlEscaped(instructionHtml(set)) +
           "</text></questiontext>\n";
    xml += "    <generalfeedback format=\"html\"><text>" + xmlEscaped(explanationsHtml(set)) +
           "</text></generalfeedback>\n";
    xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n";
    xml += "    <hidden>0</hidden>\n    <shuffleanswers>true</shuffleanswers>\n";
    const std::size_t items = itemCount(set);
    // One subquestion for each right text; past the items its text stays empty, which makes it a
    // distractor.
    for (std::size_t i = 0; i < set.right.size(); ++i) {
        xml += "    <subquestion format=\"html\">\n";
        std::string files;
        std::string left;
        if (i < items) {
            left = "<p>" + writeHtml(set.left[i]) + "</p>";
            const std::string picture = i < set.itemSlots.size() ? set.itemSlots[i].picture : "";
            // A picture is written only when its bytes are in PICTURES. The img refers to its file
            // name alone under @@PLUGINFILE@@.
            if (!picture.empty() && pictures.count(picture) != 0) {
                left += "<p><img src=\"@@PLUGINFILE@@/" + fileName(picture) + "\" alt=\"\"></p>";
                // The file content_set::doubleName gives for the picture is embedded too when
                // present, with no img of its own.
                for (const std::string& path : {picture, content_set::doubleName(picture)}) {
                    const auto file = pictures.find(path);
                    if (file != pictures.end()) {
                        files += "      <file name=\"" + xmlEscaped(fileName(path)) +
                                 "\" path=\"/\" encoding=\"base64\">" + base64(file->second) +
                                 "</file>\n";
                    }
                }
            }
        }
        xml += "      <text>" + xmlEscaped(left) + "</text>\n" + files;
        xml += "      <answer><text>" + xmlEscaped(set.right[i]) + "</text></answer>\n";
        xml += "    </subquestion>\n";
    }
    xml += "  </question>\n</quiz>\n";
    return xml;
}

std::string gift(const ContentSet& set, std::vector<std::string>& warnings) {
    leftOut(set, warnings);
    // Any slot with a picture counts, spare slots included.
    const bool pictures =
        std::any_of(set.itemSlots.begin(), set.itemSlots.end(),
                    [](const content_set::Slot& slot) { return !slot.picture.empty(); });
    if (pictures) {
        warnings.push_back(
            tr("the pictures are left out: GIFT carries none; export to a .xml file "
               "to keep them"));
    }
    std::string out = "// " + tr("A matching test, written by MIV") + "\n";
    // Title and instruction go on one line. writeHtml writes line breaks as references and
    // giftEscaped writes them as "\n", so the only raw line breaks are the ones written here, and
    // no blank line splits the question.
    out += "::" + giftEscaped(set.title) + "::[html]" + giftEscaped(instructionHtml(set)) + " {\n";
    const std::size_t items = itemCount(set);
    for (std::size_t i = 0; i < set.right.size(); ++i) {
        if (blankAtEnds(set.right[i])) {
            warnings.push_back(
                tr("right text {1} \"{2}\" loses its blanks at the ends or its "
                   "double blanks: GIFT trims them; export to a .xml file to keep "
                   "them",
                   {std::to_string(i + 1), set.right[i]}));
        }
        // The left text is written as HTML, as the [html] marker says, then GIFT-escaped. A
        // distractor's line is "=-> right".
        out += "=" + (i < items ? giftEscaped(writeHtml(set.left[i])) + " " : std::string()) +
               "-> " + giftEscaped(set.right[i]) + "\n";
    }
    const std::string explanations = explanationsHtml(set);
    if (!explanations.empty()) {
        // The explanations go after "####", where the reader takes the general feedback from.
        out += "####" + giftEscaped(explanations) + "\n";
    }
    return out + "}\n";
}

}  // namespace exchange
