#include "read_set.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>

#include "content_reader/picture_check.h"
#include "i18n.h"
#include "layout_limits.h"
#include "reader_limits.h"
#include "text_checks.h"
#include "toml_subset.h"
#include "utf8.h"

namespace content_set {
namespace {

using miv::i18n::tr;
using miv::layout::kGradingFactor;
using miv::layout::kItemSlots;
using miv::layout::kMaxInt16;
using miv::layout::kMaxLeftItems;
using miv::layout::kMaxRightItems;
using miv::layout::kMaxWindowWidth;
using miv::layout::kMinListWidth;
using miv::layout::kMinWindowWidth;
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

std::string number(std::size_t n) {
    return std::to_string(n);
}

// Texts are unique within their list: matching by text gives a repeated text the first
// occurrence's number.
class UniqueTexts {
  public:
    explicit UniqueTexts(bool left) : left_(left) {}
    // Whether TEXT is new; if not, the problem goes to PROBLEMS.
    bool add(const std::string& text, const std::string& owner, Position where,
             ProblemList& problems) {
        auto [found, added] = seen_.emplace(text, owner);
        if (!added) {
            problems.error(where, left_ ? tr("{1}: the left text \"{2}\" is already the left text "
                                             "of {3}; every left text must differ from the others",
                                             {owner, text, found->second})
                                        : tr("{1}: the right text \"{2}\" is already the right "
                                             "text of {3}; every right text must differ from the "
                                             "others",
                                             {owner, text, found->second}));
        }
        return added;
    }

  private:
    bool left_;
    std::map<std::string, std::string> seen_;
};

// Reads the set, reporting every problem to the list and going on past it: a value that fails its
// checks is left out of the set (which is then never used), so that one fault gives one message
// and the faults after it are still found.
class SetReader {
  public:
    SetReader(const TestSource& source, ProblemList& problems)
        : source_(source), problems_(problems) {}

    ContentSet read(const Node& root, const OpenOptions& options) {
        inFull_ = options.picturesInFull;
        checkKeys(root,
                  {"site_address", "title", "instruction", "program", "layout", "item", "unpaired",
                   "spare"},
                  tr("the set"));
        set_.siteAddress = requiredText(root, "site_address", tr("the set")).value_or("");
        set_.title = requiredText(root, "title", tr("the set")).value_or("");
        if (const Node* lines =
                required(root, "instruction", tr("the set"), "[\"...\", \"...\"]")) {
            set_.instruction = textList(*lines, "\"instruction\"", "instruction", kMaxLines)
                                   .value_or(std::vector<std::string>{});
        }
        // [program] named the program a build made of the set, before a test file needed none:
        // an old test's table is accepted and not read, so that the test still opens.
        set_.layout = readLayout(root);
        readItems(root);
        readUnpaired(root);
        checkGradable();
        readSpares(root);
        return std::move(set_);
    }

  private:
    void error(Position where, std::string message) { problems_.error(where, std::move(message)); }

    // Unknown keys are errors: a misspelt key must not pass silently.
    void checkKeys(const Node& table, std::initializer_list<std::string_view> known,
                   const std::string& owner) {
        for (const toml::Member& member : table.members) {
            if (std::find(known.begin(), known.end(), member.key) == known.end()) {
                error(member.keyAt, tr("{1}: unknown key \"{2}\" (the keys here are {3}); mend its "
                                       "spelling or leave it out",
                                       {owner, member.key, joined(known)}));
            }
        }
    }

    std::optional<std::string> textOf(const Node& node, const std::string& what) {
        if (node.kind != Kind::text) {
            error(node.where,
                  tr("{1} must be a text in quotes, not {2}", {what, toml::typeWords(node)}));
            return std::nullopt;
        }
        if (!checkText(node.text, node.where, what, problems_)) {
            return std::nullopt;
        }
        return node.text;
    }

