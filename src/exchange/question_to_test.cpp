// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_to_test.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "content_reader/picture_check.h"
#include "html_text.h"
#include "i18n.h"
#include "layout_limits.h"
#include "picture_encoding.h"

namespace exchange {
namespace {

using miv::i18n::tr;
namespace layout = miv::layout;

// What the picture window shows of a picture, in pixels.
constexpr int kPictureBoxWidth = layout::kPictureBoxWidth / layout::kTwipsPerPixel;
// Both sizes are twips divided by twips per pixel, with integer division rounding down.
constexpr int kPictureBoxHeight = layout::kPictureBoxHeight / layout::kTwipsPerPixel;

// A picture larger than this is no picture for a test (and would cost too much to decode).
constexpr int kMaxSourcePixels = 8000;

// The text of an HTML or plain text: lines of HTML, or the plain text's lines.
std::vector<std::string> linesOf(const QuestionText& text) {
    if (text.html) {
        return htmlText(text.text).lines;
    }
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text.text) {
        // Splits at '\n' and drops every '\r', so "a\r\nb" gives "a" and "b".
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // Keeps a last line that has no newline after it. An empty text still gives one empty line
    // here, which the loop below removes, so an empty text yields no lines.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    // Only trailing empty lines are trimmed: "a\n\nb\n\n" becomes "a", "", "b".
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// Joins the lines with single spaces, so "a", "", "b" becomes "a  b", with two spaces because the
// empty line still adds its separator.
std::string lineOf(const QuestionText& text) {
    const std::vector<std::string> lines = linesOf(text);
    std::string line;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        line += (i == 0 ? "" : " ") + lines[i];
    }
    return line;
}

// "@@PLUGINFILE@@/a%20b.jpg" -> "a b.jpg"; empty for a picture from elsewhere.
std::string embeddedName(const std::string& source) {
    const std::string prefix = "@@PLUGINFILE@@/";
    // rfind from position 0 can only match at the start, so this tests for the prefix.
    if (source.rfind(prefix, 0) != 0) {
        return "";
    }
    std::string name;
    for (std::size_t i = prefix.size(); i < source.size(); ++i) {
        // An escape is decoded only when two hex digits follow it: "a%20b" gives "a b", while
        // "%zz" or a "%2" at the end stays as written.
        if (source[i] == '%' && i + 2 < source.size() &&
            std::isxdigit(static_cast<unsigned char>(source[i + 1])) != 0 &&
            std::isxdigit(static_cast<unsigned char>(source[i + 2])) != 0) {
            name += static_cast<char>(std::strtol(source.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            name += source[i];
        }
    }
    return name;
}

}  // namespace

std::pair<std::string, std::string> testPicture(const std::string& bytes,
                                                const std::string& doubled, std::string& error) {
    const content_set::PictureVerdict verdict = content_set::checkPicture(bytes, 1);
    // The bytes are kept as they are when checkPicture finds no error. If the given 2x picture
    // also passes as a 2x picture, both are kept; otherwise the picture is kept alone if it has no
    // warning either. A warning with an absent or failing 2x picture, or any error, leads to
    // re-encoding below.
    if (verdict.error.empty() && (verdict.warning.empty() || !doubled.empty())) {
        if (!doubled.empty() && content_set::checkPicture(doubled, 2).error.empty()) {
            return {bytes, doubled};
        }
        if (verdict.warning.empty()) {
            return {bytes, ""};
        }
    }
    // QImageReader over a buffer can report the size before the pixels are decoded, so an
    // oversized picture is refused without decoding it.
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // An invalid size, where the format is unknown or cannot report its size, is refused too.
    if (!size.isValid() || size.width() > kMaxSourcePixels || size.height() > kMaxSourcePixels) {
        error = size.isValid()
                    ? tr("it is {1} x {2} pixels, larger than {3} x {3}; make it smaller",
                         {std::to_string(size.width()), std::to_string(size.height()),
                          std::to_string(kMaxSourcePixels)})
                    : tr("it is no picture Qt can read; save it as a JPEG or PNG");
        // Two empty strings; callers detect failure by the empty first one.
        return {};
    }
    QImage image;
    if (!reader.read(&image)) {
        error = tr("it cannot be read ({1}); save it again as a JPEG or PNG",
                   {reader.errorString().toStdString()});
        return {};
    }
    using picture_encoding::baselineJpeg;
    using picture_encoding::fittedWithin;
    const QImage single = fittedWithin(image, kPictureBoxWidth, kPictureBoxHeight);
    std::string twice;
    // A 2x picture is made only when the source is wider or taller than the fitted 1x picture.
    if (image.width() > single.width() || image.height() > single.height()) {
        twice = baselineJpeg(fittedWithin(image, 2 * kPictureBoxWidth, 2 * kPictureBoxHeight));
    }
    return {baselineJpeg(single), twice};
}

std::string folderName(const std::string& name, std::size_t number) {
    std::string safe;
    bool dash = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Every byte of 0x80 or above counts as a letter, so UTF-8 characters pass whole. Each run
        // of other bytes becomes one '-' between kept parts, never at either end: "  Hello, world!
        // " gives "Hello-world".
        const bool letter = byte >= 0x80 || std::isalnum(byte) != 0 || byte == '_';
        if (letter) {
            if (dash && !safe.empty()) {
                safe += '-';
            }
            dash = false;
            safe += name[i];
        } else {
            dash = true;
        }
    }
    // Cut at a character's start, never inside one.
    if (safe.size() > 64) {
        // Steps back from byte 64 over UTF-8 continuation bytes (10xxxxxx), so the result is at
        // most 64 bytes.
        std::size_t cut = 64;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        safe.resize(cut);
    }
    // For example, folderName("", 3) gives "question-3"; toTest titles a question that has neither
    // a name nor a text this way.
    return safe.empty() ? "question-" + std::to_string(number) : safe;
}

ImportedTest toTest(const MatchingQuestion& question, std::size_t number) {
    ImportedTest test;
    content_set::ContentSet& set = test.set;
    const auto problem = [&test](Place where, const std::string& message, bool warning) {
        test.problems.push_back({where, message, warning});
    };
    set.siteAddress = kImportedSiteAddress;
    set.instruction = linesOf(question.question);
    // A test needs a title: GIFT's is optional.
    set.title = !question.name.empty()     ? question.name
                : !set.instruction.empty() ? set.instruction.front()
                                           : folderName("", number);
    // Only an HTML question text is searched for pictures.
    if (question.question.html && !htmlText(question.question.text).pictures.empty()) {
        problem(question.question.where,
                tr("the question text's pictures are left out: a test shows pictures of its left "
                   "items only"),
                true);
    }

    std::vector<std::string> distractors;
    for (std::size_t i = 0; i < question.pairs.size(); ++i) {
        const MatchingPair& pair = question.pairs[i];
        const std::string left = lineOf(pair.left);
        const std::vector<std::string> pictures =
            pair.left.html ? htmlText(pair.left.text).pictures : std::vector<std::string>{};
        // A pair with neither a text nor a picture is a distractor. Its right text is appended
        // after all paired right texts, so left[i] stays paired with right[i].
        if (left.empty() && pictures.empty()) {
            distractors.push_back(pair.right);
            continue;
        }
        const std::string owner = tr("subquestion {1}", {std::to_string(i + 1)});
        // A picture-only pair is an error and adds nothing, so left, right and itemSlots stay in
        // step.
        if (left.empty()) {
            problem(pair.where,
                    tr("{1} is only a picture; a test's left item is a text, so the "
                       "question cannot become a test: give it a text in Moodle",
                       {owner}),
                    false);
            continue;
        }
        // left, right and itemSlots are pushed together, so index i of each belongs to the same
        // pair.
        set.left.push_back(left);
        set.right.push_back(pair.right);
        content_set::Slot slot;
        if (pictures.size() > 1) {
            problem(pair.where,
                    tr("{1} has {2} pictures; a test shows one an item, so only the "
                       "first is kept",
                       {owner, std::to_string(pictures.size())}),
                    true);
        }
        if (!pictures.empty()) {
            const std::string name = embeddedName(pictures.front());
            const auto file = pair.left.files.find(name);
            // Only a "@@PLUGINFILE@@/" source found among this subquestion's own files is used.
            if (name.empty() || file == pair.left.files.end()) {
                problem(pair.where,
                        tr("{1}: the picture \"{2}\" is not in the file (a picture "
                           "from the web is not fetched), so the item has none",
                           {owner, pictures.front()}),
                        true);
            } else {
                const auto doubled = pair.left.files.find(content_set::doubleName(name));
                std::string error;
                const auto [single, twice] = testPicture(
                    file->second, doubled != pair.left.files.end() ? doubled->second : "", error);
                if (single.empty()) {
                    problem(pair.where,
                            tr("{1}: the picture \"{2}\" is left out: {3}", {owner, name, error}),
                            true);
                } else {
                    // The number is set.left.size() after the push, so the first item's picture is
                    // "pictures/1.jpg", matching its 1-based place.
                    const std::string path = "pictures/" + std::to_string(set.left.size()) + ".jpg";
                    slot.picture = path;
                    test.pictures[path] = single;
                    if (!twice.empty()) {
                        test.pictures[content_set::doubleName(path)] = twice;
                    }
                }
            }
        }
        set.itemSlots.push_back(slot);
    }
    set.right.insert(set.right.end(), distractors.begin(), distractors.end());

    // The explanations: a list in the general feedback whose terms are left texts.
    if (!question.feedback.text.empty()) {
        const Explanations explanations =
            question.feedback.html ? explanationsOf(question.feedback.text) : Explanations{};
        // Starts false only when the feedback had text left over and no term at all. Any term that
        // matches no left text also sets it false.
        bool placed = !explanations.rest || !explanations.terms.empty();
        for (const auto& [term, lines] : explanations.terms) {
            // Terms match left texts exactly, as lineOf produced them; with duplicate left texts,
            // the first one gets the explanation.
            const auto item = std::find(set.left.begin(), set.left.end(), term);
            if (item == set.left.end()) {
                placed = false;
                continue;
            }
            content_set::Slot& slot =
                set.itemSlots[static_cast<std::size_t>(item - set.left.begin())];
            slot.explanation = lines;
            slot.explained = !lines.empty();
        }
        // Warns when a term was not placed, when text lay outside the list, or when the feedback
        // is plain text, which is never read for explanations.
        if (!placed || explanations.rest ||
            (!question.feedback.html && !question.feedback.text.empty())) {
            problem(question.feedback.where,
                    tr("the general feedback is left out where it is not a list of explanations "
                       "by left text (<dl><dt>left text</dt><dd>line</dd></dl>)"),
                    true);
        }
    }
    // Reached when every subquestion was empty or picture-only; as an error, this problem stops
    // the test.
    if (set.left.empty()) {
        problem(question.where,
                tr("the question has no subquestion with a text, so there is no "
                   "pair to make a test of"),
                false);
    }
    return test;
}

}  // namespace exchange
