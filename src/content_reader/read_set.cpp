#include "read_set.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

#include "picture_check.h"
#include "reader_limits.h"
#include "text_checks.h"
#include "toml_subset.h"
#include "utf8.h"

namespace content_set {
namespace {

using toml::Kind;
using toml::Node;

std::string joined(std::initializer_list<std::string_view> words) {
    std::string text;
    for (std::string_view word : words) {
        text += (text.empty() ? "" : ", ") + std::string(word);
    }
    return text;
}

std::string describe(const std::string& owner, std::string_view key) {
    return owner + ": \"" + std::string(key) + "\"";
}

// Unknown keys are errors: a misspelt key must not pass silently.
void checkKeys(const Node& table, std::initializer_list<std::string_view> known,
               const std::string& owner) {
    for (const toml::Member& member : table.members) {
        if (std::find(known.begin(), known.end(), member.key) == known.end()) {
            throw SetError(member.keyAt, owner + ": unknown key \"" + member.key +
                                             "\" (the keys here are " + joined(known) + ")");
        }
    }
}

std::string textOf(const Node& node, const std::string& what) {
    if (node.kind != Kind::text) {
        throw SetError(node.where,
                       what + " must be a text in quotes, not " + toml::typeWords(node));
    }
    checkText(node.text, node.where, what);
    return node.text;
}

const Node& required(const Node& table, std::string_view key, const std::string& owner,
                     const std::string& kind) {
    const Node* node = table.get(key);
    if (node == nullptr) {
        throw SetError(table.where,
                       owner + ": no \"" + std::string(key) + "\" (" + kind + ") is given");
    }
    return *node;
}

// A text that must show something: not empty, not only blanks or invisible characters.
std::string visibleText(const Node& node, const std::string& what) {
    std::string text = textOf(node, what);
    if (text.empty()) {
        throw SetError(node.where, what + " is empty");
    }
    if (looksEmpty(text)) {
        throw SetError(node.where,
                       what + " holds only blanks or invisible characters; it would look empty");
    }
    return text;
}

std::string requiredText(const Node& table, std::string_view key, const std::string& owner) {
    return visibleText(required(table, key, owner, "a text in quotes"), describe(owner, key));
}

std::vector<std::string> textList(const Node& node, const std::string& what, std::size_t most) {
    if (node.kind != Kind::list) {
        throw SetError(node.where,
                       what + " must be a list of texts in quotes, not " + toml::typeWords(node));
    }
    if (node.entries.size() > most) {
        throw SetError(node.entries[most].where,
                       what + " has more than " + std::to_string(most) + " entries");
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < node.entries.size(); ++i) {
        texts.push_back(textOf(node.entries[i], what + ", entry " + std::to_string(i + 1)));
    }
    return texts;
}

bool flagOf(const Node& node, const std::string& what) {
    if (node.kind != Kind::boolean) {
        throw SetError(node.where, what + " must be true or false, not " + toml::typeWords(node));
    }
    return node.flag;
}

const Node& tableOf(const Node& node, const std::string& what) {
    if (node.kind != Kind::table) {
        throw SetError(node.where, what + " must be a table, not " + toml::typeWords(node));
    }
    return node;
}

// The tables of "[[key]]", or null when the set has none.
const Node* arrayOfTables(const Node& root, std::string_view key, const std::string& shape) {
    const Node* node = root.get(key);
    if (node == nullptr) {
        return nullptr;
    }
    bool tables = node->kind == Kind::list;
    for (std::size_t i = 0; tables && i < node->entries.size(); ++i) {
        tables = node->entries[i].kind == Kind::table;
    }
    if (!tables) {
        throw SetError(node->where, "\"" + std::string(key) + "\" must be written as " + shape +
                                        " tables, not " + toml::typeWords(*node));
    }
    return node;
}

void readTwips(const Node& layout, std::string_view key, int& value) {
    const Node* node = layout.get(key);
    if (node == nullptr) {
        return;  // the default
    }
    const std::string what = "layout: \"" + std::string(key) + "\"";
    if (node->kind != Kind::integer) {
        throw SetError(node->where,
                       what + " must be a whole number of twips, not " + toml::typeWords(*node));
    }
    if (node->integer < 0 || node->integer > kMaxTwips) {
        throw SetError(node->where, what + " = " + std::to_string(node->integer) +
                                        " does not fit a 16-bit number: it must lie between 0 "
                                        "and " +
                                        std::to_string(kMaxTwips));
    }
    value = static_cast<int>(node->integer);
}

Layout readLayout(const Node& root) {
    Layout layout;
    const Node* node = root.get("layout");
    if (node == nullptr) {
        return layout;
    }
    const Node& table = tableOf(*node, "layout");
    checkKeys(table,
              {"width", "left_list_left", "left_list_width", "right_list_left", "right_list_width"},
              "layout");
    readTwips(table, "width", layout.width);
    readTwips(table, "left_list_left", layout.leftListLeft);
    readTwips(table, "left_list_width", layout.leftListWidth);
    readTwips(table, "right_list_left", layout.rightListLeft);
    readTwips(table, "right_list_width", layout.rightListWidth);
    return layout;
}

bool matchesName(const std::string& text, std::string_view first, std::string_view rest) {
    if (text.empty() || first.find(text[0]) == std::string_view::npos) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return rest.find(c) != std::string_view::npos; });
}

constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

// A name of the program's files: bounded, so that the files named after it stay valid names.
std::string programName(const Node& table, std::string_view key) {
    std::string name = requiredText(table, key, "program");
    if (name.size() > kMaxNameLength) {
        throw SetError(table.get(key)->where, describe("program", key) + " is longer than " +
                                                  std::to_string(kMaxNameLength) + " characters");
    }
    return name;
}

bool isReverseDomainName(const std::string& id) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(kLower) + "_";
    if (!matchesName(id, letters, letters + std::string(kDigits) + ".-")) {
        return false;
    }
    std::size_t dots = 0;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] == '.') {
            ++dots;
            if (i + 1 == id.size() || letters.find(id[i + 1]) == std::string::npos) {
                return false;
            }
        }
    }
    return dots >= 2;
}

void checkNotTaken(const Node& table, const std::vector<TakenName>& taken) {
    for (const TakenName& name : taken) {
        const Node* node = table.get(name.key);
        if (node != nullptr && node->text == name.value) {
            throw SetError(node->where, describe("program", name.key) + " = \"" + name.value +
                                            "\" is taken by " + name.whom + "; choose another");
        }
    }
}

ProgramIdentity readProgram(const Node& root, const OpenOptions& options) {
    const std::string owner = "program";
    if (!options.requireProgram && root.get("program") == nullptr) {
        return {};
    }
    const Node& table = tableOf(required(root, "program", "the set", "a [program] table"), owner);
    checkKeys(table, {"name", "package", "desktop_id", "caption", "caption_bg"}, owner);
    ProgramIdentity program;
    program.name = programName(table, "name");
    if (!matchesName(program.name, kLower, std::string(kLower) + std::string(kDigits) + "-_")) {
        throw SetError(table.get("name")->where,
                       "program: \"name\" must be a file name of small Latin letters, digits, "
                       "'-' and '_', starting with a letter");
    }
    program.package = programName(table, "package");
    if (program.package.size() < 2 ||
        !matchesName(program.package, std::string(kLower) + std::string(kDigits),
                     std::string(kLower) + std::string(kDigits) + "+-.")) {
        throw SetError(table.get("package")->where,
                       "program: \"package\" must be a Debian package name: small Latin "
                       "letters, digits, '+', '-' and '.', at least two, starting with a letter "
                       "or digit");
    }
    program.desktopId = programName(table, "desktop_id");
    if (!isReverseDomainName(program.desktopId)) {
        throw SetError(table.get("desktop_id")->where,
                       "program: \"desktop_id\" must be a reverse domain name such as "
                       "io.github.someone.test: at least three parts joined by dots, each "
                       "starting with a Latin letter or '_'");
    }
    checkNotTaken(table, options.taken);
    program.caption = requiredText(table, "caption", owner);
    program.captionBg = table.get("caption_bg") != nullptr
                            ? requiredText(table, "caption_bg", owner)
                            : program.caption;
    return program;
}

// Texts are unique within their list: matching by text gives a repeated text the first
// occurrence's number.
class UniqueTexts {
  public:
    explicit UniqueTexts(std::string side) : side_(std::move(side)) {}
    void add(const std::string& text, const std::string& owner, Position where) {
        auto [found, added] = seen_.emplace(text, owner);
        if (!added) {
            throw SetError(where, owner + ": the " + side_ + " text \"" + text +
                                      "\" is already the " + side_ + " text of " + found->second +
                                      "; every " + side_ + " text must differ from the others");
        }
    }

  private:
    std::string side_;
    std::map<std::string, std::string> seen_;
};

class SetReader {
  public:
    SetReader(const TestSource& source, std::vector<Diagnostic>& warnings)
        : source_(source), warnings_(warnings) {}