    // The value of KEY, or null and a problem at the table that lacks it; FORM shows how to
    // write it.
    const Node* required(const Node& table, std::string_view key, const std::string& owner,
                         const std::string& form) {
        const Node* node = table.get(key);
        if (node == nullptr) {
            error(table.where, tr("{1}: no \"{2}\" is given; add the line {2} = {3}",
                                  {owner, std::string(key), form}));
        }
        return node;
    }

    // A text that must show something: not empty, not only blanks or invisible characters.
    std::optional<std::string> visibleText(const Node& node, const std::string& what) {
        std::optional<std::string> text = textOf(node, what);
        if (text && text->empty()) {
            error(node.where, tr("{1} is empty; write the text between the quotes", {what}));
            return std::nullopt;
        }
        if (text && looksEmpty(*text)) {
            error(node.where, tr("{1} holds only blanks or invisible characters; it would look "
                                 "empty",
                                 {what}));
            return std::nullopt;
        }
        return text;
    }

    std::optional<std::string> requiredText(const Node& table, std::string_view key,
                                            const std::string& owner) {
        const Node* node = required(table, key, owner, "\"...\"");
        return node ? visibleText(*node, describe(owner, key)) : std::nullopt;
    }

    // A list of texts; KEY is how the line that gives it starts, for the message that shows how
    // to write it. Nothing when the list or one of its entries is broken.
    std::optional<std::vector<std::string>> textList(const Node& node, const std::string& what,
                                                     std::string_view key, std::size_t most) {
        if (node.kind != Kind::list) {
            error(node.where, tr("{1} must be a list of texts in quotes, not {2}; write {3} = "
                                 "[\"...\", \"...\"]",
                                 {what, toml::typeWords(node), std::string(key)}));
            return std::nullopt;
        }
        if (node.entries.size() > most) {
            error(node.entries[most].where,
                  tr("{1} has more than {2} entries", {what, number(most)}));
            return std::nullopt;
        }
        std::vector<std::string> texts;
        bool whole = true;
        for (std::size_t i = 0; i < node.entries.size(); ++i) {
            const Node& entry = node.entries[i];
            // The entry's name is for a message only: a sound entry, of which a test has hundreds
            // (every explanation line), is checked without one.
            ProblemList unnamed;
            std::optional<std::string> text =
                entry.kind == Kind::text && checkText(entry.text, entry.where, "", unnamed)
                    ? std::optional(entry.text)
                    : textOf(entry, tr("{1}, entry {2}", {what, number(i + 1)}));
            whole = whole && text.has_value();
            texts.push_back(text.value_or(""));
        }
        return whole ? std::optional(std::move(texts)) : std::nullopt;
    }

    std::optional<bool> flagOf(const Node& node, const std::string& what, std::string_view key) {
        if (node.kind != Kind::boolean) {
            error(node.where, tr("{1} must be true or false, not {2}; write {3} = true or {3} = "
                                 "false",
                                 {what, toml::typeWords(node), std::string(key)}));
            return std::nullopt;
        }
        return node.flag;
    }

    // The table NAME, or null when it is given as something else.
    const Node* tableOf(const Node& node, std::string_view name) {
        if (node.kind != Kind::table) {
            error(node.where, tr("\"{1}\" must be a table, not {2}; write a [{1}] header and its "
                                 "keys on the lines below it",
                                 {std::string(name), toml::typeWords(node)}));
            return nullptr;
        }
        return &node;
    }

    // The tables of "[[key]]"; null when the set has none or gives KEY as something else.
    const Node* arrayOfTables(const Node& root, std::string_view key) {
        const Node* node = root.get(key);
        if (node == nullptr) {
            return nullptr;
        }
        bool tables = node->kind == Kind::list;
        for (std::size_t i = 0; tables && i < node->entries.size(); ++i) {
            tables = node->entries[i].kind == Kind::table;
        }
        if (!tables) {
            error(node->where, tr("\"{1}\" must be written as [[{1}]] tables, not {2}; write a "
                                  "[[{1}]] header above the keys of each one",
                                  {std::string(key), toml::typeWords(*node)}));
            return nullptr;
        }
        return node;
    }

