// SPDX-License-Identifier: GPL-3.0-or-later
#include "moodle_xml_reader.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "i18n.h"

namespace exchange {
namespace {

using miv::i18n::tr;

// The file as a small tree: only what a question is read from.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<std::unique_ptr<Element>> children;
    Place where;

    std::string attribute(const std::string& key) const {
        for (const auto& [name, value] : attributes) {
            if (name == key) {
                return value;
            }
        }
        return "";
    }
    const Element* child(const std::string& wanted) const {
        for (const auto& element : children) {
            if (element->name == wanted) {
                return element.get();
            }
        }
        return nullptr;
    }
    // The text of the <text> child, as Moodle writes every text.
    std::string textChild() const {
        const Element* text = child("text");
        return text != nullptr ? text->text : "";
    }
};

class XmlReader {
  public:
    explicit XmlReader(const std::string& bytes) : bytes_(bytes) {}

    ReadQuestions read() {
        // The size is checked before any parsing, so an oversized file is refused without building
        // a tree.
        if (bytes_.size() > kMaxXmlFileBytes) {
            problem({1, 1}, tr("the file is larger than {1} MiB, more than any question bank of "
                               "matching questions; export fewer questions at a time",
                               {std::to_string(kMaxXmlFileBytes / 1024 / 1024)}));
            return std::move(result_);
        }
        std::unique_ptr<Element> root = parse();
        if (!root) {
            return std::move(result_);
        }
        if (root->name != "quiz") {
            problem(root->where, tr("the file's outermost element is <{1}>, not <quiz>: this is no "
                                    "Moodle XML question file; export the questions from Moodle's "
                                    "question bank as \"Moodle XML format\"",
                                    {root->name}));
            return std::move(result_);
        }
        // Numbers every question that is not a category from 1, skipped types included, so the
        // number in a warning is the question's place among the file's questions.
        std::size_t number = 0;
        for (const auto& element : root->children) {
            if (element->name != "question") {
                continue;
            }
            const std::string type = element->attribute("type");
            // Moodle's export writes a category as a question of type "category"; it is passed
            // over without a number or a warning.
            if (type == "category") {
                continue;
            }
            ++number;
            // A question of another type gives only a warning, so the file's matching questions
            // are still read.
            if (type != "matching") {
                const Element* name = element->child("name");
                problem(element->where,
                        tr("question {1} (\"{2}\") is a question of type \"{3}\"; only matching "
                           "questions become tests, so it is skipped",
                           {std::to_string(number), name ? name->textChild() : "", type}),
                        true);
                continue;
            }
            // Checked before each matching question is read, so at most kMaxQuestions are kept. On
            // the one after that, an error is recorded and the rest of the file is not read.
            if (result_.questions.size() == kMaxQuestions) {
                problem(element->where,
                        tr("more than {1} matching questions in one file; export fewer at a time",
                           {std::to_string(kMaxQuestions)}));
                break;
            }
            matching(*element);
        }
        return std::move(result_);
    }

  private:
    // Without the flag a problem is an error, not a warning.
    void problem(Place where, const std::string& message, bool warning = false) {
        result_.problems.push_back({where, message, warning});
    }