    ContentSet read(const Node& root, const OpenOptions& options) {
        checkKeys(root,
                  {"site_address", "title", "instruction", "program", "layout", "item", "unpaired",
                   "spare"},
                  "the set");
        set_.siteAddress = requiredText(root, "site_address", "the set");
        set_.title = requiredText(root, "title", "the set");
        set_.instruction = textList(required(root, "instruction", "the set", "a list of lines"),
                                    "\"instruction\"", kMaxLines);
        set_.program = readProgram(root, options);
        set_.layout = readLayout(root);
        readItems(root);
        readUnpaired(root);
        checkGradable();
        readSpares(root);
        return std::move(set_);
    }

  private:
    void addLeft(const std::string& text, const std::string& owner, Position where) {
        if (static_cast<int>(set_.left.size()) == kMaxLeftItems) {
            throw SetError(where, owner + ": more than " + std::to_string(kMaxLeftItems) +
                                      " left items; the test has room for " +
                                      std::to_string(kMaxLeftItems));
        }
        leftTexts_.add(text, owner, where);
        set_.left.push_back(text);
    }

    void addRight(const std::string& text, const std::string& owner, Position where) {
        if (static_cast<int>(set_.right.size()) == kMaxRightItems) {
            throw SetError(where, owner + ": more than " + std::to_string(kMaxRightItems) +
                                      " right items; grading cannot count them");
        }
        rightTexts_.add(text, owner, where);
        set_.right.push_back(text);
    }

    void readItems(const Node& root) {
        const Node* items = arrayOfTables(root, "item", "[[item]]");
        if (items == nullptr || items->entries.empty()) {
            throw SetError({1, 1},
                           "the set has no item: write at least one [[item]] with a left "
                           "and a right text");
        }
        for (std::size_t i = 0; i < items->entries.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            const std::string owner = "item " + std::to_string(number);
            const Node& item = items->entries[i];
            checkKeys(item, {"left", "right", "picture", "explanation", "explained"}, owner);
            addLeft(requiredText(item, "left", owner), owner, item.get("left")->where);
            addRight(requiredText(item, "right", owner), owner, item.get("right")->where);
            set_.itemSlots.push_back(readSlot(item, owner, number, true));
        }
    }

    void readUnpaired(const Node& root) {
        const Node* node = root.get("unpaired");
        if (node == nullptr) {
            return;
        }
        const Node& unpaired = tableOf(*node, "unpaired");
        checkKeys(unpaired, {"left", "right"}, "unpaired");
        const Node* left = unpaired.get("left");
        const Node* right = unpaired.get("right");
        if (left != nullptr && right != nullptr) {
            throw SetError(unpaired.where,
                           "unpaired: both \"left\" and \"right\" are given, but texts on both "
                           "sides would pair up; a left and a right text that belong together "
                           "are an [[item]]");
        }
        const Node* side = left != nullptr ? left : right;
        if (side == nullptr) {
            return;
        }
        const std::string sideName = left != nullptr ? "left" : "right";
        textList(*side, "unpaired: \"" + sideName + "\"", kMaxRightItems + 1);
        for (std::size_t i = 0; i < side->entries.size(); ++i) {
            const std::string owner = "unpaired " + sideName + " text " + std::to_string(i + 1);
            const Node& entry = side->entries[i];
            const std::string text = visibleText(entry, owner);
            if (left != nullptr) {
                addLeft(text, owner, entry.where);
            } else {
                addRight(text, owner, entry.where);
                unpairedRight_.push_back(entry.where);
            }
        }
    }

    // "Оцени" enables when the chosen pairs number at least three times the right texts left
    // over. The learner can pair until one list is empty: with more unpaired right texts than a
    // third of the items, the right texts left over always stay too many.
    void checkGradable() const {
        const std::size_t items = set_.left.size();
        const std::size_t leftOver = set_.right.size() - std::min(items, set_.right.size());
        if (items >= kGradingFactor * leftOver) {
            return;
        }
        const std::size_t allowed = items / kGradingFactor;
        throw SetError(unpairedRight_[allowed],
                       "unpaired right text " + std::to_string(allowed + 1) +
                           ": more unpaired right texts than a third of the items (" +
                           std::to_string(items) + " items allow " + std::to_string(allowed) +
                           "); \"Оцени\" would never enable, since it needs at least three "
                           "times as many chosen pairs as right texts left over");
    }

    void readSpares(const Node& root) {
        const Node* spares = arrayOfTables(root, "spare", "[[spare]]");
        if (spares == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < spares->entries.size(); ++i) {
            const int number =
                static_cast<int>(std::max(set_.left.size(), set_.right.size()) + i) + 1;
            const std::string owner = "spare item " + std::to_string(number);
            const Node& spare = spares->entries[i];
            checkKeys(spare, {"picture", "explanation", "explained"}, owner);
            Slot slot = readSlot(spare, owner, number, false);
            set_.itemSlots.resize(static_cast<std::size_t>(number));
            set_.itemSlots.back() = std::move(slot);
        }
    }