    // The number of twips at KEY, where it is given and fits 16 bits.
    bool readTwips(const Node& layout, std::string_view key, int& value) {
        const Node* node = layout.get(key);
        if (node == nullptr) {
            return true;  // the default
        }
        const std::string what = describe("layout", key);
        if (node->kind != Kind::integer) {
            error(node->where, tr("{1} must be a whole number of twips, not {2}",
                                  {what, toml::typeWords(*node)}));
            return false;
        }
        if (node->integer < 0 || node->integer > kMaxInt16) {
            error(node->where, tr("{1} = {2} does not fit a 16-bit number: it must lie between 0 "
                                  "and {3}",
                                  {what, std::to_string(node->integer), number(kMaxInt16)}));
            return false;
        }
        value = static_cast<int>(node->integer);
        return true;
    }

    Layout readLayout(const Node& root) {
        Layout layout;
        const Node* node = root.get("layout");
        const Node* table = node ? tableOf(*node, "layout") : nullptr;
        if (table == nullptr) {
            return layout;
        }
        checkKeys(
            *table,
            {"width", "left_list_left", "left_list_width", "right_list_left", "right_list_width"},
            "layout");
        const bool width = readTwips(*table, "width", layout.width);
        const bool left = readTwips(*table, "left_list_left", layout.leftListLeft) &&
                          readTwips(*table, "left_list_width", layout.leftListWidth);
        const bool right = readTwips(*table, "right_list_left", layout.rightListLeft) &&
                           readTwips(*table, "right_list_width", layout.rightListWidth);
        checkPlayable(*table, layout, width, left, right);
        return layout;
    }

    // Every control inside the window, each list wide enough to show its texts, and the lists
    // side by side: WIDTH, LEFT and RIGHT say which of the numbers were read (the others already
    // have their message).
    void checkPlayable(const Node& table, const Layout& layout, bool width, bool left, bool right) {
        const auto place = [&](std::string_view key) {
            const Node* node = table.get(key);
            return node ? node->where : table.where;
        };
        if (width && (layout.width < kMinWindowWidth || layout.width > kMaxWindowWidth)) {
            error(place("width"),
                  tr("layout: \"width\" = {1} leaves no room for the window's buttons and boxes: "
                     "it must lie between {2} and {3}",
                     {number(static_cast<std::size_t>(layout.width)), number(kMinWindowWidth),
                      number(kMaxWindowWidth)}));
            width = false;
        }
        struct List {
            const char* leftKey;
            const char* widthKey;
            int left;
            int size;
            bool read;
        };
        List lists[] = {
            {"left_list_left", "left_list_width", layout.leftListLeft, layout.leftListWidth, left},
            {"right_list_left", "right_list_width", layout.rightListLeft, layout.rightListWidth,
             right},
        };
        for (List& list : lists) {
            if (list.read && list.size < kMinListWidth) {
                error(place(list.widthKey),
                      tr("layout: \"{1}\" = {2} is too narrow for an item list: it must be at "
                         "least {3} twips, so that the list shows its texts beside its scroll bar",
                         {list.widthKey, number(static_cast<std::size_t>(list.size)),
                          number(kMinListWidth)}));
                list.read = false;
            } else if (list.read && width && list.left + list.size > layout.width) {
                error(place(table.get(list.widthKey) ? list.widthKey : list.leftKey),
                      tr("layout: \"{1}\" + \"{2}\" = {3} reaches beyond the window, which is {4} "
                         "twips wide; the list must end at {4} or before",
                         {list.leftKey, list.widthKey,
                          number(static_cast<std::size_t>(list.left + list.size)),
                          number(static_cast<std::size_t>(layout.width))}));
                list.read = false;
            }
        }
        const List& a = lists[0];
        const List& b = lists[1];
        if (a.read && b.read && a.left < b.left + b.size && b.left < a.left + a.size) {
            const char* given = "left_list_left";
            for (const char* key :
                 {"right_list_width", "left_list_left", "left_list_width", "right_list_left"}) {
                given = table.get(key) ? key : given;
            }
            error(place(given),
                  tr("layout: the item lists overlap: the left list covers {1} to {2} twips and "
                     "the right list {3} to {4}; place them side by side",
                     {number(static_cast<std::size_t>(a.left)),
                      number(static_cast<std::size_t>(a.left + a.size)),
                      number(static_cast<std::size_t>(b.left)),
                      number(static_cast<std::size_t>(b.left + b.size))}));
        }
    }

