// Writing a set folder as one packed test: the output and the set checked first, the archive made
// in memory, then written to a temporary file beside the target and renamed over it, so that the
// target is the old file or the new one, whole (output_file.h). The archive module packs.
#include <sys/stat.h>

#include <list>

#include "content_reader/archive_module.h"
#include "content_reader/output_file.h"
#include "content_reader/picture_check.h"
#include "content_reader/reader.h"
#include "i18n.h"
#include "reader_limits.h"
#include "source.h"

namespace content_set {
namespace {

// The members after mimetype, as read now: content.toml and every picture with its 2x picture.
// Their bytes are kept in HELD, which the members point into.
bool addSet(const OpenedTest& test, std::vector<PackedMember>& members,
            std::list<std::string>& held) {
    MemberRead content = test.source->read("content.toml", kMaxContentFileBytes);
    if (content.status != MemberRead::Status::read) {
        return false;
    }
    held.push_back(std::move(content.bytes));
    members.push_back({"content.toml", &held.back(), false});
    for (const Slot& slot : test.set.itemSlots) {
        for (const std::string& name : {slot.picture, doubleName(slot.picture)}) {
            if (name.empty()) {
                continue;
            }
            MemberRead picture = test.source->read(name, kMaxPictureBytes);
            if (picture.status == MemberRead::Status::missing && name != slot.picture) {
                continue;
            }
            if (picture.status != MemberRead::Status::read) {
                return false;
            }
            held.push_back(std::move(picture.bytes));
            members.push_back({name, &held.back(), true});
        }
    }
    return true;
}

// The packed test's bytes, made in memory: the only file written is the one output_file.h writes.
std::optional<std::string> packedBytes(const ArchiveModule& module, const OpenedTest& test) {
    const std::string mediaType(kMediaType);
    std::vector<PackedMember> members{{"mimetype", &mediaType, true}};
    std::list<std::string> held;
    if (!addSet(test, members, held)) {
        return std::nullopt;
    }
    return module.pack(members);
}

}  // namespace

std::vector<Diagnostic> packTest(const std::string& folder, const std::string& out) {
    struct stat entry {};
    if (::stat(folder.c_str(), &entry) != 0 || !S_ISDIR(entry.st_mode)) {
        return {{folder, 1, 1,
                 miv::i18n::tr("is not a set folder; give the folder that holds content.toml"),
                 false}};
    }
    // The output first: a refused one costs no reading, and the teacher learns it at once.
    const OutputTarget target = checkOutput(out, folder);
    if (!target.refusal.empty()) {
        return {{out, 1, 1, target.refusal, false}};
    }
    // The module before the reading: a program that cannot pack says so at once.
    std::string missing;
    const ArchiveModule* module = archiveModule(missing);
    if (module == nullptr) {
        return {{out, 1, 1, missing, false}};
    }
    OpenResult opened = openTest(folder);
    std::vector<Diagnostic> errors;
    for (const Diagnostic& problem : opened.problems) {
        if (!problem.warning) {
            errors.push_back(problem);
        }
    }
    if (!opened.test) {
        return errors;
    }
    const std::optional<std::string> bytes = packedBytes(*module, *opened.test);
    if (!bytes) {
        return {{folder, 1, 1,
                 miv::i18n::tr("the test's files could not be read again to be packed; check "
                               "that they are still there and readable, then pack again"),
                 false}};
    }
    const std::string failure = writeWhole(target.path, *bytes);
    if (!failure.empty()) {
        return {{out, 1, 1, failure, false}};
    }
    return {};
}

}  // namespace content_set
