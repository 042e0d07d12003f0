/*
 * Reads SET_DIR/content.toml with toml++ into a ContentSet and stops at the first problem with a
 * SetError that carries the TOML line and column. readSet drives the reading in a fixed order:
 * root keys, the set's texts, [program], the optional [layout], the [[item]] pairs, one side of
 * [unpaired], then the [[spare]] slots. Small helpers each accept one TOML type and throw a
 * message naming the owner and key, so every value is checked as it is read. Left and right texts
 * pass through shared capacity and uniqueness checks. Slots are numbered by item order, and spares
 * continue after the longer text list, which is why [unpaired] must be read before [[spare]].
 */
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>

#include <toml++/toml.h>

#include "content_set.h"
#include "jpeg_markers.h"

namespace content_set {
namespace {

// toml++ counts lines and columns from 1 as Position does, so the values carry over unchanged;
// only the width narrows to int.
Position positionOf(const toml::source_region& source) {
    return {static_cast<int>(source.begin.line), static_cast<int>(source.begin.column)};
}

Position positionOf(const toml::node& node) {
    return positionOf(node.source());
}

// Wording for "must be X, not Y" messages; every node type not listed, such as dates and times,
// falls to the last case.
std::string typeWords(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::string:
            return "a text";
        case toml::node_type::integer:
            return "a whole number";
        case toml::node_type::floating_point:
            return "a number with a fraction";
        case toml::node_type::boolean:
            return "true or false";
        case toml::node_type::array:
            return "a list";
        case toml::node_type::table:
            return "a table";
        default:
            return "a date or time";
    }
}

// Joins with ", " but puts none before the first word, so {"a", "b"} gives "a, b".
std::string joined(std::initializer_list<std::string_view> words) {
    std::string text;
    for (std::string_view word : words) {
        text += (text.empty() ? "" : ", ") + std::string(word);
    }
    return text;
}

// Unknown keys are errors: a misspelt key must not pass silently.
void checkKeys(const toml::table& table, std::initializer_list<std::string_view> known,
               const std::string& owner) {
    // Each key is compared against every known name; the first key not among them throws, pointing
    // at the key itself rather than at its value.
    for (auto&& [key, node] : table) {
        bool isKnown = false;
        for (std::string_view name : known) {
            isKnown = isKnown || key.str() == name;
        }
        if (!isKnown) {
            throw SetError(positionOf(key.source()), owner + ": unknown key \"" +
                                                         std::string(key.str()) + "\" (the keys " +
                                                         "here are " + joined(known) + ")");
        }
    }
}

// Gives owner and key as one label, e.g. owner "program" and key "name" give program: "name".
std::string describe(const std::string& owner, std::string_view key) {
    return owner + ": \"" + std::string(key) + "\"";
}

// A text must not break a list entry or a line.
void checkPlainText(const std::string& text, Position where, const std::string& what) {
    // Unsigned bytes, so UTF-8 bytes at 0x80 and above pass and only ASCII control bytes fail; a
    // tab (0x09) is rejected as well.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            throw SetError(where, what + " holds a line break or another control character");
        }
    }
}

std::string textOf(const toml::node& node, const std::string& what) {
    // as_string is null for any non-string node, so a number written where text is expected is
    // reported with its actual type.
    const auto* value = node.as_string();
    if (value == nullptr) {
        throw SetError(positionOf(node),
                       what + " must be a text in quotes, not " + typeWords(node));
    }
    checkPlainText(value->get(), positionOf(node), what);
    return value->get();
}

const toml::node& required(const toml::table& table, std::string_view key, const std::string& owner,
                           const std::string& kind) {
    // A missing key is reported at the start of the table that should hold it, since the key
    // itself has no position.
    const toml::node* node = table.get(key);
    if (node == nullptr) {
        throw SetError(positionOf(table),
                       owner + ": no \"" + std::string(key) + "\" (" + kind + ") is given");
    }
    return *node;
}

std::string requiredText(const toml::table& table, std::string_view key, const std::string& owner) {
    std::string text =
        textOf(required(table, key, owner, "a text in quotes"), describe(owner, key));
    // textOf accepts an empty string, so requiredText adds this check; an optional list entry may
    // still be empty.
    if (text.empty()) {
        throw SetError(positionOf(*table.get(key)), describe(owner, key) + " is empty");
    }
    return text;
}