    // An item's or a spare number's explanation, flag and picture, for item number NUMBER.
    Slot readSlot(const Node& table, const std::string& owner, int number,
                  bool explainedByDefault) {
        const Node* lines = table.get("explanation");
        const Node* explained = table.get("explained");
        const Node* picture = table.get("picture");
        Slot slot;
        if (lines != nullptr) {
            slot.explanation = textList(*lines, describe(owner, "explanation"), kMaxLines);
        }
        // An empty list is no lines: nothing to explain, so it raises no flag by itself.
        slot.explained = explained != nullptr ? flagOf(*explained, describe(owner, "explained"))
                                              : explainedByDefault && !slot.explanation.empty();
        if (number > kMaxItemNumber) {
            refuseAboveLastNumber(table, owner, number, lines, slot.explained ? explained : nullptr,
                                  picture);
        }
        if (picture != nullptr) {
            slot.picture = readPicture(*picture, owner);
        }
        if (slot.explained && slot.explanation.empty()) {
            throw SetError(explained->where,
                           owner + ": \"explained\" is true but the item has no explanation lines");
        }
        return slot;
    }

    [[noreturn]] static void refuseAboveLastNumber(const Node& table, const std::string& owner,
                                                   int number, const Node* lines, const Node* flag,
                                                   const Node* picture) {
        const auto above = [&](const Node& node, const std::string& what) {
            throw SetError(node.where, owner + ": " + what + " for item number " +
                                           std::to_string(number) +
                                           "; the layout has them for item numbers 1 to " +
                                           std::to_string(kMaxItemNumber) + " only");
        };
        if (lines != nullptr) {
            above(*lines, "explanation lines");
        }
        if (flag != nullptr) {
            above(*flag, "an explanation flag");
        }
        if (picture != nullptr) {
            above(*picture, "a picture");
        }
        throw SetError(table.where,
                       owner + ": item numbers end at " + std::to_string(kMaxItemNumber));
    }

    // The picture's path inside the test, after its file (and its 2x file, where there is one)
    // passed the checks.
    std::string readPicture(const Node& node, const std::string& owner) {
        const std::string what = describe(owner, "picture");
        const std::string name = textOf(node, what);
        if (name.empty()) {
            throw SetError(node.where,
                           what + " is empty; leave the key out for an item without a picture");
        }
        const std::string file = owner + ": the picture file \"" + name + "\" ";
        std::string problem;
        const std::string path = memberPath(name, problem);
        if (path.empty()) {
            throw SetError(node.where, file + problem);
        }
        const auto [owned, added] = pictureOwners_.emplace(path, owner);
        if (!added) {
            throw SetError(node.where, file + "is already the picture of " + owned->second +
                                           "; every item needs a picture file of its own");
        }
        checkPictureFile(path, 1, node.where, file, false);
        const std::string doubled = doubleName(path);
        if (!doubled.empty()) {
            checkPictureFile(doubled, 2, node.where,
                             owner + ": the picture file \"" + doubled + "\" ", true);
        }
        return path;
    }

    void checkPictureFile(const std::string& path, int scale, Position where,
                          const std::string& file, bool optional) {
        const MemberRead read = source_.read(path, kMaxPictureBytes);
        if (optional && read.status == MemberRead::Status::missing) {
            return;
        }
        if (read.status != MemberRead::Status::read) {
            throw SetError(where, file + readFailure(read, kMaxPictureBytes));
        }
        const PictureVerdict verdict = checkPicture(read.bytes, scale);
        if (!verdict.error.empty()) {
            throw SetError(where, file + verdict.error);
        }
        if (!verdict.warning.empty()) {
            warnings_.push_back({"", where.line, where.column, file + verdict.warning, true});
        }
    }

    const TestSource& source_;
    std::vector<Diagnostic>& warnings_;
    ContentSet set_;
    UniqueTexts leftTexts_{"left"};
    UniqueTexts rightTexts_{"right"};
    std::vector<Position> unpairedRight_;
    std::map<std::string, std::string> pictureOwners_;
};

}  // namespace

ContentSet readSet(const std::string& bytes, const TestSource& source, const OpenOptions& options,
                   std::vector<Diagnostic>& warnings) {
    const Node root = toml::parse(checkFileText(bytes));
    return SetReader(source, warnings).read(root, options);
}

}  // namespace content_set
