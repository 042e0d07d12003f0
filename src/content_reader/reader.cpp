/*
 * Opens a test through a source, reads its content member up to kMaxContentFileBytes, checks the
 * bytes with readSet, and names every diagnostic after the file as the source shows it. The three
 * opening entry points all end in openFrom, and the test is kept only when no error was found.
 * Pictures are read later from the kept source by readPicture, which checks each one again.
 * escapeControls and format turn diagnostics into one-line messages.
 */
#include "content_reader/reader.h"

#include <cstdio>

#include "content_reader/picture_check.h"
#include "i18n.h"
#include "problem_list.h"
#include "read_set.h"
#include "reader_limits.h"
#include "source.h"
#include "source_kinds.h"

namespace content_set {

// Each char is read as unsigned, so UTF-8 bytes of 0x80 and up pass through unchanged. Only bytes
// below 0x20 and DEL are escaped: ESC (0x1B) becomes "\x1B".
std::string escapeControls(const std::string& text) {
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string format(const Diagnostic& diagnostic) {
    const std::string place = escapeControls(diagnostic.file) + ":" +
                              std::to_string(diagnostic.line) + ":" +
                              std::to_string(diagnostic.column);
    return diagnostic.warning
               ? miv::i18n::tr("{1}: warning: {2}", {place, escapeControls(diagnostic.message)})
               : place + ": " + escapeControls(diagnostic.message);
}

namespace {

OpenResult openFrom(const SourceOpening& opening, const OpenOptions& options) {
    OpenResult result;
    const std::string file = opening.source->shownName(opening.contentMember);
    const MemberRead content = opening.source->read(opening.contentMember, kMaxContentFileBytes);
    // A failed read of content.toml ends the opening with one error at 1:1 and no test.
    if (content.status != MemberRead::Status::read) {
        result.problems.push_back(
            {file, 1, 1,
             readFailure(content, kMaxContentFileBytes, miv::i18n::tr("the content set file")),
             false});
        return result;
    }
    ProblemList problems;
    ContentSet set = readSet(content.bytes, *opening.source, options, problems);
    result.problems = problems.diagnostics(file);
    // On success the warnings are kept twice: in the test and in result.problems.
    if (!problems.hasErrors()) {
        result.test = OpenedTest{std::move(set), opening.source, result.problems, file,
                                 opening.contentMember};
    }
    return result;
}

}  // namespace

OpenResult openTest(const std::string& path, const OpenOptions& options) {
    const SourceOpening opening = openSource(path);
    if (!opening.source) {
        OpenResult result;
        result.problems.push_back({path, 1, 1, opening.problem, false});
        return result;
    }
    return openFrom(opening, options);
}

OpenResult openHeldTest(const std::string& shownPlace, HeldMembers members,
                        const OpenOptions& options) {
    return openFrom({heldSource(shownPlace, std::move(members)), "content.toml", ""}, options);
}

OpenResult openTestWithContent(const std::string& path, const std::string& text,
                               const OpenOptions& options) {
    SourceOpening opening;
    // With an empty path nothing is opened; only the member name is set, and editedSource gets the
    // default-constructed source.
    if (!path.empty()) {
        opening = openSource(path);
        if (!opening.source) {
            OpenResult result;
            result.problems.push_back({path, 1, 1, opening.problem, false});
            return result;
        }
    } else {
        opening.contentMember = "content.toml";
    }
    opening.source = editedSource(opening.source, opening.contentMember, text);
    return openFrom(opening, options);
}

// Rereads content.toml from the kept source. It returns nullopt, with no reason, when the test has
// no source or the read fails.
std::optional<std::string> readContentText(const OpenedTest& test) {
    if (!test.source) {
        return std::nullopt;
    }
    MemberRead content = test.source->read(test.contentMember, kMaxContentFileBytes);
    if (content.status != MemberRead::Status::read) {
        return std::nullopt;
    }
    return std::move(content.bytes);
}

// PROBLEM is set only when nullopt is returned, with the same messages openTest would give.
std::optional<std::string> readContentText(const std::string& path, Diagnostic& problem) {
    const SourceOpening opening = openSource(path);
    if (!opening.source) {
        problem = {path, 1, 1, opening.problem, false};
        return std::nullopt;
    }
    MemberRead content = opening.source->read(opening.contentMember, kMaxContentFileBytes);
    if (content.status != MemberRead::Status::read) {
        problem = {
            opening.source->shownName(opening.contentMember), 1, 1,
            readFailure(content, kMaxContentFileBytes, miv::i18n::tr("the content set file")),
            false};
        return std::nullopt;
    }
    return std::move(content.bytes);
}

// Items are numbered from 1, so item 1 is itemSlots[0]. An out-of-range number or a scale other
// than 1 or 2 gives an empty result with no diagnostic.
PictureRead readPicture(const OpenedTest& test, int itemNumber, int scale) {
    if (itemNumber < 1 || itemNumber > static_cast<int>(test.set.itemSlots.size()) ||
        (scale != 1 && scale != 2)) {
        return {};
    }
    const Slot& slot = test.set.itemSlots[static_cast<std::size_t>(itemNumber - 1)];
    const std::string path = scale == 1 ? slot.picture : doubleName(slot.picture);
    if (path.empty()) {
        return {};
    }
    MemberRead read = test.source->read(path, kMaxPictureBytes);
    // Only a missing 2x file is silent; a 2x file that exists but cannot be read or fails the
    // checks still gives an error.
    if (scale == 2 && read.status == MemberRead::Status::missing) {
        return {};  // a 2x picture is optional
    }
    // The words the opening uses for this picture (read_set.cpp), at its place in content.toml.
    const std::string file =
        miv::i18n::tr("{1}: the picture file \"{2}\"", {slot.pictureOwner, path});
    std::string error;
    if (read.status != MemberRead::Status::read) {
        error = readFailure(read, kMaxPictureBytes, file);
    } else {
        error = checkPicture(read.bytes, scale, file).error;
    }
    // The error is placed where content.toml names the picture, not in the picture file.
    if (!error.empty()) {
        return {std::nullopt, Diagnostic{test.contentFile, slot.pictureWhere.line,
                                         slot.pictureWhere.column, error, false}};
    }
    return {std::move(read.bytes), std::nullopt};
}

}  // namespace content_set
