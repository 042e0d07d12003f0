// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content_writer.h"

namespace editor {
namespace {

using content_writer::WrittenLine;
using Part = WrittenLine::Part;

// The test as it would be saved, held in memory for the reader.
struct HeldTest {
    content_writer::MappedToml toml;
    WrittenTest written;
};

std::shared_ptr<const HeldTest> hold(const TestState& state) {
    auto held = std::make_shared<HeldTest>();
    held->written = toContentSet(state);
    held->toml = content_writer::contentTomlMapped(held->written.set);
    return held;
}

content_set::OpenResult read(const std::shared_ptr<const HeldTest>& held) {
    // The members are looked up for as long as the opened test lives: they hold the test.
    content_set::HeldMembers members =
        [held](const std::string& name) -> std::optional<std::string_view> {
        if (name == "content.toml") {
            return std::string_view(held->toml.text);
        }
        const auto found = held->written.pictures.find(name);
        if (found == held->written.pictures.end()) {
            return std::nullopt;
        }
        return std::string_view(found->second);
    };
    return content_set::openHeldTest("", std::move(members));
}

Field itemField(Part part, int item, int entry) {
    switch (part) {
        case Part::Left:
            return {Field::Kind::Left, item};
        case Part::Right:
            return {Field::Kind::Right, item};
        case Part::Picture:
            return {Field::Kind::Picture, item};
        case Part::Explained:
            return {Field::Kind::Explained, item};
        case Part::Explanation:
            return {Field::Kind::Explanation, item, entry};
        default:
            return {};
    }
}

// The field a line of the written content.toml writes.
Field fieldOf(const WrittenLine& line, const TestState& state) {
    switch (line.part) {
        case Part::None:
            return {};
        case Part::SiteAddress:
            return {Field::Kind::SiteAddress};
        case Part::Title:
            return {Field::Kind::Title};
        case Part::Instruction:
            return {Field::Kind::Instruction, -1, line.entry};
        case Part::Layout:
            return {Field::Kind::Layout, -1, line.entry};
        case Part::Unpaired:
            return {Field::Kind::Unpaired, -1, line.entry};
        default:
            break;
    }
    const int items = static_cast<int>(state.items.size());
    const int longer = items + static_cast<int>(state.unpaired.size());
    const int index = line.number - 1;
    if (index < 0) {
        return {};
    }
    if (index < items) {
        return itemField(line.part, index, line.entry);
    }
    // The slots of the unpaired texts are written empty; the spares follow them.
    return index >= longer ? Field{Field::Kind::Spare, -1, index - longer}
                           : Field{Field::Kind::Unpaired, -1, index - items};
}

Field placeOf(const content_set::Diagnostic& diagnostic, const HeldTest& held,
              const TestState& state) {
    const auto& lines = held.toml.lines;
    // The set as a whole (no item, a file too large) is told at its first place, where no field's
    // value starts.
    if (diagnostic.line == 1 && diagnostic.column == 1) {
        return {};
    }
    if (diagnostic.line < 1 || static_cast<std::size_t>(diagnostic.line) > lines.size()) {
        return {};
    }
    return fieldOf(lines[static_cast<std::size_t>(diagnostic.line) - 1], state);
}

}  // namespace

bool CheckResult::hasErrors() const {
    return std::any_of(messages.begin(), messages.end(),
                       [](const FieldMessage& message) { return !message.warning; });
}

CheckResult checkState(const TestState& state) {
    const std::shared_ptr<const HeldTest> held = hold(state);
    const content_set::OpenResult opened = read(held);
    CheckResult result;
    for (const content_set::Diagnostic& diagnostic : opened.problems) {
        // Shown as the command line shows it: a control character of a quoted text is no line
        // break in the window.
        result.messages.push_back({placeOf(diagnostic, *held, state),
                                   content_set::escapeControls(diagnostic.message),
                                   diagnostic.warning});
    }
    // What the reader takes but the writer cannot write (a picture path from the file that is
    // not a plain name in "pictures/") would stop the saving: it is told before.
    if (opened.test) {
        for (std::string& problem :
             content_writer::unwritable(held->written.set, held->written.pictures)) {
            result.messages.push_back({Field{}, std::move(problem), false});
        }
    }
    return result;
}

std::shared_ptr<const content_set::OpenedTest> openForTrying(const TestState& state) {
    content_set::OpenResult opened = read(hold(state));
    if (!opened.test) {
        return nullptr;
    }
    return std::make_shared<const content_set::OpenedTest>(std::move(*opened.test));
}

}  // namespace editor