    // The left and right texts, counted as written whether or not each passed its checks, so
    // that a broken text changes no count and no later item's message.
    void addLeft(const std::optional<std::string>& text, const std::string& owner, Position where) {
        if (++leftCount_ == kMaxLeftItems + 1) {
            error(where, tr("{1}: more than {2} left items; the test has room for {2}",
                            {owner, number(kMaxLeftItems)}));
        }
        if (text && leftCount_ <= kMaxLeftItems && leftTexts_.add(*text, owner, where, problems_)) {
            set_.left.push_back(*text);
        }
    }

    void addRight(const std::optional<std::string>& text, const std::string& owner,
                  Position where) {
        if (++rightCount_ == kMaxRightItems + 1) {
            error(where, tr("{1}: more than {2} right items; grading cannot count them",
                            {owner, number(kMaxRightItems)}));
        }
        if (text && rightCount_ <= kMaxRightItems &&
            rightTexts_.add(*text, owner, where, problems_)) {
            set_.right.push_back(*text);
        }
    }

    void readItems(const Node& root) {
        const Node* items = arrayOfTables(root, "item");
        if (items == nullptr || items->entries.empty()) {
            if (root.get("item") == nullptr) {
                error({1, 1}, tr("the set has no item: write at least one [[item]] with a left "
                                 "and a right text"));
            }
            return;
        }
        for (std::size_t i = 0; i < items->entries.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            const std::string owner = tr("item {1}", {std::to_string(number)});
            const Node& item = items->entries[i];
            checkKeys(item, {"left", "right", "picture", "explanation", "explained"}, owner);
            for (const char* side : {"left", "right"}) {
                const Node* text = required(item, side, owner, "\"...\"");
                const std::optional<std::string> value =
                    text ? visibleText(*text, describe(owner, side)) : std::nullopt;
                const Position where = text ? text->where : item.where;
                if (side[0] == 'l') {
                    addLeft(value, owner, where);
                } else {
                    addRight(value, owner, where);
                }
            }
            set_.itemSlots.push_back(readSlot(item, owner, number, true));
        }
    }

