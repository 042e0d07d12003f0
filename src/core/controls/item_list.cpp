/*
 * Keeps the texts and selection of an ItemList and defines the case-blind order that a sorted list
 * inserts by. sortsBefore walks both texts one code point at a time through nextCodePoint and
 * foldCase, and addItem uses it to find a sorted place. Every edit shifts or clears listIndex_ so
 * that it keeps pointing at the same entry, and only then notifies the observer.
 */
#include "controls/item_list.h"

#include <algorithm>

namespace miv {

namespace {

// Decodes one UTF-8 sequence at pos; malformed bytes stand for themselves.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // The lead byte gives the count of continuation bytes, and a sequence cut short by the end of
    // the text is taken as the single lead byte. Example: 0xD0 0xAF gives 0xD0 & 0x1F = 0x10, then
    // (0x10 << 6) | 0x2F = 0x42F.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra > 0 && pos + extra >= text.size()) {
        extra = 0;
    }
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    pos += 1 + extra;
    return code;
}

char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + 32;
    }
    if (c >= 0x0410 && c <= 0x042F) {  // А..Я
        return c + 32;
    }
    // Example: 0x0401 becomes 0x0451.
    if (c >= 0x0400 && c <= 0x040F) {  // Ѐ..Џ
        return c + 80;
    }
    return c;
}

}  // namespace

bool sortsBefore(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = foldCase(nextCodePoint(a, i));
        const char32_t cb = foldCase(nextCodePoint(b, j));
        if (ca != cb) {
            return ca < cb;
        }
    }
    if ((i < a.size()) != (j < b.size())) {
        return j < b.size();  // the shorter text comes first
    }
    // The texts are equal once folded, like "ABC" and "abc", so plain byte order breaks the tie
    // and "ABC" comes first.
    return a < b;
}

const std::string& ItemList::item(int position) const {
    // A static empty text, so the returned reference stays valid after the call.
    static const std::string empty;
    if (position < 0 || position >= static_cast<int>(items_.size())) {
        return empty;
    }
    return items_[position];
}

void ItemList::setListIndex(int position) {
    if (position < -1 || position >= count() || position == listIndex_) {
        return;
    }
    listIndex_ = static_cast<int16>(position);
    // The observer hears of the selection before the handler runs.
    notify(Change::Kind::Selection);
    runClickHandler();
}

void ItemList::addItem(std::string text) {
    auto place = items_.end();
    if (sorted_) {
        // upper_bound places a new text after the entries equal to it, so equal texts keep the
        // order they were added in.
        place = std::upper_bound(
            items_.begin(), items_.end(), text,
            [](const std::string& a, const std::string& b) { return sortsBefore(a, b); });
    }
    const int position = static_cast<int>(place - items_.begin());
    items_.insert(place, std::move(text));
    // The selected entry moves one down when the insertion is at or before it: with entry 2
    // selected and a text inserted at 2, the selection becomes 3. A selection of -1 stays -1.
    if (listIndex_ >= position) {
        ++listIndex_;
    }
    notify(Change::Kind::Inserted, position);
}

void ItemList::removeItem(int position) {
    if (position < 0 || position >= count()) {
        return;
    }
    items_.erase(items_.begin() + position);
    // Example: with entry 4 selected, removing 1 gives 3, removing 4 gives -1 and removing 6
    // leaves 4.
    if (listIndex_ == position) {
        listIndex_ = -1;
    } else if (listIndex_ > position) {
        --listIndex_;
    }
    notify(Change::Kind::Removed, position);
}

void ItemList::setItem(int position, std::string text) {
    // An unchanged text sends no change, and the new text keeps its position even in a sorted
    // list.
    if (position < 0 || position >= count() || items_[position] == text) {
        return;
    }
    items_[position] = std::move(text);
    notify(Change::Kind::Replaced, position);
}

void ItemList::clear() {
    if (items_.empty() && listIndex_ == -1) {
        return;
    }
    items_.clear();
    listIndex_ = -1;
    notify(Change::Kind::Cleared);
}

}  // namespace miv