// Each entry is checked on its own, so an error names its 1-based place, e.g. "instruction", entry
// 3.
std::vector<std::string> textList(const toml::node& node, const std::string& what) {
    const auto* list = node.as_array();
    if (list == nullptr) {
        throw SetError(positionOf(node),
                       what + " must be a list of texts in quotes, not " + typeWords(node));
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list->size(); ++i) {
        texts.push_back(textOf((*list)[i], what + ", entry " + std::to_string(i + 1)));
    }
    return texts;
}

bool flagOf(const toml::node& node, const std::string& what) {
    const auto* value = node.as_boolean();
    if (value == nullptr) {
        throw SetError(positionOf(node), what + " must be true or false, not " + typeWords(node));
    }
    return value->get();
}

const toml::table& tableOf(const toml::node& node, const std::string& what) {
    const auto* table = node.as_table();
    if (table == nullptr) {
        throw SetError(positionOf(node), what + " must be a table, not " + typeWords(node));
    }
    return *table;
}

// An absent key leaves the caller's default (the Layout initialisers) in place; a present one must
// be an integer from 0 to kMaxTwips.
void readTwips(const toml::table& layout, std::string_view key, int& value) {
    const toml::node* node = layout.get(key);
    if (node == nullptr) {
        return;  // the default
    }
    const std::string what = "layout: \"" + std::string(key) + "\"";
    const auto* number = node->as_integer();
    if (number == nullptr) {
        throw SetError(positionOf(*node),
                       what + " must be a whole number of twips, not " + typeWords(*node));
    }
    // The range is checked on the 64-bit TOML value before narrowing, so a huge number is reported
    // as written rather than wrapped.
    if (number->get() < 0 || number->get() > kMaxTwips) {
        throw SetError(positionOf(*node),
                       what + " = " + std::to_string(number->get()) +
                           " does not fit a 16-bit number: it must lie between 0 and " +
                           std::to_string(kMaxTwips));
    }
    value = static_cast<int>(number->get());
}

