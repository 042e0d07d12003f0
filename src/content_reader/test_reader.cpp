/*
 * Opens a test from a path and reads its content.toml into a set, gathering every message as a
 * Diagnostic; readPicture later reads an item's picture from the same source. openTest keeps the
 * source in the OpenedTest, so the pictures stay reachable after opening.
 */
#include "test_reader.h"

#include "picture_check.h"
#include "read_set.h"
#include "reader_limits.h"

namespace content_set {

// Compiler-style form: {"t/content.toml", 3, 7, "…", true} gives "t/content.toml:3:7: warning: …".
std::string format(const Diagnostic& diagnostic) {
    return diagnostic.file + ":" + std::to_string(diagnostic.line) + ":" +
           std::to_string(diagnostic.column) + ": " + (diagnostic.warning ? "warning: " : "") +
           diagnostic.message;
}

OpenResult openTest(const std::string& path, const OpenOptions& options) {
    OpenResult result;
    const SourceOpening opening = openSource(path);
    if (!opening.source) {
        result.problems.push_back({path, 1, 1, opening.problem, false});
        return result;
    }
    const std::string file = opening.source->shownName(opening.contentMember);
    const MemberRead content = opening.source->read(opening.contentMember, kMaxContentFileBytes);
    if (content.status != MemberRead::Status::read) {
        result.problems.push_back(
            {file, 1, 1, "the content set file " + readFailure(content, kMaxContentFileBytes),
             false});
        return result;
    }
    std::vector<Diagnostic> warnings;
    try {
        // readSet may throw SetError after adding warnings. Both branches keep those warnings,
        // give them the shown file name, and put them before any error in problems.
        OpenedTest test{
            readSet(content.bytes, *opening.source, options, warnings), opening.source, {}};
        for (Diagnostic& warning : warnings) {
            warning.file = file;
        }
        test.warnings = warnings;
        result.test = std::move(test);
    } catch (const SetError& error) {
        for (Diagnostic& warning : warnings) {
            warning.file = file;
        }
        result.problems.push_back(
            {file, error.where().line, error.where().column, error.what(), false});
    }
    result.problems.insert(result.problems.begin(), warnings.begin(), warnings.end());
    return result;
}

std::optional<std::string> readPicture(const OpenedTest& test, int itemNumber, int scale) {
    // itemNumber counts from 1 and scale is 1 or 2. Anything else, an empty picture name, a failed
    // read or a picture that checkPicture rejects gives no bytes.
    if (itemNumber < 1 || itemNumber > static_cast<int>(test.set.itemSlots.size()) ||
        (scale != 1 && scale != 2)) {
        return std::nullopt;
    }
    const std::string& name = test.set.itemSlots[static_cast<std::size_t>(itemNumber - 1)].picture;
    const std::string path = scale == 1 ? name : doubleName(name);
    if (path.empty()) {
        return std::nullopt;
    }
    MemberRead read = test.source->read(path, kMaxPictureBytes);
    if (read.status != MemberRead::Status::read || !checkPicture(read.bytes, scale).error.empty()) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace content_set