    void readUnpaired(const Node& root) {
        const Node* node = root.get("unpaired");
        const Node* unpaired = node ? tableOf(*node, "unpaired") : nullptr;
        if (unpaired == nullptr) {
            return;
        }
        checkKeys(*unpaired, {"left", "right"}, "unpaired");
        const Node* left = unpaired->get("left");
        const Node* right = unpaired->get("right");
        if (left != nullptr && right != nullptr) {
            error(unpaired->where,
                  tr("unpaired: both \"left\" and \"right\" are given, but texts on both sides "
                     "would pair up; a left and a right text that belong together are an "
                     "[[item]]"));
            return;
        }
        const Node* side = left != nullptr ? left : right;
        if (side == nullptr) {
            return;
        }
        const std::string sideName = left != nullptr ? "left" : "right";
        if (side->kind != Kind::list) {
            textList(*side, "unpaired: \"" + sideName + "\"", sideName, 0);
            return;
        }
        for (std::size_t i = 0; i < side->entries.size(); ++i) {
            const std::string owner = left != nullptr
                                          ? tr("unpaired left text {1}", {number(i + 1)})
                                          : tr("unpaired right text {1}", {number(i + 1)});
            const Node& entry = side->entries[i];
            const std::optional<std::string> text = visibleText(entry, owner);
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
    void checkGradable() {
        const std::size_t items = leftCount_;
        const std::size_t leftOver = rightCount_ - std::min(items, rightCount_);
        // More right texts than grading counts have their message already.
        if (items >= kGradingFactor * leftOver || unpairedRight_.empty() ||
            rightCount_ > static_cast<std::size_t>(kMaxRightItems)) {
            return;
        }
        const std::size_t allowed = items / kGradingFactor;
        error(unpairedRight_[std::min(allowed, unpairedRight_.size() - 1)],
              tr("unpaired right text {1}: more unpaired right texts than a third of the items "
                 "({2} items allow {3}); \"Оцени\" would never enable, since it needs at least "
                 "three times as many chosen pairs as right texts left over",
                 {number(allowed + 1), number(items), number(allowed)}));
    }

    void readSpares(const Node& root) {
        const Node* spares = arrayOfTables(root, "spare");
        if (spares == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < spares->entries.size(); ++i) {
            const int number = static_cast<int>(std::max(leftCount_, rightCount_) + i) + 1;
            const std::string owner = tr("spare item {1}", {std::to_string(number)});
            const Node& spare = spares->entries[i];
            checkKeys(spare, {"picture", "explanation", "explained"}, owner);
            Slot slot = readSlot(spare, owner, number, false);
            if (number <= kItemSlots) {
                set_.itemSlots.resize(static_cast<std::size_t>(number));
                set_.itemSlots.back() = std::move(slot);
            }
        }
    }

    // An item's or a spare number's explanation, flag and picture, for item number NUMBER.
    Slot readSlot(const Node& table, const std::string& owner, int number,
                  bool explainedByDefault) {
        const Node* lines = table.get("explanation");
        const Node* explained = table.get("explained");
        const Node* picture = table.get("picture");
        Slot slot;
        bool linesRead = true;
        if (lines != nullptr) {
            const std::optional<std::vector<std::string>> read =
                textList(*lines, describe(owner, "explanation"), "explanation", kMaxLines);
            linesRead = read.has_value();
            slot.explanation = read.value_or(std::vector<std::string>{});
        }
        // An empty list is no lines: nothing to explain, so it raises no flag by itself.
        const std::optional<bool> flag =
            explained != nullptr ? flagOf(*explained, describe(owner, "explained"), "explained")
                                 : std::optional(explainedByDefault && !slot.explanation.empty());
        slot.explained = flag.value_or(false);
        if (number > kItemSlots) {
            // An item past the last number has its message already: more left items than fit.
            if (!explainedByDefault) {
                refuseAboveLastNumber(table, owner, number, lines,
                                      slot.explained ? explained : nullptr, picture);
            }
            return slot;
        }
        if (picture != nullptr) {
            slot.picture = readPicture(*picture, owner);
            slot.pictureOwner = owner;
            slot.pictureWhere = picture->where;
        }
        if (slot.explained && slot.explanation.empty() && linesRead) {
            error(explained->where, tr("{1}: \"explained\" is true but the item has no "
                                       "explanation lines; write explanation = [\"...\"] or "
                                       "leave \"explained\" out",
                                       {owner}));
        }
        return slot;
    }

    void refuseAboveLastNumber(const Node& table, const std::string& owner, int number,
                               const Node* lines, const Node* flag, const Node* picture) {
        const std::string n = std::to_string(number);
        const std::string last = std::to_string(kItemSlots);
        if (lines != nullptr) {
            error(lines->where, tr("{1}: explanation lines for item number {2}; the layout has "
                                   "them for item numbers 1 to {3} only",
                                   {owner, n, last}));
        }
        if (flag != nullptr) {
            error(flag->where, tr("{1}: an explanation flag for item number {2}; the layout has "
                                  "them for item numbers 1 to {3} only",
                                  {owner, n, last}));
        }
        if (picture != nullptr) {
            error(picture->where, tr("{1}: a picture for item number {2}; the layout has them for "
                                     "item numbers 1 to {3} only",
                                     {owner, n, last}));
        }
        if (lines == nullptr && flag == nullptr && picture == nullptr) {
            error(table.where,
                  tr("{1}: item numbers end at {2}; leave this [[spare]] out", {owner, last}));
        }
    }

    // The picture's path inside the test, after its file (and its 2x file, where there is one)
    // passed the checks; empty when it did not.
    std::string readPicture(const Node& node, const std::string& owner) {
        const std::string what = describe(owner, "picture");
        const std::optional<std::string> name = textOf(node, what);
        if (!name) {
            return "";
        }
        if (name->empty()) {
            error(node.where,
                  tr("{1} is empty; leave the key out for an item without a picture", {what}));
            return "";
        }
        const std::string file = pictureFile(owner, *name);
        std::string problem;
        const std::string path = memberPath(*name, file, problem);
        if (path.empty()) {
            error(node.where, problem);
            return "";
        }
        const auto [owned, added] = pictureOwners_.emplace(path, owner);
        if (!added) {
            error(node.where, tr("{1} is already the picture of {2}; every item needs a picture "
                                 "file of its own",
                                 {file, owned->second}));
            return "";
        }
        bool warned = false;
        bool read = true;
        bool sound = checkPictureFile(path, 1, node.where, file, warned, read);
        const std::string doubled = doubleName(path);
        // A picture that cannot be read says it for its 2x picture too: a folder that is a link,
        // a folder without the permission.
        if (!doubled.empty() && read) {
            sound = checkPictureFile(doubled, 2, node.where, pictureFile(owner, doubled), warned,
                                     read) &&
                    sound;
        }
        return sound ? path : "";
    }

    static std::string pictureFile(const std::string& owner, const std::string& name) {
        return tr("{1}: the picture file \"{2}\"", {owner, name});
    }

    // Checks the picture at PATH, named FILE in messages. The 2x picture (SCALE 2) may be missing,
    // and is not warned about again when its normal picture was (WARNED). READ: whether its bytes
    // could be read.
    bool checkPictureFile(const std::string& path, int scale, Position where,
                          const std::string& file, bool& warned, bool& wasRead) {
        MemberRead read = inFull_ ? source_.read(path, kMaxPictureBytes)
                                  : source_.readPrefix(path, kMaxPictureBytes, kPictureHeaderBytes);
        if (scale == 2 && read.status == MemberRead::Status::missing) {
            return true;
        }
        wasRead = read.status == MemberRead::Status::read;
        if (!wasRead) {
            error(where, readFailure(read, kMaxPictureBytes, file));
            return false;
        }
        std::optional<PictureVerdict> header;
        if (!inFull_ && read.bytes.size() >= kPictureHeaderBytes) {
            header = checkPictureHeader(read.bytes, scale, file);
            if (!header) {
                // Its header runs past the prefix (large metadata): it is checked whole now.
                read = source_.read(path, kMaxPictureBytes);
                wasRead = read.status == MemberRead::Status::read;
                if (!wasRead) {
                    error(where, readFailure(read, kMaxPictureBytes, file));
                    return false;
                }
            }
        }
        const PictureVerdict verdict = header ? *header : checkPicture(read.bytes, scale, file);
        if (!verdict.error.empty()) {
            error(where, verdict.error);
            return false;
        }
        if (!verdict.warning.empty() && !warned) {
            problems_.warning(where, verdict.warning);
            warned = true;
        }
        return true;
    }

    const TestSource& source_;
    ProblemList& problems_;
    ContentSet set_;
    UniqueTexts leftTexts_{true};
    UniqueTexts rightTexts_{false};
    std::size_t leftCount_ = 0;
    std::size_t rightCount_ = 0;
    std::vector<Position> unpairedRight_;
    std::map<std::string, std::string> pictureOwners_;
    bool inFull_ = true;  // OpenOptions::picturesInFull
};

}  // namespace

ContentSet readSet(const std::string& bytes, const TestSource& source, const OpenOptions& options,
                   ProblemList& problems) {
    const std::optional<std::string> text = checkFileText(bytes, problems);
    const std::optional<Node> root = text ? toml::parse(*text, problems) : std::nullopt;
    if (!root) {
        return {};
    }
    if (root->members.empty()) {
        // One line for an empty file, not one for every key it lacks.
        problems.error({1, 1}, tr("the content set file holds no test: write the texts, the "
                                  "items and their pictures in it, as docs/content-sets.md shows"));
        return {};
    }
    return SetReader(source, problems).read(*root, options);
}

}  // namespace content_set