// The first character must be in first, and every character, including the first, must be in rest;
// "test-1" passes a name check, "1test" and "Test" fail.
bool matchesName(const std::string& text, std::string_view first, std::string_view rest) {
    if (text.empty() || first.find(text[0]) == std::string_view::npos) {
        return false;
    }
    for (char c : text) {
        if (rest.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

ProgramIdentity readProgram(const toml::table& root) {
    const std::string owner = "program";
    const toml::table& table =
        tableOf(required(root, "program", "the set", "a [program] table"), owner);
    checkKeys(table, {"name", "package", "desktop_id", "caption", "caption_bg"}, owner);
    ProgramIdentity program;
    program.name = requiredText(table, "name", owner);
    // name: a small letter first, then small letters, digits, '-' and '_'.
    if (!matchesName(program.name, kLower, std::string(kLower) + std::string(kDigits) + "-_")) {
        throw SetError(positionOf(*table.get("name")),
                       "program: \"name\" must be a file name of small Latin letters, digits, "
                       "'-' and '_', starting with a letter");
    }
    program.package = requiredText(table, "package", owner);
    // package: at least two characters, a small letter or digit first, then small letters, digits,
    // '+', '-' and '.'.
    if (program.package.size() < 2 ||
        !matchesName(program.package, std::string(kLower) + std::string(kDigits),
                     std::string(kLower) + std::string(kDigits) + "+-.")) {
        throw SetError(positionOf(*table.get("package")),
                       "program: \"package\" must be a Debian package name: small Latin "
                       "letters, digits, '+', '-' and '.', at least two, starting with a letter "
                       "or digit");
    }
    program.desktopId = requiredText(table, "desktop_id", owner);
    const std::string idLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(kLower) + "_";
    bool idValid =
        matchesName(program.desktopId, idLetters, idLetters + std::string(kDigits) + ".-");
    std::size_t dots = 0;
    // Each dot must be followed by an id letter, so a trailing dot, two dots in a row, or a digit
    // after a dot makes the id invalid; a leading dot already fails matchesName.
    for (std::size_t i = 0; idValid && i < program.desktopId.size(); ++i) {
        if (program.desktopId[i] == '.') {
            ++dots;
            idValid = i + 1 < program.desktopId.size() &&
                      idLetters.find(program.desktopId[i + 1]) != std::string::npos;
        }
    }
    // Two dots make three parts: "org.example.test" passes with dots = 2, "example.test" fails
    // with dots = 1.
    if (!idValid || dots < 2) {
        throw SetError(positionOf(*table.get("desktop_id")),
                       "program: \"desktop_id\" must be a reverse domain name such as "
                       "io.github.someone.test: at least three parts joined by dots, each "
                       "starting with a Latin letter or '_'");
    }
    program.caption = requiredText(table, "caption", owner);
    // caption_bg is optional and falls back to caption; once given it must be non-empty text like
    // the other keys.
    program.captionBg = table.get("caption_bg") != nullptr
                            ? requiredText(table, "caption_bg", owner)
                            : program.caption;
    return program;
}

// Reads the whole file; an empty optional when it cannot be read.
std::optional<std::vector<unsigned char>> fileBytes(const std::filesystem::path& path) {
    // The whole file is read in 4096-byte blocks; a read error found by ferror after the loop
    // discards everything read, so a partial file is never returned.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes;
    unsigned char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

std::string readPicture(const std::string& setDir, const toml::node& node,
                        const std::string& owner) {
    // An absent key means no picture; a present but empty text is an error, so "no picture" has
    // one spelling only.
    const std::string what = describe(owner, "picture");
    const std::string name = textOf(node, what);
    const Position where = positionOf(node);
    if (name.empty()) {
        throw SetError(where, what + " is empty; leave the key out for an item without a picture");
    }
    // The picture name is relative to the set folder, not to the working directory.
    const std::filesystem::path path = std::filesystem::path(setDir) / name;
    const std::string file = owner + ": the picture file \"" + name + "\"";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        throw SetError(where, file + " does not exist");
    }
    const auto bytes = fileBytes(path);
    if (!bytes) {
        throw SetError(where, file + " cannot be read");
    }
    // Each check below gives its own message, and the order matters: an SOI test first, then parse
    // errors, then progressive, then any other non-baseline frame or precision other than 8, and
    // only then the size.
    const jpeg::Info info = jpeg::parse(bytes->data(), bytes->size());
    if (!info.soi) {
        throw SetError(where, file + " is not a JPEG picture");
    }
    if (!info.error.empty()) {
        throw SetError(where, file + " is a broken JPEG picture (" + info.error + ")");
    }
    if (info.progressive) {
        throw SetError(where, file + " is a progressive JPEG; save it as a baseline JPEG");
    }
    if (!info.baseline || info.otherFrame || info.precision != 8) {
        throw SetError(where, file + " is not a baseline JPEG; save it as a baseline JPEG");
    }
    if (info.width > kMaxPictureWidth || info.height > kMaxPictureHeight) {
        throw SetError(where, file + " is " + std::to_string(info.width) + " x " +
                                  std::to_string(info.height) +
                                  " pixels, larger than the picture window can show (at most " +
                                  std::to_string(kMaxPictureWidth) + " x " +
                                  std::to_string(kMaxPictureHeight) + " pixels)");
    }
    // The stored path is absolute and normalised, so later steps can open it from any working
    // directory.
    return std::filesystem::absolute(path).lexically_normal().string();
}

// Reads an item's or a spare number's explanation, flag and picture into slot n.
Slot readSlot(const std::string& setDir, const toml::table& table, const std::string& owner,
              int number, bool explainedByDefault) {
    Slot slot;
    const toml::node* lines = table.get("explanation");
    const toml::node* explained = table.get("explained");
    const toml::node* picture = table.get("picture");
    // When explanation is present, the slot's flag defaults to true for items and false for
    // spares; an explicit "explained" always wins.
    if (lines != nullptr) {
        slot.explanation = textList(*lines, describe(owner, "explanation"));
    }
    slot.explained = explained != nullptr ? flagOf(*explained, describe(owner, "explained"))
                                          : explainedByDefault && lines != nullptr;
    if (picture != nullptr) {
        slot.picture = readPicture(setDir, *picture, owner);
    }
    // The number check runs after the keys are read, so a malformed value is reported first; a
    // number above kMaxItemNumber is always an error, pointed at the first data key present or,
    // failing that, the table.
    if (number > kMaxItemNumber) {
        const auto above = [&](const toml::node& node, const std::string& what) {
            throw SetError(positionOf(node), owner + ": " + what + " for item number " +
                                                 std::to_string(number) +
                                                 "; the layout has them for item numbers 1 to " +
                                                 std::to_string(kMaxItemNumber) + " only");
        };
        if (lines != nullptr) {
            above(*lines, "explanation lines");
        }
        if (slot.explained) {
            above(*explained, "an explanation flag");
        }
        if (picture != nullptr) {
            above(*picture, "a picture");
        }
        throw SetError(positionOf(table),
                       owner + ": item numbers end at " + std::to_string(kMaxItemNumber));
    }
    // An explained flag with no lines is rejected; for an item with an empty explanation list and
    // no flag, the default is true, so this error fires at the explanation's table.
    if (slot.explained && slot.explanation.empty()) {
        throw SetError(positionOf(*explained),
                       owner + ": \"explained\" is true but the item has no explanation lines");
    }
    return slot;
}

// Texts are unique within their list: matching by text gives a repeated text the first
// occurrence's number.
class UniqueTexts {
  public:
    explicit UniqueTexts(std::string side) : side_(std::move(side)) {}
    void add(const std::string& text, const std::string& owner, Position where) {
        // emplace keeps the first owner when the text repeats, so the message names where the text
        // first appeared, e.g. item 4's left text repeating item 1's.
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

const toml::array* arrayOfTables(const toml::table& root, std::string_view key,
                                 const std::string& shape) {
    const toml::node* node = root.get(key);
    if (node == nullptr) {
        return nullptr;
    }
    const auto* list = node->as_array();
    bool tables = list != nullptr;
    for (std::size_t i = 0; tables && i < list->size(); ++i) {
        tables = (*list)[i].is_table();
    }
    if (!tables) {
        throw SetError(positionOf(*node), "\"" + std::string(key) + "\" must be written as " +
                                              shape + " tables, not " + typeWords(*node));
    }
    return list;
}

}  // namespace

ContentSet readSet(const std::string& setDir) {
    const std::string tomlPath = (std::filesystem::path(setDir) / "content.toml").string();
    // Reading the file first lets an unreadable or missing file give a plain message at 1:1
    // instead of a parser error.
    if (!fileBytes(tomlPath)) {
        throw SetError({1, 1}, "the content set file cannot be read");
    }
    toml::table root;
    try {
        root = toml::parse_file(tomlPath);
    } catch (const toml::parse_error& error) {
        // Parse errors keep toml++'s own position and description.
        throw SetError(positionOf(error.source()),
                       "not valid TOML: " + std::string(error.description()));
    }

    checkKeys(
        root,
        {"site_address", "title", "instruction", "program", "layout", "item", "unpaired", "spare"},
        "the set");
    ContentSet set;
    set.siteAddress = requiredText(root, "site_address", "the set");
    set.title = requiredText(root, "title", "the set");
    set.instruction =
        textList(required(root, "instruction", "the set", "a list of lines"), "\"instruction\"");
    set.program = readProgram(root);
    // The [layout] table is optional; with it, each key is still optional and defaults to the
    // Layout initialisers.
    if (const toml::node* node = root.get("layout")) {
        const toml::table& layout = tableOf(*node, "layout");
        checkKeys(
            layout,
            {"width", "left_list_left", "left_list_width", "right_list_left", "right_list_width"},
            "layout");
        readTwips(layout, "width", set.layout.width);
        readTwips(layout, "left_list_left", set.layout.leftListLeft);
        readTwips(layout, "left_list_width", set.layout.leftListWidth);
        readTwips(layout, "right_list_left", set.layout.rightListLeft);
        readTwips(layout, "right_list_width", set.layout.rightListWidth);
    }

    UniqueTexts leftTexts("left");
    UniqueTexts rightTexts("right");
    // The capacity check comes before the uniqueness check, so with kMaxLeftItems texts already
    // taken even a repeated text reports the limit.
    const auto addLeft = [&](const std::string& text, const std::string& owner, Position where) {
        if (static_cast<int>(set.left.size()) == kMaxLeftItems) {
            throw SetError(where, owner + ": more than " + std::to_string(kMaxLeftItems) +
                                      " left items; the test has room for " +
                                      std::to_string(kMaxLeftItems));
        }
        leftTexts.add(text, owner, where);
        set.left.push_back(text);
    };
    const auto addRight = [&](const std::string& text, const std::string& owner, Position where) {
        if (static_cast<int>(set.right.size()) == kMaxRightItems) {
            throw SetError(where, owner + ": more than " + std::to_string(kMaxRightItems) +
                                      " right items; grading cannot count them");
        }
        rightTexts.add(text, owner, where);
        set.right.push_back(text);
    };

    // Items are numbered by their order in the file from 1, and each item adds exactly one slot,
    // so slots[i] belongs to item i + 1.
    const toml::array* items = arrayOfTables(root, "item", "[[item]]");
    if (items == nullptr || items->empty()) {
        throw SetError({1, 1},
                       "the set has no item: write at least one [[item]] with a left "
                       "and a right text");
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string owner = "item " + std::to_string(number);
        // arrayOfTables has already checked every element is a table, so as_table cannot be null
        // here.
        const toml::table& item = *(*items)[i].as_table();
        checkKeys(item, {"left", "right", "picture", "explanation", "explained"}, owner);
        const std::string left = requiredText(item, "left", owner);
        addLeft(left, owner, positionOf(*item.get("left")));
        const std::string right = requiredText(item, "right", owner);
        addRight(right, owner, positionOf(*item.get("right")));
        set.slots.push_back(readSlot(setDir, item, owner, number, true));
    }

    if (const toml::node* node = root.get("unpaired")) {
        const toml::table& unpaired = tableOf(*node, "unpaired");
        checkKeys(unpaired, {"left", "right"}, "unpaired");
        const toml::node* left = unpaired.get("left");
        const toml::node* right = unpaired.get("right");
        // Only one side may list unpaired texts; both would amount to unstated pairs.
        if (left != nullptr && right != nullptr) {
            throw SetError(positionOf(unpaired),
                           "unpaired: both \"left\" and \"right\" are given, but texts on both "
                           "sides would pair up; a left and a right text that belong together "
                           "are an [[item]]");
        }
        const toml::node* side = left != nullptr ? left : right;
        if (side != nullptr) {
            const auto texts =
                textList(*side, left != nullptr ? "unpaired: \"left\"" : "unpaired: \"right\"");
            // textList has already checked the array and its entries, so list is non-null and has
            // one element per text; it is kept only for positions.
            const auto* list = side->as_array();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::string owner = std::string("unpaired ") +
                                          (left != nullptr ? "left" : "right") + " text " +
                                          std::to_string(i + 1);
                const Position where = positionOf((*list)[i]);
                // Unpaired texts must be non-empty, like item texts, though textList allows empty
                // entries.
                if (texts[i].empty()) {
                    throw SetError(where, owner + " is empty");
                }
                if (left != nullptr) {
                    addLeft(texts[i], owner, where);
                } else {
                    addRight(texts[i], owner, where);
                }
            }
        }
    }

    if (const toml::array* spares = arrayOfTables(root, "spare", "[[spare]]")) {
        for (std::size_t i = 0; i < spares->size(); ++i) {
            // Spares number on after the longer list: 5 items and 2 unpaired left texts give 7
            // left and 5 right, so the first spare is 8 and the second is 9.
            const int number =
                static_cast<int>(std::max(set.left.size(), set.right.size()) + i) + 1;
            const std::string owner = "spare item " + std::to_string(number);
            const toml::table& spare = *(*spares)[i].as_table();
            checkKeys(spare, {"picture", "explanation", "explained"}, owner);
            Slot slot = readSlot(setDir, spare, owner, number, false);
            // Resizing to the spare's number adds empty Slots for numbers without data; in the
            // example above, slots 6 and 7 stay empty while spare 8 takes slot 8.
            set.slots.resize(static_cast<std::size_t>(number));
            set.slots.back() = std::move(slot);
        }
    }
    return set;
}

}  // namespace content_set