    // Builds the whole tree in one pass over Qt's tokens and stops at the first refused token. On
    // any problem it returns null, and the part already built is dropped.
    std::unique_ptr<Element> parse() {
        QXmlStreamReader xml(
            QByteArray::fromRawData(bytes_.data(), static_cast<qsizetype>(bytes_.size())));
        // The path from the root to the element being read. The raw pointers stay valid because
        // moving a unique_ptr into children does not move the Element it owns.
        std::vector<Element*> open;
        std::size_t elements = 0;
        std::unique_ptr<Element> root;
        const auto here = [&xml]() {
            return Place{static_cast<int>(xml.lineNumber()), static_cast<int>(xml.columnNumber())};
        };
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                // A document type can declare entities that expand without end ("billion laughs")
                // or name other files to read; Moodle's export has none. Named where it starts.
                const std::size_t at = bytes_.find("<!DOCTYPE");
                const int line =
                    at == std::string::npos
                        ? here().line
                        : 1 + static_cast<int>(std::count(
                                  bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                                  '\n'));
                problem({line, 1},
                        tr("the file declares a document type (<!DOCTYPE ...>), which can "
                           "define entities; a Moodle XML file has none, so it is refused: "
                           "remove the declaration or export the questions again"));
                return nullptr;
            }
            // Qt reports an EntityReference for an entity it cannot resolve. With no document type
            // allowed, only XML's predefined entities and character references resolve, so
            // anything else ends the parse here.
            if (token == QXmlStreamReader::EntityReference) {
                problem(here(), tr("the entity \"&{1};\" is not one of XML's own; write the "
                                   "character itself",
                                   {xml.name().toString().toStdString()}));
                return nullptr;
            }
            if (token == QXmlStreamReader::StartElement) {
                // Depth is checked before the push, so open never holds more than kMaxXmlDepth
                // elements.
                if (static_cast<int>(open.size()) == kMaxXmlDepth) {
                    problem(here(), tr("the elements are nested more than {1} deep, far deeper "
                                       "than a Moodle XML file; this is no question file",
                                       {std::to_string(kMaxXmlDepth)}));
                    return nullptr;
                }
                if (++elements == kMaxXmlElements) {
                    problem(here(), tr("the file has more than {1} elements, far more than a bank "
                                       "of matching questions; export fewer questions at a time",
                                       {std::to_string(kMaxXmlElements)}));
                    return nullptr;
                }
                auto element = std::make_unique<Element>();
                element->name = xml.name().toString().toStdString();
                element->where = here();
                for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                    element->attributes.emplace_back(attribute.name().toString().toStdString(),
                                                     attribute.value().toString().toStdString());
                }
                // The raw pointer is taken before the move, since element is empty after it.
                Element* raw = element.get();
                if (open.empty()) {
                    root = std::move(element);
                } else {
                    open.back()->children.push_back(std::move(element));
                }
                open.push_back(raw);
            } else if (token == QXmlStreamReader::EndElement) {
                // Closes the innermost element, so following text and elements go to its parent.
                open.pop_back();
            } else if (token == QXmlStreamReader::Characters && !open.empty()) {
                // One element's text can arrive as several Characters tokens, so they are
                // appended. Whitespace between children is kept as well. Text outside the root is
                // dropped.
                open.back()->text += xml.text().toString().toStdString();
            }
        }
        // After atEnd, hasError tells a malformed file from a complete one.
        if (xml.hasError()) {
            problem(here(), tr("the file is not well-formed XML ({1}); mend it at this place or "
                               "export the questions from Moodle again",
                               {xml.errorString().toStdString()}));
            return nullptr;
        }
        // Reached when a well-formed input holds no element at all, for example an empty file.
        if (!root) {
            problem({1, 1}, tr("the file holds no XML element; export the questions from Moodle's "
                               "question bank as \"Moodle XML format\""));
        }
        return root;
    }

    // A text element (<questiontext>, <subquestion>, <generalfeedback>) with its files.
    QuestionText text(const Element& element, const std::string& owner) {
        QuestionText text;
        text.text = element.textChild();
        const std::string format = element.attribute("format");
        // A missing format, "html" and "moodle_auto_format" are read as HTML; any other value is
        // read as plain text.
        text.html = format.empty() || format == "html" || format == "moodle_auto_format";
        text.where = element.where;
        for (const auto& file : element.children) {
            if (file->name != "file") {
                continue;
            }
            const std::string name = file->attribute("name");
            // The limit applies to the raw text, before whitespace is removed. The message turns
            // base64 characters into decoded bytes at 3 per 4: a limit of 16 MiB of base64 would
            // be shown as 12 MiB.
            if (file->text.size() > kMaxBase64Bytes) {
                problem(file->where,
                        tr("{1}: the picture \"{2}\" is larger than {3} MiB; a test's "
                           "picture is far smaller: make it smaller in Moodle",
                           {owner, name, std::to_string(kMaxBase64Bytes / 4 * 3 / 1024 / 1024)}));
                continue;
            }
            QByteArray base64;
            // Whitespace is removed first, because decoding with AbortOnBase64DecodingErrors
            // rejects any character outside the base64 alphabet.
            for (const char c : file->text) {
                if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
                    base64 += c;
                }
            }
            const auto decoded =
                QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            // The encoding attribute is checked after decoding, so text that decodes is still
            // refused without encoding="base64".
            if (!decoded || file->attribute("encoding") != "base64") {
                problem(file->where, tr("{1}: the file \"{2}\" is not base64 as Moodle writes it; "
                                        "export the question again",
                                        {owner, name}));
                continue;
            }
            // A later file of the same name replaces an earlier one.
            text.files[name] = std::string(decoded.decoded.constData(),
                                           static_cast<std::size_t>(decoded.decoded.size()));
        }
        return text;
    }

    void matching(const Element& element) {
        MatchingQuestion question;
        question.where = element.where;
        if (const Element* name = element.child("name")) {
            question.name = name->textChild();
        }
        // Each message about the question's texts and files names it this way.
        const std::string owner = tr("question \"{1}\"", {question.name});
        if (const Element* text = element.child("questiontext")) {
            question.question = this->text(*text, owner);
        }
        if (const Element* feedback = element.child("generalfeedback")) {
            question.feedback = this->text(*feedback, owner);
        }
        for (const auto& child : element.children) {
            if (child->name != "subquestion") {
                continue;
            }
            // On the first subquestion over the limit, the whole question is dropped. The return
            // comes before push_back, so the pairs already read never reach result_.
            if (question.pairs.size() == kMaxPairs) {
                problem(child->where, tr("{1} has more than {2} subquestions; a test holds fewer, "
                                         "so it is skipped",
                                         {owner, std::to_string(kMaxPairs)}));
                return;
            }
            MatchingPair pair;
            pair.where = child->where;
            // A subquestion is itself a text element, so its left text and pictures are read like
            // the question text.
            pair.left = text(*child, owner);
            // A subquestion without an <answer> keeps an empty right text.
            if (const Element* answer = child->child("answer")) {
                pair.right = answer->textChild();
            }
            question.pairs.push_back(std::move(pair));
        }
        result_.questions.push_back(std::move(question));
    }

    // A reference, so the bytes must outlive the reader. readMoodleXml keeps them alive for its
    // single read() call.
    const std::string& bytes_;
    ReadQuestions result_;
};

}  // namespace

// A new reader per call, so no result or problem carries over from one file to the next.
ReadQuestions readMoodleXml(const std::string& bytes) {
    return XmlReader(bytes).read();
}

}  // namespace exchange
