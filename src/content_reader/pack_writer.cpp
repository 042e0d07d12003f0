// Writing a set folder as one packed test: the output and the set checked first, the archive made
// in memory, then written to a temporary file beside the target and renamed over it, so that the
// target is the old file or the new one, whole (output_file.h).
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>

#include "content_reader/reader.h"
#include "i18n.h"
#include "output_file.h"
#include "picture_check.h"
#include "reader_limits.h"
#include "source.h"

namespace content_set {
namespace {

// Adds NAME holding BYTES; the archive copies them when it is closed, from memory it owns.
bool addMember(zip_t* archive, const std::string& name, const std::string& bytes, bool stored) {
    void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (copy == nullptr) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
    if (source == nullptr) {
        std::free(copy);
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 0, 0);
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                    stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
}

// The members after mimetype: content.toml and every picture with its 2x picture, as read now.
bool addSet(zip_t* archive, const OpenedTest& test) {
    const MemberRead content = test.source->read("content.toml", kMaxContentFileBytes);
    if (content.status != MemberRead::Status::read ||
        !addMember(archive, "content.toml", content.bytes, false)) {
        return false;
    }
    for (const Slot& slot : test.set.itemSlots) {
        for (const std::string& name : {slot.picture, doubleName(slot.picture)}) {
            if (name.empty()) {
                continue;
            }
            const MemberRead picture = test.source->read(name, kMaxPictureBytes);
            if (picture.status == MemberRead::Status::missing && name != slot.picture) {
                continue;
            }
            if (picture.status != MemberRead::Status::read ||
                !addMember(archive, name, picture.bytes, true)) {
                return false;
            }
        }
    }
    return true;
}

// The packed test's bytes, made in memory: the only file written is the one output_file.h writes.
std::optional<std::string> packedBytes(const OpenedTest& test) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive =
        buffer == nullptr ? nullptr : zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (buffer != nullptr) {
            zip_source_free(buffer);
        }
        return std::nullopt;
    }
    zip_source_keep(buffer);  // the bytes outlive the archive
    const bool added =
        addMember(archive, "mimetype", std::string(kMediaType), true) && addSet(archive, test);
    if (!added || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    if (zip_source_open(buffer) == 0) {
        bytes.emplace();
        char chunk[65536];
        zip_int64_t read = 0;
        while ((read = zip_source_read(buffer, chunk, sizeof chunk)) > 0) {
            bytes->append(chunk, static_cast<std::size_t>(read));
        }
        if (read < 0) {
            bytes.reset();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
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
    const std::optional<std::string> bytes = packedBytes(*opened.test);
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
